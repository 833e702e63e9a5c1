// Every level, set up and played by the real game: it comes to rest with a link to make, and a board whose
// free pieces are all taken away fills up again with every lock still in place.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/game_scene.h"
#include "content/levels/level_tables.h"
#include "flow/move_search.h"
#include "launch/record/scene_query.h"
#include "tools/sim/sim_session.h"
#include "tools/testkit/board_editing.h"

namespace {

constexpr uint32_t kSeeds[] = {1, 2, 3};

sim::Command command(std::string name, std::string text = {}, std::vector<double> numbers = {}) {
    sim::Command c;
    c.name = std::move(name);
    c.text = std::move(text);
    c.numbers = std::move(numbers);
    return c;
}

bool freePiece(const FruitMode* piece) {
    return piece && !piece->locked && piece->getType() >= FruitTypeFirstFruit &&
           piece->getType() <= FruitTypeLastDot;
}

// Every cell left empty after the refill, as "c,r" words.
std::string emptyCells(const GameScene& board) {
    std::string cells;
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            if (board.cellKinds[col][row] == kCellEmpty)
                cells += " " + std::to_string(col) + "," + std::to_string(row);
    return cells;
}

TEST(LevelInvariants, EveryLevelRestsWithALinkAndRefillsEveryCell) {
    std::vector<std::string> faults;
    for (const uint32_t seed : kSeeds) {
        std::ostringstream dumps;
        sim::SimSession session(sim::SimOptions{POMELIX_CONTENT_DIR, {}, seed, {}}, dumps);
        for (int level = 1; level <= px::kLevelCount; ++level) {
            const std::string where =
                "level " + std::to_string(level) + " seed " + std::to_string(seed) + ": ";
            session.run(command("set", "PomelixCurrentLevel", {static_cast<double>(level)}));
            session.run(command("start", "game"));
            // A board without a link reshuffles until it has one; a loop of reshuffles never comes to rest.
            if (auto problem = session.run(command("settle"))) {
                faults.push_back(where + *problem);
                continue;
            }
            GameScene& board = *sim::runningBoard();
            if (!hasPossibleLink(board)) faults.push_back(where + "no link at rest after set-up");
            for (int col = 0; col < kBoardSize; ++col)
                for (int row = 0; row < kBoardSize; ++row)
                    if (freePiece(board.pieces[col][row]))
                        board_editing::replacePiece(board, col, row, FruitTypeNone);
            board.TianKongHangNew();
            session.run(command("settle"));
            if (const std::string cells = emptyCells(*sim::runningBoard()); !cells.empty())
                faults.push_back(where + "never refilled:" + cells);
        }
    }
    std::string report;
    for (const std::string& fault : faults)
        report += fault + "\n";
    EXPECT_TRUE(faults.empty()) << report;
}

} // namespace
