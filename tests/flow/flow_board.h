// A board past its intro with an exact layout, new pieces of one known kind, a recording host, and a
// picture of where every piece is headed, pass by pass.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "rules/link_board.h"
#include "tools/testkit/recording_host.h"

class FlowBoardTest : public LinkBoardTest {
  protected:
    // Laid pieces use 'A' to 'E'; the refill and the reshuffle make only 'F'.
    static constexpr char kNewKind = 'F';

    void SetUp() override {
        auto recording = std::make_unique<RecordingHost>();
        host = recording.get();
        px::engine().setHost(std::move(recording));
        play();
    }

    // As lay, and '*' is a collectible, '_' an empty cell, 'I' a fruit 'A' locked under ice. The level's own
    // goals are dropped, so a settled board meets its (no) goals unless a test adds some; each layout
    // starts the attempt afresh.
    void layFlow(std::initializer_list<std::string> topFirst) {
        lay(topFirst);
        const std::vector<std::string> rows(topFirst);
        for (size_t fromTop = 0; fromTop < rows.size(); ++fromTop) {
            const int r = static_cast<int>(rows.size() - 1 - fromTop);
            for (size_t c = 0; c < rows[fromTop].size(); ++c) {
                const int col = static_cast<int>(c);
                if (rows[fromTop][c] == '*') board_editing::replacePiece(*board, col, r, FruitTypeMao);
                if (rows[fromTop][c] == 'I') {
                    board_editing::replacePiece(*board, col, r, FruitTypeFirstFruit);
                    board_editing::replaceBlocks(*board, col, r, 0, 1);
                }
            }
        }
        board->fruitKinds = {kNewKind - 'A' + 1};
        board->fruitKindCount = 1;
        board->muBiaoVec.clear();
        board->targetScore = 0;
        board->levelOver = false;
        GameScene::blPause = false;
    }

    // Every piece on the board (cleared ones are hidden) drawn in the cell it stands in or is falling to,
    // rows top first over the given number of rows and columns; the codes of layFlow, with '*' for
    // collectibles.
    std::vector<std::string> headedFor(int rows, int cols) const {
        std::vector<std::string> picture(static_cast<size_t>(rows),
                                         std::string(static_cast<size_t>(cols), '_'));
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r)
                if (board->cellKinds[c][r] == kCellNone)
                    picture[static_cast<size_t>(rows - 1 - r)][static_cast<size_t>(c)] = '.';
        for (const auto& child : board->boardLayer->getChildren()) {
            const auto* piece = dynamic_cast<const FruitMode*>(child.get());
            if (!piece || (!piece->isVisible() && piece->getType() != FruitTypePlaceholder) ||
                piece->col >= cols || piece->row >= rows)
                continue;
            picture[static_cast<size_t>(rows - 1 - piece->row)][static_cast<size_t>(piece->col)] =
                codeOf(*piece);
        }
        return picture;
    }

    // Steps frames until the pieces head somewhere new (the next pass has started) or the board rests.
    void nextPass(int rows, int cols) {
        const std::vector<std::string> before = headedFor(rows, cols);
        for (int frame = 0; frame < 60; ++frame) {
            game.stepFrames(1);
            if (headedFor(rows, cols) != before) return;
        }
    }

    bool logged(const std::string& line) {
        for (const std::string& l : game.takeLog())
            if (l == line) return true;
        return false;
    }

    // Whether the sound was started since the last take.
    bool heard(const std::string& sound) {
        const auto sounds = game.takeSounds();
        return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
    }

    // The dialog of that class the board shows at z 100, if any.
    template <class Dialog> Dialog* dialog() const {
        for (const auto& child : board->getChildren())
            if (auto* d = dynamic_cast<Dialog*>(child.get()); d && d->getLocalZOrder() == 100) return d;
        return nullptr;
    }

    static char codeOf(const FruitMode& piece) {
        if (piece.getType() == FruitTypeMao) return '*';
        if (piece.getType() == FruitTypeNiKuan) return 'M';
        if (piece.getType() == FruitTypePlaceholder) return 'P';
        if (piece.locked) return 'I';
        return static_cast<char>('A' + piece.getType() - 1);
    }

    RecordingHost* host = nullptr;
};
