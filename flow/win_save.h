// Saving a won attempt: once when the goals are met, again with the final score when the bonus ends.
#pragma once

class GameScene;

// The attempt's stars and score, the best stars and best score (which only rise) and the next level's
// unlock, as they stand now. A game that dies during the bonus so keeps the win the player saw.
void saveWonAttempt(const GameScene& scene);
