// When a new collectible is dropped in: the drop timer and the cells a due collectible may enter.
#pragma once

class GameScene;

// One second of a timed level on the drop timer (the moves of a move-limited level count on release).
void countMaoSecond(GameScene& scene);

// When a collectible is due and may enter the new piece's cell (col, row): counts it, plays its sound
// and answers true.
bool takeDueCollectible(GameScene& scene, int col, int row);
