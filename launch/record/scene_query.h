// What is on screen: the running screen layer, the dialogs over it, the board scene when one runs.
#pragma once

#include <string>
#include <vector>

class GameScene;

namespace px {
class Node;
}

namespace sim {

// The node's class as written in the code, without namespaces ("GameScene", "Layer").
std::string className(const px::Node& node);
// The running scene's first layer; null before any scene runs.
px::Node* runningScreen();
// Layers opened over the screen (z-order 100 and above, on the scene or on the screen), in drawing order.
std::vector<px::Node*> openDialogs();
// The running screen when it is a board scene.
GameScene* runningBoard();
// Nothing in flight on the board: no clear, fall, award flight or shuffle, and the intro is over. An open
// dialog counts as rest too: a win on the last move leaves `clearing` at 1 for good.
bool boardAtRest(const GameScene& board);

} // namespace sim
