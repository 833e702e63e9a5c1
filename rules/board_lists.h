// Small operations on the scene's ref-counted lists of board nodes.
#pragma once

#include <algorithm>
#include <vector>

#include "board/fruit_mode.h"
#include "platform/core/ref.h"

// Takes every node of the list off the board and lets the list go.
template <class T> void removeFromBoard(std::vector<px::RefPtr<T>>& nodes) {
    for (const px::RefPtr<T>& node : nodes)
        node->removeFromParent();
    nodes.clear();
}

// Membership by cell: a list holds a piece when one of its pieces stands in the same cell.
inline bool holdsCell(const std::vector<px::RefPtr<FruitMode>>& pieces, const FruitMode& piece) {
    return std::any_of(pieces.begin(), pieces.end(), [&](const px::RefPtr<FruitMode>& p) {
        return p->col == piece.col && p->row == piece.row;
    });
}
