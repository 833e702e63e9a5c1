// Every screen and dialog laid out for the visible size at the common phone shapes, and drawn crisply on a
// tall 1080 x 1920 phone: main elements on the visible centre, no picture magnified past 1.25.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "launch/progress/settings_keys.h"
#include "platform/app/director.h"
#include "platform/render/texture.h"
#include "platform/resources/texture_cache.h"
#include "platform/storage/settings_store.h"
#include "screen_test.h"
#include "screens/game_over.h"
#include "screens/level_scene.h"
#include "screens/menu_scene.h"
#include "screens/pause_layer.h"
#include "screens/play_video_layer.h"
#include "screens/win_layer.h"

namespace {

// A phone shape given as its frame in pixels. The name becomes part of the test's name, where
// GoogleTest accepts letters, digits and underscores, hence 9x19_5 and not 9x19.5.
struct Shape {
    const char* name;
    px::Size frame;
};

// World-space horizontal extent of a node's content rectangle.
std::pair<float, float> worldSpanX(const px::Node* node) {
    // All four corners are converted, so the span is also right for a node that is turned or
    // mirrored, where the left corner need not have the smallest x.
    const px::Size size = node->getContentSize();
    float lo = 1e9f, hi = -1e9f;
    for (px::Vec2 corner : {px::Vec2{0, 0}, px::Vec2{size.width, 0}, px::Vec2{0, size.height},
                            px::Vec2{size.width, size.height}}) {
        const float x = node->convertToWorldSpace(corner).x;
        lo = std::min(lo, x), hi = std::max(hi, x);
    }
    return {lo, hi};
}

// Gives the middle of the nodes' common extent, not the average of their centres: spans 0 to 100
// and 300 to 320 give 160, where the average would be 180. A row of unequal parts is thus judged
// by its outer edges.
float centreX(const std::vector<const px::Node*>& nodes) {
    float lo = 1e9f, hi = -1e9f;
    for (const px::Node* node : nodes) {
        const auto [a, b] = worldSpanX(node);
        lo = std::min(lo, a), hi = std::max(hi, b);
    }
    return (lo + hi) / 2;
}

class PhoneLayout : public ScreenTest, public testing::WithParamInterface<Shape> {
  protected:
    PhoneLayout() : ScreenTest(GetParam().frame) {}

    // Level select, board and dialog positions are written on whole units, so a centre may lie up to 2.5
    // units off; an element laid out for the 480-unit design sits 60 units off on a 600-unit screen.
    void expectCentred(const std::string& what, const std::vector<const px::Node*>& nodes) {
        // centreX reads through every pointer and has no meaningful result for an empty list, so
        // both are ruled out first. A failed ASSERT leaves this helper, and the test carries on
        // with its next element.
        ASSERT_FALSE(nodes.empty()) << what;
        for (const px::Node* node : nodes)
            ASSERT_NE(node, nullptr) << what;
        EXPECT_NEAR(centreX(nodes), px::director().getVisibleSize().width / 2, 2.5f) << what;
    }

    const px::Node* dialogCard(px::Node* dialog) { return child(dialog, "background"); }
};

} // namespace

TEST_P(PhoneLayout, MenuAndLevelSelectKeepTheirElementsOnTheVisibleCentre) {
    show<MenuScene>(MenuScene::createScene());
    game.advance(1.5f);
    for (const char* name : {"title", "spGirl", "btPlay"})
        expectCentred(std::string("menu ") + name, {child(screen(), name)});

    auto* levels = show<LevelScene>(LevelScene::createScene());
    game.advance(1.0f);
    expectCentred("level-select title", {levels->titleSprite});
    std::vector<const px::Node*> cells;
    // The page is found by its tag, 10000 plus its index. Its children are taken as the cells, and
    // the count of 16 below would show it if something else were added to the page.
    for (const auto& cell : levels->getChildByTag(10000 + levels->curPage)->getChildren())
        cells.push_back(cell.get());
    EXPECT_EQ(cells.size(), 16u);
    expectCentred("level-select page of cells", cells);
}

TEST_P(PhoneLayout, BoardHudAndEveryDialogSitOnTheVisibleCentre) {
    GameScene* board = startBoard(3);
    std::vector<const px::Node*> pieces;
    // A place in the grid can be null, and expectCentred refuses null nodes, so just the pieces
    // that exist are collected.
    for (const auto& column : board->pieces)
        for (const FruitMode* piece : column)
            if (piece) pieces.push_back(piece);
    expectCentred("board pieces", pieces);
    expectCentred("top bar", {board->topBar});

    board->menuPauseCallback(nullptr);
    game.advance(1.0f);
    expectCentred("pause dialog", {dialogCard(find<PauseLayer>())});
    // The pop-in is over after the second above and the engine is paused, so the dialog must be
    // resumed or the win dialog would get no time to appear.
    tapOn(child(find<PauseLayer>(), "btResume"));

    board->score = 900;
    board->DoGameWin();
    game.advance(1.2f);
    expectCentred("win dialog", {dialogCard(find<WinLayer>())});

    // The level before has been won, so losing needs a board that is still in play.
    board = startBoard(3);
    board->movesLeft = 0;
    board->DoGameOver();
    game.advance(1.0f);
    expectCentred("game-over dialog", {dialogCard(find<GameOver>())});

    // A stored count of 2 and a host that has a video make the lost level offer the video instead
    // of the game-over dialog. Both are set after the plain dialog was checked, which would
    // otherwise not have appeared.
    px::settings().setInteger(saved::kOverCountVideo, 2);
    host->setAnswer("hasVideo", 1);
    board = startBoard(3);
    board->movesLeft = 0;
    board->DoGameOver();
    game.advance(1.0f);
    expectCentred("video offer", {dialogCard(find<PlayVideoLayer>())});
}

// Runs both tests above once for each shape, eight runs in all. The lambda turns the shape's name
// into the end of the test name.
INSTANTIATE_TEST_SUITE_P(Shapes, PhoneLayout,
                         testing::Values(Shape{"9x16", {1080, 1920}}, Shape{"3x5", {480, 800}},
                                         Shape{"3x4", {1200, 1600}}, Shape{"9x19_5", {1080, 2340}}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

class TallPhone : public ScreenTest {
  protected:
    TallPhone() : ScreenTest({1080, 1920}) {}

    // The largest ratio of screen pixels to texels along any textured quad's sides, leaving out the
    // pictures the content set itself stores below its scale (smooth gradients and skies).
    void expectSharp(const std::string& what) {
        // The factor from units to screen pixels; the sides measured below are in units.
        const float perUnit = px::director().getContentScale();
        const float setScale = px::textures().pictureSet().pixelsPerUnit();
        float worst = 0;
        const px::DrawQuad* worstQuad = nullptr;
        for (const px::DrawQuad& quad : px::director().buildDrawList().quads()) {
            // Skips plain coloured quads and pictures stored with fewer texels per unit than the
            // set's scale, which would exceed the limit by design.
            if (!quad.texture || quad.texture->texelsPerUnit() < setScale) continue;
            const px::Size texels{float(quad.texture->width()), float(quad.texture->height())};
            // Corner 0 is followed by its neighbours 1 and 3, with 2 opposite, so these two sides
            // cover both directions and a picture stretched in one of them is noticed.
            for (int side : {1, 3}) {
                const px::Vec2 along = quad.vertices[side].position - quad.vertices[0].position;
                const px::Vec2 uv = quad.vertices[side].uv - quad.vertices[0].uv;
                const float inTexels = std::hypot(uv.x * texels.width, uv.y * texels.height);
                // A side that samples less than one texel is a stretched strip of colour. It has
                // no detail to blur, and dividing by it would give a huge or infinite ratio.
                if (inTexels < 1) continue;
                // Screen pixels per texel: a side of 100 units at 2.25 pixels per unit covers 225
                // pixels, and drawn from 200 texels it gives 1.125, within the limit of 1.25.
                const float ratio = std::hypot(along.x, along.y) * perUnit / inTexels;
                if (ratio > worst) worst = ratio, worstQuad = &quad;
            }
        }
        EXPECT_LE(worst, 1.25f) << what << ": " << (worstQuad ? worstQuad->texture->key() : "");
    }
};

} // namespace

TEST_F(TallPhone, UsesTheLargeSetAndMagnifiesNoPicturePastAQuarter) {
    EXPECT_EQ(px::textures().pictureSet().folder(), "2x");
    show<MenuScene>(MenuScene::createScene());
    game.advance(0.5f); // before Play's first breath
    expectSharp("menu");
    show<LevelScene>(LevelScene::createScene());
    game.advance(1.5f);
    expectSharp("level select");
    for (int level : {1, 3, 20}) {
        GameScene* board = startBoard(level);
        expectSharp("board of level " + std::to_string(level));
        // The dialogs are drawn over one of the three levels; the other two are there for their
        // boards.
        if (level == 3) {
            board->menuPauseCallback(nullptr);
            game.advance(1.0f);
            expectSharp("pause dialog");
            tapOn(child(find<PauseLayer>(), "btResume"));
            board->DoGameWin();
            game.advance(1.2f);
            expectSharp("win dialog");
        }
    }
    GameScene* board = startBoard(3);
    board->movesLeft = 0;
    board->DoGameOver();
    game.advance(1.0f);
    expectSharp("game-over dialog");
}

namespace {

// The world rectangle of the texels a node and its children actually show (alpha above a quarter), found
// from the quads they draw; quads are upright here.
px::Rect shownBox(px::Node* node) {
    px::DrawList list;
    // Starting from the parent's world transform puts the quads' corners in world units, so boxes
    // of nodes with different parents can be compared.
    node->visit(list, node->getParent()->nodeToWorldTransform(), 255);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const px::DrawQuad& quad : list.quads()) {
        if (!quad.texture || quad.texture->pixels().empty()) continue;
        const px::Texture& t = *quad.texture;
        const px::DrawVertex &bl = quad.vertices[0], &tr = quad.vertices[2];
        // The texture coordinates may run either way, so the smaller end is rounded down and the
        // larger one up. The loops then cover every texel the quad touches, without reading the
        // rest of a shared sheet.
        const int u0 = int(std::floor(std::min(bl.uv.x, tr.uv.x) * float(t.width())));
        const int u1 = int(std::ceil(std::max(bl.uv.x, tr.uv.x) * float(t.width())));
        const int v0 = int(std::floor(std::min(bl.uv.y, tr.uv.y) * float(t.height())));
        const int v1 = int(std::ceil(std::max(bl.uv.y, tr.uv.y) * float(t.height())));
        for (int v = v0; v < v1; ++v)
            for (int u = u0; u < u1; ++u) {
                // Four bytes per texel in rows of the texture's width, with alpha last: texel (3,
                // 2) of a picture 10 wide has its alpha at (2 x 10 + 3) x 4 + 3 = 95. An alpha
                // below 64 of 255 counts as not shown, so soft edges and shadows may touch.
                if (t.pixels()[(size_t(v) * size_t(t.width()) + size_t(u)) * 4 + 3] < 64) continue;
                // Texel centre to world through the quad's corners.
                const float s = ((float(u) + 0.5f) / float(t.width()) - bl.uv.x) / (tr.uv.x - bl.uv.x);
                // The share of the way from the bottom-left to the top-right corner. It works for
                // coordinates that fall as well: from 0.75 to 0.25 on a picture 100 high, texel 49
                // gives (0.495 - 0.75) / -0.5 = 0.51, and corners at 200 and 250 put it at 225.5.
                const float r = ((float(v) + 0.5f) / float(t.height()) - bl.uv.y) / (tr.uv.y - bl.uv.y);
                const float x = bl.position.x + s * (tr.position.x - bl.position.x);
                const float y = bl.position.y + r * (tr.position.y - bl.position.y);
                // The box grows around texel centres, so it ends half a texel inside the outermost
                // shown texels.
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
                maxY = std::max(maxY, y);
            }
    }
    // If no texel was shown, the box is inside out, starting at 1e9 with a negative size, and
    // overlap then reports it clear of everything on the screen.
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

bool overlap(const px::Rect& a, const px::Rect& b) {
    // Strict comparisons, so parts that just touch do not overlap: one that ends at x = 100 and
    // one that starts there pass.
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

class HudLayout : public ScreenTest, public testing::WithParamInterface<Shape> {
  protected:
    HudLayout() : ScreenTest(GetParam().frame) {}
};

} // namespace

// Score, moves or seconds with their caption, the goals and their counts, the bar and pause: no two overlap.
TEST_P(HudLayout, NothingOnTheTopBarOverlaps) {
    for (int level : {3, 12, 20}) {
        GameScene* board = startBoard(level);
        // Each part carries a readable name, because the failure message has to say which two
        // collided.
        std::vector<std::pair<std::string, px::Node*>> parts{{"moves caption", board->moveIcon},
                                                             {"moves", board->moveLabel},
                                                             {"goals caption", board->targetIcon},
                                                             {"score", board->scoreLabel},
                                                             {"progress bar", board->progressBar}};
        // The score goal joins when the level shows it; a hidden label would otherwise be compared
        // although the player never sees it.
        if (board->targetLabel->isVisible()) parts.emplace_back("score goal", board->targetLabel);
        for (size_t i = 0; i < board->muBiaoVec.size(); ++i)
            parts.emplace_back("goal " + std::to_string(i), board->muBiaoVec[i]);
        // The numbers are made wide before any box is measured, so the check holds for long scores
        // and two-digit moves and not just for the short values a level starts with.
        board->moveLabel->setString("88");
        board->scoreLabel->setString("88888");
        // j starts after i, so each pair is compared once and no part with itself: the five fixed
        // parts alone make ten pairs.
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(overlap(shownBox(parts[i].second), shownBox(parts[j].second)))
                    << "level " << level << ": " << parts[i].first << " and " << parts[j].first;
    }
}

// The small frame has the same 3:4 shape as 1200 x 1600 at a fifth of the size, so the bar is also
// checked where few pixels are available.
INSTANTIATE_TEST_SUITE_P(Shapes, HudLayout,
                         testing::Values(Shape{"3x5", {480, 800}}, Shape{"3x4", {1200, 1600}},
                                         Shape{"small", {240, 320}}),
                         [](const auto& info) { return std::string(info.param.name); });
