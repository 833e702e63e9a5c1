// Screens and dialogs from node files: building the node tree, and the layout pass that fits it to a screen.
#pragma once

#include <string>

#include "platform/scene/node.h"

namespace px {

// The tree of a node file under the content folder (Sprite, Button, DigitLabel, LoadingBar and plain
// nodes with their names, z and tags). A root Node without a written size takes the file's design size.
// nullptr, with one log line naming the file, when it is missing or malformed.
Node* loadNodeFile(const std::string& name);

// Moves the nodes of a loaded tree that carry edge or percentage attributes to keep their design distances
// in their parents' present sizes, and sizes the filling nodes; other nodes keep their positions. Run it
// after giving the root its size; running it again gives the same result.
void layoutNodeFile(Node* root);

} // namespace px
