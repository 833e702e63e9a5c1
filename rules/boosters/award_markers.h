// The booster-award markers that lengthy links put on some of their pieces.
#pragma once

class GameScene;

// A marker's tag is the BoosterAward (board/booster_kinds.h) it pays out when its piece clears.

// Replaces the markers by those of the current link: line awards on its 7th, 14th, 19th, ... piece,
// area-or-colour awards on its 10th, 17th, 21st, ...
void placeAwardMarkers(GameScene& scene);
