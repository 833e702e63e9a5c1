// Finding the board scene a dialog was opened on.
#pragma once

#include "platform/scene/node.h"

class GameScene;

namespace screens {

// The GameScene among the dialog's ancestors, or beside it in its scene; null when there is none (the
// dialog then reports to nobody).
GameScene* boardOf(const px::Node* dialog);

} // namespace screens
