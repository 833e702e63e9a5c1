// The board searches of the move check: like neighbours, free neighbours, and the recolouring fallback.
#include "flow/move_search.h"

#include <vector>

#include "board/cell_piece.h"
#include "board/game_scene.h"
#include "flow/board_cells.h"

namespace {

// Null stands for both a step off the board and a cell without a piece, so callers need a single
// test.
FruitMode* neighbour(const GameScene& scene, int col, int row, BoardCell step) {
    const int c = col + step.col;
    const int r = row + step.row;
    return onBoard(c, r) ? scene.pieces[c][r] : nullptr;
}

// Only the neighbours' locks are checked here; the caller makes sure that the piece itself is
// free.
int likeNeighbours(const GameScene& scene, const FruitMode& piece) {
    int count = 0;
    for (const BoardCell step : kNeighbourSteps) {
        const FruitMode* other = neighbour(scene, piece.col, piece.row, step);
        if (other && other->getType() == piece.getType() && !other->locked) ++count;
    }
    return count;
}

// The result keeps the order of kNeighbourSteps, which decides the two pieces recolourIntoLink
// takes.
std::vector<FruitMode*> freeNeighbours(const GameScene& scene, const FruitMode& piece) {
    std::vector<FruitMode*> found;
    for (const BoardCell step : kNeighbourSteps)
        if (FruitMode* other = neighbour(scene, piece.col, piece.row, step); freePiece(other))
            found.push_back(other);
    return found;
}

// The first free piece, in column-then-row order, with at least two free neighbours.
FruitMode* linkCentre(const GameScene& scene) {
    // canHoldLink and recolourIntoLink share this search, so on an unchanged board a true answer
    // from the first means the second finds a centre.
    for (const auto& column : scene.pieces)
        for (FruitMode* piece : column)
            if (freePiece(piece) && freeNeighbours(scene, *piece).size() >= 2) return piece;
    return nullptr;
}

} // namespace

// Every chain of three has a middle piece touching the other two, so testing each piece as the
// middle is enough. For three alike in a row, the ends may count only 1 but the middle counts 2.
bool hasPossibleLink(const GameScene& scene) {
    for (const auto& column : scene.pieces)
        for (const FruitMode* piece : column)
            if (freePiece(piece) && likeNeighbours(scene, *piece) >= 2) return true;
    return false;
}

bool canHoldLink(const GameScene& scene) {
    return linkCentre(scene) != nullptr;
}

bool recolourIntoLink(GameScene& scene) {
    FruitMode* centre = linkCentre(scene);
    if (!centre) return false;
    // linkCentre accepts only a piece with two or more free neighbours, so indexes 0 and 1 below
    // exist.
    const std::vector<FruitMode*> partners = freeNeighbours(scene, *centre);
    // The centre keeps its kind and each partner's daoJu is passed on: a centre of kind A beside B
    // and C ends up as three of A.
    for (size_t i = 0; i < 2; ++i)
        putCellPiece(scene, partners[i]->col, partners[i]->row, centre->getType(), partners[i]->daoJu);
    return true;
}
