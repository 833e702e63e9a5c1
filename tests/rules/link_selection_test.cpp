// Building a link by touch: which pieces join, stepping back, several fingers, the select sounds, and
// when the board refuses input.
#include <gtest/gtest.h>

#include "link_board.h"

namespace {

// Drives the board with simulated fingers and reads the link back from selFruits, its strokes from
// lineSprites and its sounds from the game. A touch down starts a link, moves extend or shorten
// it, and the lift of the last finger releases it: three pieces or more clear and score, fewer are
// dropped. The tests share a small mixed layout whose A pieces touch both straight and diagonally.
// Where a link has cleared, the clears must finish and the board be laid again before the next
// one.
class LinkSelectionTest : public LinkBoardTest {
  protected:
    void SetUp() override {
        play();
        lay({
            "ABAB",
            "AACB",
            "BAAC",
        });
    }
};

TEST_F(LinkSelectionTest, OnlySameKindNeighboursJoinTheLink) {
    struct Case {
        const char* what;
        std::vector<Cell> path;
        std::vector<Cell> linked;
    };
    // In the second path (2,2) is an A too, but two rows above (1,0). In the last, (0,1) does
    // touch (1,0) diagonally, yet it is already linked and is not the piece before the last, so it
    // neither joins again nor counts as a step back.
    const Case cases[] = {
        {"straight and diagonal neighbours", {{1, 0}, {1, 1}, {0, 2}}, {{1, 0}, {1, 1}, {0, 2}}},
        {"a piece two cells away is passed over", {{1, 0}, {2, 2}}, {{1, 0}}},
        {"another kind is passed over", {{1, 0}, {0, 0}, {1, 1}}, {{1, 0}, {1, 1}}},
        {"the link's own older piece forms no loop",
         {{0, 1}, {1, 1}, {1, 0}, {0, 1}},
         {{0, 1}, {1, 1}, {1, 0}}},
    };
    for (const Case& c : cases) {
        drag(c.path);
        EXPECT_EQ(linkCells(), c.linked) << c.what;
        // A line joins each pair of successive pieces, so a single piece has none.
        EXPECT_EQ(board->lineSprites.size(), c.linked.size() - 1) << c.what;
        lift(c.path.back());
        finishClears();
        lay({"ABAB", "AACB", "BAAC"});
    }
}

TEST_F(LinkSelectionTest, SteppingBackDropsTheLastPieceAndItsLine) {
    drag({{0, 2}, {1, 1}, {1, 0}, {2, 0}});
    ASSERT_EQ(board->selFruits.size(), 4u);
    FruitMode* last = piece({2, 0});
    // (1,0) is the piece before the last; moving onto it is what undoes (2,0).
    game.touchMove(0, at({1, 0}));
    EXPECT_EQ(linkCells(), (std::vector<Cell>{{0, 2}, {1, 1}, {1, 0}}));
    EXPECT_EQ(board->lineSprites.size(), 2u);
    EXPECT_FALSE(last->selected);
    EXPECT_FLOAT_EQ(last->getScale(), 1.0f);

    // Resting on the last piece, or going back further than one step, changes nothing.
    game.touchMove(0, at({1, 0}));
    // The link is now (0,2), (1,1), (1,0), so one step back would be (1,1); (0,2) is two steps
    // away.
    game.touchMove(0, at({0, 2}));
    EXPECT_EQ(board->selFruits.size(), 3u);
}

TEST_F(LinkSelectionTest, ASecondFingerNeitherStartsALinkNorReleasesOne) {
    drag({{0, 2}, {1, 1}});
    drag({{3, 0}}, 1); // a C piece far from the link
    EXPECT_EQ(linkCells(), (std::vector<Cell>{{0, 2}, {1, 1}}));
    EXPECT_EQ(board->touchCount, 2);

    // touchCount drops from 2 to 1 here, and a link is released only when it reaches 0.
    lift({3, 0}, 1);
    EXPECT_EQ(board->selFruits.size(), 2u) << "one finger is still down";
    game.touchMove(0, at({1, 0}));
    lift({1, 0});
    EXPECT_TRUE(board->selFruits.empty());
    EXPECT_EQ(board->score, 45);
}

TEST_F(LinkSelectionTest, NewLinkDimsOtherKindsAndRaisesItsOwn) {
    drag({{1, 1}});
    EXPECT_EQ(piece({0, 1})->getLocalZOrder(), 20);
    EXPECT_EQ(piece({1, 2})->getLocalZOrder(), 15);
    // Six of the twelve pieces are not A: four B and two C.
    size_t others = 0;
    for (const auto& column : board->pieces)
        for (FruitMode* p : column)
            if (p && p->getType() != piece({1, 1})->getType()) ++others;
    EXPECT_EQ(board->selQuans.size(), others);

    // One piece is too short a link, so this release drops it and must also undo the dimming and
    // the raised order.
    lift({1, 1});
    EXPECT_TRUE(board->selQuans.empty());
    EXPECT_EQ(piece({0, 1})->getLocalZOrder(), 15);
    EXPECT_FALSE(piece({1, 1})->selected);
}

TEST_F(LinkSelectionTest, AColourBoosterCannotStartALinkButJoinsOneAsItsKind) {
    board_editing::replacePiece(*board, 0, 0, typeOf('B'), DaoJuTongSe);
    drag({{0, 0}});
    EXPECT_TRUE(board->selFruits.empty());
    // Lifting matters even though nothing was linked: a finger left down would hold back the next
    // release.
    lift({0, 0});

    drag({{1, 1}, {0, 0}});
    EXPECT_EQ(linkCells(), (std::vector<Cell>{{1, 1}, {0, 0}}));
    EXPECT_EQ(piece({0, 0})->getType(), piece({1, 1})->getType());
}

TEST_F(LinkSelectionTest, SelectSoundRisesWithTheLinkAndStartsOverAfterFourteen) {
    lay({
        "AAAAAAAA",
        "AAAAAAAA",
        "AAAAAAAA",
    });
    std::vector<Cell> snake;
    for (int c = 0; c < 8; ++c)
        snake.emplace_back(c, 0);
    // Row 1 runs back from right to left so that each step of the snake goes to a neighbour: 8 + 8
    // + 1 = 17 pieces.
    for (int c = 7; c >= 0; --c)
        snake.emplace_back(c, 1);
    snake.emplace_back(0, 2);
    drag(snake);
    ASSERT_EQ(board->selFruits.size(), 17u);

    std::vector<std::string> expected = {"sound/select01.ogg"};
    for (int n = 1; n < 17; ++n) {
        // n counts the pieces before this one. The second piece (n = 1) repeats sound 01, n = 14
        // gives 14, n = 15 wraps to 1, and n = 16 gives 1 again.
        const int m = n % 15 == 0 ? 1 : n % 15;
        expected.push_back("sound/select" + std::string(m < 10 ? "0" : "") + std::to_string(m) + ".ogg");
    }
    EXPECT_EQ(expected[15], "sound/select01.ogg") << "the 16th piece";
    EXPECT_EQ(game.takeSounds(), expected);
}

TEST_F(LinkSelectionTest, BoardRefusesLinksWhileBusyOrPaused) {
    struct Case {
        const char* what;
        int busy;
        bool paused;
    };
    for (const Case& c : {Case{"animations running", 1, false}, Case{"paused", 0, true}}) {
        board->busyCount = c.busy;
        GameScene::blPause = c.paused;
        drag({{0, 2}, {1, 1}, {1, 0}});
        EXPECT_TRUE(board->selFruits.empty()) << c.what;
        EXPECT_TRUE(game.takeSounds().empty()) << c.what;
        lift({1, 0});
        EXPECT_EQ(board->movesLeft, 20) << c.what;
        // blPause is static and would outlive this board, so both blocks are taken away before the
        // next case.
        board->busyCount = 0;
        GameScene::blPause = false;
    }
}

TEST_F(LinkSelectionTest, FingerLiftedWhilePausedDoesNotHoldBackLaterReleases) {
    const Cell offBoard{6, 6};
    game.touchDown(0, at(offBoard)); // presses something that pauses the board
    GameScene::blPause = true;
    // The lift has to be counted despite the pause. Were touchCount left at 1, the link below
    // would never be released and the score would stay 0.
    lift(offBoard);
    GameScene::blPause = false;

    link({{0, 2}, {1, 1}, {1, 0}});
    EXPECT_EQ(board->touchCount, 0);
    EXPECT_EQ(board->score, 45);
}

class TimedLinkTest : public LinkBoardTest {};

TEST_F(TimedLinkTest, ClockStartsWithTheFirstTouchAndLinksCostNoMove) {
    play(kTimedLevel);
    lay({"AAA"});
    // On a timed level movesLeft holds the seconds. play() has set it to 20, so that is the value
    // here, not the level's own 90.
    const int seconds = board->movesLeft;
    EXPECT_FALSE(board->isScheduled(GameScene::kTimerKey));
    link({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(board->isScheduled(GameScene::kTimerKey));
    EXPECT_EQ(board->score, 45);
    // No time is advanced during the link, so a started clock has not yet taken a second off.
    EXPECT_EQ(board->movesLeft, seconds);
    EXPECT_EQ(board->maoTimer, 0);
}

} // namespace
