// The booster preview while a link is drawn: where the link's boosters fire from, what their sweeps and
// chain reactions take in, and what a release then clears.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "booster_board.h"

namespace {

// Drives drags on small boards and compares the icons in firing order, the swept pieces and, in
// some tests, the rings with written-out cells. Table cases go through expectPreview, which
// releases the link and finishes its clears, so that one board serves case after case; the other
// tests lay and drag by themselves. The last string of a laid board is row 0.
class PreviewTest : public BoosterBoardTest {
  protected:
    void SetUp() override { play(); }

    struct Case {
        const char* what;
        // Does not own its strings: the braced array lives as long as the Case it initialises, so
        // a copy that outlived the test's local table would dangle.
        std::initializer_list<std::string> board;
        std::map<Cell, FruitDaoJu> boosters;
        std::vector<Cell> path;
        std::vector<Icon> icons;
        // In any order, but each cell once even where two sweeps cross: cellsOf() keeps repeats,
        // so a piece taken in twice fails the check.
        std::vector<Cell> swept;
    };

    // Lays the case, draws its link, checks the preview, then lets the link go.
    void expectPreview(const Case& c) {
        lay(c.board);
        for (const auto& [cell, kind] : c.boosters)
            arm(cell, kind);
        drag(c.path);
        EXPECT_EQ(linkCells(), c.path) << c.what;
        EXPECT_EQ(icons(), c.icons) << c.what;
        std::vector<Cell> swept = c.swept;
        std::sort(swept.begin(), swept.end());
        EXPECT_EQ(cellsOf(board->djSelFruits), swept) << c.what;
        lift(c.path.back());
        finishClears();
    }

    const std::vector<Cell> diagonal = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
};

TEST_F(PreviewTest, LinkBoostersFireFromTheLinksLastPiecesInTurn) {
    // In the third case row 4, column 4 and column 3 give four cells each outside the link, but
    // (3,4) lies on two of them, so merged() leaves eleven. In the area case (3,4) and (4,3) touch
    // both firing cells and still count once.
    const Case cases[] = {
        {"one row booster fires along the last piece's row, not its own",
         {"BBBBA", "BBBAB", "BBABB", "BABBB", "ABBBB"},
         {{{0, 0}, DaoJuHeng}},
         diagonal,
         {{DaoJuHeng, {4, 4}}},
         rowCells(4, 5, diagonal)},
        {"two line boosters fire a row and a column through the last piece, whatever their own directions",
         {"BBBBA", "BBBAB", "BBABB", "BABBB", "ABBBB"},
         {{{0, 0}, DaoJuShu}, {{1, 1}, DaoJuShu}},
         diagonal,
         {{DaoJuShu, {4, 4}}, {DaoJuHeng, {4, 4}}},
         merged(rowCells(4, 5, diagonal), columnCells(4, 5, diagonal))},
        {"a third line booster fires from the second-to-last piece in its own direction",
         {"BBBBA", "BBBAB", "BBABB", "BABBB", "ABBBB"},
         {{{0, 0}, DaoJuHeng}, {{1, 1}, DaoJuHeng}, {{2, 2}, DaoJuShu}},
         diagonal,
         {{DaoJuHeng, {4, 4}}, {DaoJuShu, {4, 4}}, {DaoJuShu, {3, 3}}},
         merged(merged(rowCells(4, 5, diagonal), columnCells(4, 5, diagonal)), columnCells(3, 5, diagonal))},
        {"area boosters fire from the last piece, then the second-to-last, and are swept themselves",
         {"BBBBA", "BBBAB", "BBABB", "BABBB", "ABBBB"},
         {{{0, 0}, DaoJuZhouWei}, {{1, 1}, DaoJuZhouWei}},
         diagonal,
         {{DaoJuZhouWei, {4, 4}}, {DaoJuZhouWei, {3, 3}}},
         {{0, 0}, {1, 1}, {3, 4}, {4, 3}, {2, 3}, {2, 4}, {4, 2}, {3, 2}}},
    };
    for (const Case& c : cases)
        expectPreview(c);
}

TEST_F(PreviewTest, SweptLineBoostersFireAcrossTheSweepThatMetThem) {
    // A met booster turns across because firing along the sweep would only retrace it. In the
    // second case column 2 meets (2,2) and (2,3), so rows 2 and 3 go too: 4 + 5 + 5 cells, less
    // the two crossings, make 12.
    const Case cases[] = {
        {"a row sweep turns a row booster into a column and leaves a column booster a column",
         {"ACCBC", "ACCCC", "ACCCC"},
         {{{0, 0}, DaoJuHeng}, {{3, 2}, DaoJuHeng}, {{4, 2}, DaoJuShu}},
         {{0, 0}, {0, 1}, {0, 2}},
         {{DaoJuHeng, {0, 2}}, {DaoJuShu, {3, 2}}, {DaoJuShu, {4, 2}}},
         {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {3, 1}, {3, 0}, {4, 1}, {4, 0}}},
        {"a column sweep turns row and column boosters into rows",
         {"BBBBB", "BBBBB", "BBBBB", "BBBBB", "AAABB"},
         {{{0, 0}, DaoJuShu}, {{2, 2}, DaoJuHeng}, {{2, 3}, DaoJuShu}},
         {{0, 0}, {1, 0}, {2, 0}},
         {{DaoJuShu, {2, 0}}, {DaoJuHeng, {2, 2}}, {DaoJuHeng, {2, 3}}},
         merged(merged(columnCells(2, 5, {{2, 0}}), rowCells(2, 5)), rowCells(3, 5))},
    };
    for (const Case& c : cases)
        expectPreview(c);
}

TEST_F(PreviewTest, SameColourBoosterSweepsTheLinksKindButNotOtherSameColourBoosters) {
    lay({
        "BABAB",
        "BBBBB",
        "AABBA",
    });
    arm({2, 0}, DaoJuTongSe); // a 'B' that joins the link as an 'A'
    arm({4, 1}, DaoJuTongSe); // another, taken for an 'A' while the link is drawn
    drag({{0, 0}, {1, 0}, {2, 0}});
    // Three linked cells show that the 'B' at (2,0) was accepted; without it the link would hold
    // no booster to preview.
    ASSERT_EQ(linkCells().size(), 3u);
    EXPECT_EQ(icons(), (std::vector<Icon>{{DaoJuTongSe, {2, 0}}}));
    EXPECT_EQ(cellsOf(board->djSelFruits), (std::vector<Cell>{{1, 2}, {3, 2}, {4, 0}}));
    // The three swept pieces and the three linked ones are all ringed.
    EXPECT_EQ(ringedCells(), (std::vector<Cell>{{0, 0}, {1, 0}, {1, 2}, {2, 0}, {3, 2}, {4, 0}}));
    EXPECT_FALSE(board->djIcons.front()->isVisible()) << "the same-colour icon shows nothing";
}

TEST_F(PreviewTest, AreaBoosterAtTheEdgeRingsItsLinkNeighbourAndIsClearedTwice) {
    lay({
        "CCA",
        "CAC",
        "ACC",
    });
    // Armed at the link's start but fires at its end, the corner (0,0), where only (0,1), (1,0)
    // and the linked (1,1) are neighbours on the board.
    arm({2, 2}, DaoJuZhouWei);
    board_editing::replaceBlocks(*board, 2, 2, 2, 0);
    FruitMuBiao* goal = addGoal(typeOf('A'), 5);
    FruitMuBiao* land = addGoal(FruitTypeLand, 1);
    drag({{2, 2}, {1, 1}, {0, 0}});
    EXPECT_EQ(icons(), (std::vector<Icon>{{DaoJuZhouWei, {0, 0}}}));
    // The area piece itself first, then the cells around the corner that lie on the board, in sweep order.
    std::vector<Cell> swept;
    // Not cellsOf(), which sorts and would hide the order checked here.
    for (const auto& p : board->djSelFruits)
        swept.emplace_back(p->col, p->row);
    EXPECT_EQ(swept, (std::vector<Cell>{{2, 2}, {0, 1}, {1, 0}}));
    EXPECT_EQ(ringedCells(), (std::vector<Cell>{{0, 1}, {1, 0}, {1, 1}})) << "the link's (1,1) is ringed";
    EXPECT_EQ(board->djMarks.front()->getLocalZOrder(), 21);

    lift({0, 0});
    // 45 for the link and 30 for the swept pieces make 75. The goal falls from 5 by three linked
    // pieces and one repeat, to 1. Both are settled at the lift, before the clears finish.
    EXPECT_EQ(board->score, 10 + 15 + 20 + 3 * 10) << "the area piece scores again as a swept piece";
    EXPECT_EQ(goal->count, 1) << "and counts its goal twice";
    EXPECT_TRUE(board->djIcons.empty());
    EXPECT_TRUE(board->djMarks.empty());
    finishClears();
    EXPECT_EQ(board->blocks[2][2], nullptr) << "both hits of the land tile came from the one piece";
    EXPECT_EQ(land->count, 0);
}

TEST_F(PreviewTest, ReleasedRowBoosterBeamsAndClearsTheLastPiecesRow) {
    lay({"BBBBA", "BBBAB", "BBABB", "BABBB", "ABBBB"});
    arm({0, 0}, DaoJuHeng);
    link(diagonal);
    EXPECT_EQ(board->score, 10 + 15 + 20 + 25 + 30 + 4 * 10);
    for (int c = 0; c < 4; ++c) {
        EXPECT_FALSE(piece({c, 4})->isVisible()) << c;
        // Starts at column 1, since (0,0) is in the link and is cleared with it.
        EXPECT_TRUE(piece({c + 1, 0})->isVisible()) << "the booster's own row stays " << c + 1;
    }
    // Recognised by its z-order and position; the raw pointer keeps no reference, so it is read
    // only before finishClears().
    const px::Node* beam = nullptr;
    for (const auto& child : board->boardLayer->getChildren())
        if (child->getLocalZOrder() == 16 && child->getPosition() == board->cellCentre(4, 4))
            beam = child.get();
    ASSERT_NE(beam, nullptr);
    EXPECT_FLOAT_EQ(beam->getRotation(), 0) << "a row beam lies flat";
    EXPECT_FALSE(beam->isVisible());
    // Emptied here so that the count below covers only the 0.48 s wait.
    game.takeSounds();
    game.advance(6 * 0.08f); // the booster delay of a five-piece link
    EXPECT_TRUE(beam->isVisible());
    const auto sounds = game.takeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound/props1music.ogg"), 1);
    finishClears();
    EXPECT_EQ(board->busyCount, 0);
}

} // namespace
