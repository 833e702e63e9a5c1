// The board frame: which pictures follow the outline, for full boards, holes and diagonal contacts.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board_scene_fixture.h"
#include "presentation/board_frame_pieces.h"

namespace {

// The first two numbers are the centre of cell (0, 0), the last two the width and height of a
// cell.
constexpr BoardGeometry kGeometry{30, 160, 60, 60};

// Builds a board on which only the listed cells, given as column and row, are in play. The empty
// braces set all the others to false.
BoardGrid<bool> cellsIn(std::initializer_list<std::pair<int, int>> cells) {
    BoardGrid<bool> playing{};
    for (const auto& [c, r] : cells)
        playing[c][r] = true;
    return playing;
}

// Counts the pieces that use one picture, wherever they sit and however they are turned.
size_t countOf(const std::vector<FramePiece>& pieces, const std::string& image) {
    return std::count_if(pieces.begin(), pieces.end(), [&](const FramePiece& p) { return p.image == image; });
}

// Repeats the numbers of kGeometry by hand, so the two must change together. Cell (4, 4) has its
// centre at (270, 400).
px::Vec2 centreOf(int c, int r) {
    return {c * 60.0f + 30, r * 60.0f + 160};
}

TEST(BoardFrame, FullBoardHasEdgesAndFourOuterCorners) {
    BoardGrid<bool> all;
    // The grid is declared without a starting value, so every column has to be filled before use.
    for (auto& column : all)
        column.fill(true);
    const auto pieces = boardFramePieces(all, kGeometry);
    // Nine cells on each of four sides make 36 edges. With the 4 corners that is the whole total
    // of 40, so no inner corner or joint has slipped in.
    EXPECT_EQ(countOf(pieces, "b2.png"), 36u);
    EXPECT_EQ(countOf(pieces, "b1.png"), 4u);
    EXPECT_EQ(pieces.size(), 40u);
}

TEST(BoardFrame, HoleGetsFourInnerCornersAndFacingEdges) {
    BoardGrid<bool> holed;
    for (auto& column : holed)
        column.fill(true);
    holed[4][4] = false;
    const auto pieces = boardFramePieces(holed, kGeometry);
    // The outer 36 stay as they are, and each of the hole's four neighbours adds one edge on the
    // side that faces it.
    EXPECT_EQ(countOf(pieces, "b2.png"), 36u + 4u);
    EXPECT_EQ(countOf(pieces, "b3.png"), 4u);
    EXPECT_EQ(countOf(pieces, "b2x.png"), 0u);
    const px::Vec2 hole = centreOf(4, 4);
    // With a half cell of 30, each inner corner sits half a point inside the hole's border
    // sideways and 1.5 points beyond it up or down. The upper-left one is at (240.5, 431.5), and
    // each corner has its own quarter turn.
    const std::vector<std::pair<px::Vec2, float>> inner = {{{hole.x - 29.5f, hole.y + 31.5f}, 180},
                                                           {{hole.x + 29.5f, hole.y + 31.5f}, -90},
                                                           {{hole.x + 29.5f, hole.y - 31.5f}, 0},
                                                           {{hole.x - 29.5f, hole.y - 31.5f}, 90}};
    for (const auto& [at, rotation] : inner)
        EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(),
                                [&](const FramePiece& p) {
                                    return p.image == "b3.png" && p.position == at &&
                                           p.rotation == rotation && p.z == 3;
                                }))
            << at.x << "," << at.y;
    // The edge of the cell below the hole faces up into it.
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [&](const FramePiece& p) {
        // The cell below has its centre at y 340 and its upper border at 370, so the edge lies at
        // 370.5, half a point inside the hole. A turn of 180 marks an edge on a cell's upper side.
        return p.image == "b2.png" && p.position == px::Vec2{hole.x, hole.y - 60 + 30.5f} &&
               p.rotation == 180;
    }));
}

TEST(BoardFrame, DiagonalContactGetsOneJointFromTheRightOutsideCell) {
    // The two cells touch only at the point (240, 370). Both empty cells beside that point border
    // on the contact, yet only one of them may place the joint, or it would be drawn twice.
    const auto rising = boardFramePieces(cellsIn({{3, 3}, {4, 4}}), kGeometry);
    ASSERT_EQ(countOf(rising, "b2x.png"), 1u);
    // Dereferencing the search result relies on the count asserted just above, which makes sure
    // there is a match.
    const auto joint =
        *std::find_if(rising.begin(), rising.end(), [](const FramePiece& p) { return p.image == "b2x.png"; });
    const px::Vec2 from = centreOf(4, 3); // rule 13: its upper-left corner
    // From the centre (270, 340) this gives (240, 370), the point where the two cells meet.
    EXPECT_EQ(joint.position, (px::Vec2{from.x - 30, from.y + 30}));
    EXPECT_EQ(joint.rotation, 0);
    EXPECT_EQ(joint.z, 6);

    const auto falling = boardFramePieces(cellsIn({{3, 4}, {4, 3}}), kGeometry);
    ASSERT_EQ(countOf(falling, "b2x.png"), 1u);
    const auto other = *std::find_if(falling.begin(), falling.end(),
                                     [](const FramePiece& p) { return p.image == "b2x.png"; });
    const px::Vec2 cell = centreOf(3, 3); // rule 14: its upper-right corner
    // From the centre (210, 340) this gives (240, 370) again. The joint sits at the same point as
    // before, and only its quarter turn tells the two diagonals apart.
    EXPECT_EQ(other.position, (px::Vec2{cell.x + 30, cell.y + 30}));
    EXPECT_EQ(other.rotation, 90);
}

TEST(BoardFrame, LoneCellIsClosedByFourEdgesAndFourCorners) {
    // Column 0, row 8 has no neighbours to the left or above. Places off the board count as empty,
    // so the cell gets the same eight pieces as one in the middle.
    const auto pieces = boardFramePieces(cellsIn({{0, 8}}), kGeometry); // at the board's corner
    EXPECT_EQ(countOf(pieces, "b2.png"), 4u);
    EXPECT_EQ(countOf(pieces, "b1.png"), 4u);
    EXPECT_EQ(pieces.size(), 8u);
}

TEST(BoardFrame, LoneCellPiecesSitOnItsSidesAndCornersInRuleOrder) {
    // Edges half a point outside the border, corners half a point inside it.
    const px::Vec2 cell = centreOf(4, 4);
    // Each entry is picture, position, rotation and z. The edges come first, in the order bottom,
    // top, left, right, and then the corners clockwise from the upper left.
    const std::vector<FramePiece> expected = {{"b2.png", {cell.x, cell.y - 30.5f}, 0, 2},
                                              {"b2.png", {cell.x, cell.y + 30.5f}, 180, 2},
                                              {"b2.png", {cell.x - 30.5f, cell.y}, 90, 2},
                                              {"b2.png", {cell.x + 30.5f, cell.y}, -90, 2},
                                              {"b1.png", {cell.x - 29.5f, cell.y + 29.5f}, 180, 5},
                                              {"b1.png", {cell.x + 29.5f, cell.y + 29.5f}, -90, 5},
                                              {"b1.png", {cell.x + 29.5f, cell.y - 29.5f}, 0, 5},
                                              {"b1.png", {cell.x - 29.5f, cell.y - 29.5f}, 90, 5}};
    const auto pieces = boardFramePieces(cellsIn({{4, 4}}), kGeometry);
    // Must stop the test on a mismatch, because the loop indexes both lists by the same number.
    ASSERT_EQ(pieces.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pieces[i].image, expected[i].image) << "piece " << i;
        EXPECT_EQ(pieces[i].position, expected[i].position) << "piece " << i;
        EXPECT_EQ(pieces[i].rotation, expected[i].rotation) << "piece " << i;
        EXPECT_EQ(pieces[i].z, expected[i].z) << "piece " << i;
    }
}

using SceneFrame = BoardSceneTest;

TEST_F(SceneFrame, PlaceholdersAreFramedLikeHoles) {
    GameScene* board = startLevel(2);
    ASSERT_TRUE(board);
    // Takes the origin from the board itself, so that the pieces worked out here match those the
    // scene draws.
    const BoardGeometry geometry{board->boardOriginX, board->boardOriginY, 60, 60};
    BoardGrid<bool> withPiece{};
    FruitMode* first = nullptr;
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = 0; r < kBoardSize; ++r) {
            withPiece[c][r] = board->pieces[c][r] != nullptr;
            // Keeps the first piece found, going up column by column; cells without a piece are
            // null and are passed over.
            if (!first) first = board->pieces[c][r];
        }
    }
    ASSERT_TRUE(first);
    // The piece stays in its cell and only its type changes, so withPiece still counts the cell
    // while playing leaves it out.
    first->type = FruitTypePlaceholder;
    BoardGrid<bool> playing = withPiece;
    playing[first->col][first->row] = false;
    // If both readings gave the same number of pieces, the count below could not show which one
    // the scene follows.
    ASSERT_NE(boardFramePieces(playing, geometry).size(), boardFramePieces(withPiece, geometry).size());

    const size_t childrenBefore = board->boardLayer->getChildrenCount();
    // Drawing again adds a complete new set beside the frame already there, so the growth in
    // children is the size of one frame.
    board->DrawKuangBianNew();
    EXPECT_EQ(board->boardLayer->getChildrenCount() - childrenBefore,
              boardFramePieces(playing, geometry).size());
}

TEST_F(SceneFrame, FramePiecesAreUnsmoothedAtScaleOfTheirTableBelowThePieces) {
    GameScene* board = startLevel(49); // holes on both sides: edges, corners and inner corners
    ASSERT_TRUE(board);
    // Frame sprites are recognised by comparing their sprite frame with these four pointers.
    std::vector<px::SpriteFrame*> frameArt;
    for (const char* name : {"b1.png", "b2.png", "b3.png", "b2x.png"})
        frameArt.push_back(px::frames().getSpriteFrameByName(name));
    int framed = 0;
    for (const auto& child : board->boardLayer->getChildren()) {
        // Children that are not sprites give null here and are skipped.
        auto* sprite = dynamic_cast<px::Sprite*>(child.get());
        if (!sprite ||
            std::find(frameArt.begin(), frameArt.end(), sprite->getSpriteFrame()) == frameArt.end())
            continue;
        ++framed;
        EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.48f);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.48f);
        EXPECT_TRUE(sprite->getTexture()->nearestFilter());
        EXPECT_LT(sprite->getLocalZOrder(), 11); // under the cell backgrounds, floors and pieces
    }
    BoardGrid<bool> playing{};
    // A cell is in play when it holds a piece that is not a placeholder; the null test must come
    // first, as getType is called through the pointer.
    for (int c = 0; c < kBoardSize; ++c)
        for (int r = 0; r < kBoardSize; ++r)
            playing[c][r] = board->pieces[c][r] && board->pieces[c][r]->getType() != FruitTypePlaceholder;
    // Checks that the loop above found every frame piece, so the checks on scale, filter and z
    // cannot pass by matching too few sprites.
    EXPECT_EQ(framed,
              static_cast<int>(boardFramePieces(playing, {board->boardOriginX, board->boardOriginY}).size()));
}

} // namespace
