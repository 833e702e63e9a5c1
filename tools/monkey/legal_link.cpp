// Legal links by the board's own rules: touchable pieces of one kind, neighbours in turn, no cell twice,
// and no booster that joins any kind (the colour booster) at the start.
#include "tools/monkey/legal_link.h"

#include <algorithm>

#include "board/booster_kinds.h"
#include "board/game_scene.h"

namespace monkey {
namespace {

// Both functions below judge cells through this lookup: isLegalLink checks a finished list, and
// randomLegalLink grows a list cell by cell, putting each step to isLegalLink. Null stands for a
// cell that is off the board, empty, locked, hidden or of a type outside the fruit range. The
// bounds test must come first, because the pieces array is indexed right after it.
const FruitMode* touchable(const GameScene& board, sim::Cell cell) {
    if (!onBoard(cell.col, cell.row)) return nullptr;
    const FruitMode* piece = board.pieces[cell.col][cell.row];
    if (!piece || piece->locked || !piece->isVisible()) return nullptr;
    const FruitType type = piece->getType();
    if (type < FruitTypeFirstFruit || type >= FruitTypePlaceholder) return nullptr;
    return piece;
}

bool neighbours(sim::Cell a, sim::Cell b) {
    return areNeighbourCells(a.col, a.row, b.col, b.row);
}

} // namespace

bool isLegalLink(const GameScene& board, const std::vector<sim::Cell>& cells) {
    if (cells.size() < 3) return false;
    const FruitMode* first = touchable(board, cells.front());
    // Only the first piece's booster is tested; a later piece just has to match the first one's
    // type.
    if (!first || boosterKind(first->daoJu).joinsAnyKind) return false;
    for (size_t i = 0; i < cells.size(); ++i) {
        const FruitMode* piece = touchable(board, cells[i]);
        if (!piece || piece->getType() != first->getType()) return false;
        if (i > 0 && !neighbours(cells[i - 1], cells[i])) return false;
        // Searches only the cells before i, so a cell is never compared with itself.
        if (std::find(cells.begin(), cells.begin() + static_cast<long>(i), cells[i]) !=
            cells.begin() + static_cast<long>(i))
            return false;
    }
    return true;
}

std::optional<std::vector<sim::Cell>> randomLegalLink(const GameScene& board, std::mt19937& random,
                                                      size_t longest) {
    std::vector<sim::Cell> starts;
    for (int c = 0; c < kBoardSize; ++c)
        for (int r = 0; r < kBoardSize; ++r)
            if (const FruitMode* p = touchable(board, {c, r}); p && !boosterKind(p->daoJu).joinsAnyKind)
                starts.push_back({c, r});
    // Shuffling makes the start random, yet each start is still tried at most once.
    std::shuffle(starts.begin(), starts.end(), random);
    for (const sim::Cell start : starts) {
        // A random walk over unused like neighbours; a walk of three or more is a link.
        std::vector<sim::Cell> link{start};
        while (link.size() < longest) {
            std::vector<sim::Cell> next;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr) {
                    const sim::Cell cell{link.back().col + dc, link.back().row + dr};
                    // The loops also yield the walk's own last cell, which the find drops.
                    if (neighbours(link.back(), cell) &&
                        std::find(link.begin(), link.end(), cell) == link.end()) {
                        // The cell is added only for the test and popped again. At two cells
                        // isLegalLink refuses on length alone, so the type comparison decides.
                        link.push_back(cell);
                        if (isLegalLink(board, link) || link.size() < 3) {
                            const FruitMode* a = touchable(board, cell);
                            const FruitMode* b = touchable(board, start);
                            if (a && b && a->getType() == b->getType()) next.push_back(cell);
                        }
                        link.pop_back();
                    }
                }
            // A walk stuck at two cells is given up and the next start is tried.
            if (next.empty()) break;
            link.push_back(next[std::uniform_int_distribution<size_t>(0, next.size() - 1)(random)]);
        }
        if (link.size() >= 3) return link;
    }
    return std::nullopt;
}

} // namespace monkey
