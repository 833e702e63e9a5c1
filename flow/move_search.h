// Searching the board for a possible link of three, and for a place where one could ever be made.
#pragma once

class GameScene;

// A free piece with two like, unlocked neighbours: the middle of a three-piece link.
bool hasPossibleLink(const GameScene& scene);

// A free piece with two free neighbours, whatever their kinds: only then can any arrangement give a link.
bool canHoldLink(const GameScene& scene);

// Gives two free neighbours of such a piece its kind, so that a link exists; false when no piece has two
// free neighbours.
bool recolourIntoLink(GameScene& scene);
