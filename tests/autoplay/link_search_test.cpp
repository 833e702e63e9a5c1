// The players' choice of link on fixed boards: the longest, goals breaking ties, locks and the tutorial, and
// the casual player's mix of long links and goals.
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

#include "board/game_scene.h"
#include "launch/record/scene_query.h"
#include "tools/autoplay/board_view.h"
#include "tools/autoplay/casual_link.h"
#include "tools/autoplay/link_search.h"
#include "tools/sim/sim_session.h"

namespace autoplay {
namespace {

// A board drawn as text, top row first: digits are fruit kinds, "#" a locked piece, "*" a colour booster
// (of kind 9), "." no cell.
BoardView boardOf(std::initializer_list<const char*> rows) {
    BoardView view;
    int row = static_cast<int>(rows.size()) - 1;
    for (const char* text : rows) {
        for (int col = 0; text[col]; ++col) {
            CellView& cell = view.cells[col][row];
            const char mark = text[col];
            cell.exists = mark != '.';
            cell.locked = mark == '#';
            cell.colourBooster = mark == '*';
            cell.type = mark == '*' ? 9 : (mark >= '1' && mark <= '6' ? mark - '0' : 0);
            cell.linkable = cell.type > 0;
        }
        --row;
    }
    return view;
}

bool drawable(const Link& link) {
    for (size_t i = 1; i < link.size(); ++i)
        if (std::abs(link[i].col - link[i - 1].col) > 1 || std::abs(link[i].row - link[i - 1].row) > 1)
            return false;
    for (size_t i = 0; i < link.size(); ++i)
        for (size_t j = i + 1; j < link.size(); ++j)
            if (link[i] == link[j]) return false;
    return true;
}

int kindOf(const BoardView& view, const Link& link) {
    return view.at(link.front().col, link.front().row).type;
}

TEST(LongestLink, TakesTheLongestDrawablePath) {
    // Kind 2 winds through six cells; kind 1 has three in a row.
    const BoardView view = boardOf({"22233", "11123", "34422", "33413"});
    const Link link = longestLink(view);
    ASSERT_EQ(link.size(), 6u);
    EXPECT_TRUE(drawable(link));
    EXPECT_EQ(kindOf(view, link), 2);
}

TEST(LongestLink, GoesAroundLockedPieces) {
    // A lock cuts the row of fives in two; the longer side is taken, never the lock.
    const BoardView view = boardOf({"555#5512", "12121212"});
    const Link link = longestLink(view);
    ASSERT_EQ(link.size(), 3u);
    for (const sim::Cell cell : link)
        EXPECT_EQ(view.at(cell.col, cell.row).type, 5);
}

TEST(LongestLink, BreaksTiesTowardAnOpenGoal) {
    BoardView view = boardOf({"111", "222", "343"});
    view.goals.push_back({2, 10});
    const Link link = longestLink(view);
    ASSERT_EQ(link.size(), 3u);
    EXPECT_EQ(kindOf(view, link), 2);
}

TEST(LongestLink, AColourBoosterJoinsButNeverStarts) {
    // The booster ends the only link of three: two ones and itself.
    const BoardView view = boardOf({"*11", "234", "562"});
    const Link link = longestLink(view);
    ASSERT_EQ(link.size(), 3u);
    EXPECT_EQ(link.back(), (sim::Cell{0, 2}));
}

TEST(RandomLink, IsDrawableOfThreeOrMore) {
    const BoardView view = boardOf({"11122", "22211", "11122", "22211"});
    std::mt19937 random(5);
    for (int i = 0; i < 50; ++i) {
        const Link link = randomLink(view, random);
        ASSERT_GE(link.size(), 3u);
        EXPECT_TRUE(drawable(link));
    }
}

TEST(CasualLink, TakesLongerLinksAndHeedsTheGoalsOnlySometimes) {
    // Eight ones in a snake, five twos in a row, a goal on the twos; threes and fours fill in.
    BoardView view = boardOf({"11111111", "34343431", "22222343", "43434343"});
    view.goals.push_back({2, 20});
    std::mt19937 random(9);
    constexpr int kTries = 400;
    int twos = 0, pieces = 0, shortOfLongest = 0;
    for (int i = 0; i < kTries; ++i) {
        const Link link = casualLink(view, random);
        ASSERT_GE(link.size(), 3u);
        ASSERT_TRUE(drawable(link));
        twos += kindOf(view, link) == 2;
        pieces += static_cast<int>(link.size());
        shortOfLongest += link.size() < longestLink(view).size();
    }
    // The greedy player always takes the nine ones; the casual one now and then the goal's twos, and not
    // always the longest trace.
    EXPECT_EQ(kindOf(view, longestLink(view)), 1);
    EXPECT_GT(twos, kTries * kCasualGoalAttention * 0.6);
    EXPECT_LT(twos, kTries * (kCasualGoalAttention + 0.3));
    EXPECT_GT(shortOfLongest, kTries / 4);
    EXPECT_GT(pieces, kTries * 5);
}

TEST(TutorialGate, BothPlayersTakeTheLinkTheHandShows) {
    std::ostringstream dumps;
    sim::SimSession session(sim::SimOptions{POMELIX_CONTENT_DIR, {}, 3, {}}, dumps);
    for (const char* line : {"set PomelixCurrentLevel 1", "start game", "settle"}) {
        sim::Command command;
        std::istringstream words(line);
        words >> command.name;
        if (command.name == "set") {
            words >> command.text;
            command.numbers = {1};
        } else {
            words >> command.text;
        }
        ASSERT_FALSE(session.run(command)) << line;
    }
    const BoardView view = viewOf(*sim::runningBoard());
    ASSERT_TRUE(view.tutorialHint);
    std::mt19937 random(1);
    for (const Link& link : {longestLink(view), randomLink(view, random), casualLink(view, random)}) {
        Link sorted = link;
        std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a.col < b.col; });
        EXPECT_EQ(sorted, (Link{{3, 5}, {4, 5}, {5, 5}}));
    }
}

} // namespace
} // namespace autoplay
