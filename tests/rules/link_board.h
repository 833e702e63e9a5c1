// A board scene past its intro with an exact board laid out, and fingers that link its cells.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "board/board_scene_fixture.h"
#include "tools/testkit/board_editing.h"

using Cell = std::pair<int, int>; // column, row from the bottom

class LinkBoardTest : public BoardSceneTest {
  protected:
    using BoardSceneTest::BoardSceneTest;

    // A move level of three kinds whose only goal is a score.
    static constexpr int kMoveLevel = 2;
    // A level of 90 seconds, with a score goal.
    static constexpr int kTimedLevel = 16;

    void play(int level = kMoveLevel) {
        board = startLevel(level);
        ASSERT_NE(board, nullptr);
        game.advance(kIntroSeconds + 0.1f);
        ASSERT_FALSE(GameScene::blPause);
        board->movesLeft = 20;
        game.takeSounds();
        game.takeLog();
    }

    // Rows top first, one character per column from column 0: '.' no cell, 'A' to 'F' fruit kinds 1 to 6,
    // 'M' mud, 'P' placeholder. Cells the rows leave out are no cells.
    void lay(std::initializer_list<std::string> topFirst) {
        const std::vector<std::string> rows(topFirst);
        for (int c = 0; c < kBoardSize; ++c) {
            for (int r = 0; r < kBoardSize; ++r) {
                const size_t fromTop = rows.size() - 1 - static_cast<size_t>(r);
                const char code =
                    r < static_cast<int>(rows.size()) && static_cast<size_t>(c) < rows[fromTop].size()
                        ? rows[fromTop][static_cast<size_t>(c)]
                        : '.';
                board->cellKinds[c][r] = kCellEmpty; // reshape: every cell may be edited
                board_editing::replaceBlocks(*board, c, r, 0, 0);
                board_editing::replacePiece(*board, c, r, typeOf(code));
                if (code == '.') board->cellKinds[c][r] = kCellNone;
            }
        }
    }

    static FruitType typeOf(char code) {
        if (code >= 'A' && code <= 'F') return static_cast<FruitType>(code - 'A' + 1);
        if (code == 'M') return FruitTypeNiKuan;
        if (code == 'P') return FruitTypePlaceholder;
        return FruitTypeNone;
    }

    // A fresh top-bar counter for a goal; the level's own counters stay as they are.
    FruitMuBiao* addGoal(FruitType type, int count) {
        FruitMuBiao* counter = FruitMuBiao::create(type, count, 0);
        board->topBar->addChild(counter);
        board->muBiaoVec.push_back(counter);
        return counter;
    }

    px::Vec2 at(Cell cell) const { return onScreen(*board, board->cellCentre(cell.first, cell.second)); }
    FruitMode* piece(Cell cell) const { return board->pieces[cell.first][cell.second]; }

    // A finger down on the first cell and moved through the others, still down.
    void drag(const std::vector<Cell>& path, int finger = 0) {
        game.touchDown(finger, at(path.front()));
        for (size_t i = 1; i < path.size(); ++i)
            game.touchMove(finger, at(path[i]));
    }
    void lift(Cell where, int finger = 0) { game.touchUp(finger, at(where)); }
    void link(const std::vector<Cell>& path) {
        drag(path);
        lift(path.back());
    }

    std::vector<Cell> linkCells() const {
        std::vector<Cell> cells;
        for (const auto& p : board->selFruits)
            cells.emplace_back(p->col, p->row);
        return cells;
    }

    // Long enough for every clear of a link of up to 20 pieces, and the boosters after them.
    void finishClears() { game.advance(3.0f); }

    GameScene* board = nullptr;
};
