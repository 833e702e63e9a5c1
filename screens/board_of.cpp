// Finding the board scene a dialog was opened on.
#include "screens/board_of.h"

#include "board/game_scene.h"

namespace screens {

GameScene* boardOf(const px::Node* dialog) {
    for (px::Node* node = dialog->getParent(); node; node = node->getParent()) {
        if (auto* board = dynamic_cast<GameScene*>(node)) return board;
        if (!node->getParent()) {
            for (const auto& child : node->getChildren())
                if (auto* board = dynamic_cast<GameScene*>(child.get())) return board;
        }
    }
    return nullptr;
}

} // namespace screens
