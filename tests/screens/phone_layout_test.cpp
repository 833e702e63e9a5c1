// Every screen and dialog laid out for the visible size at the common phone shapes, and drawn crisply on a
// tall 1080 x 1920 phone: main elements on the visible centre, no picture magnified past 1.25.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "launch/settings_keys.h"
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

struct Shape {
    const char* name;
    px::Size frame;
};

// World-space horizontal extent of a node's content rectangle.
std::pair<float, float> worldSpanX(const px::Node* node) {
    const px::Size size = node->getContentSize();
    float lo = 1e9f, hi = -1e9f;
    for (px::Vec2 corner : {px::Vec2{0, 0}, px::Vec2{size.width, 0}, px::Vec2{0, size.height},
                            px::Vec2{size.width, size.height}}) {
        const float x = node->convertToWorldSpace(corner).x;
        lo = std::min(lo, x), hi = std::max(hi, x);
    }
    return {lo, hi};
}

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
    for (const auto& cell : levels->getChildByTag(10000 + levels->curPage)->getChildren())
        cells.push_back(cell.get());
    EXPECT_EQ(cells.size(), 16u);
    expectCentred("level-select page of cells", cells);
}

TEST_P(PhoneLayout, BoardHudAndEveryDialogSitOnTheVisibleCentre) {
    GameScene* board = startBoard(3);
    std::vector<const px::Node*> pieces;
    for (const auto& column : board->pieces)
        for (const FruitMode* piece : column)
            if (piece) pieces.push_back(piece);
    expectCentred("board pieces", pieces);
    expectCentred("top bar", {board->topBar});

    board->menuPauseCallback(nullptr);
    game.advance(1.0f);
    expectCentred("pause dialog", {dialogCard(find<PauseLayer>())});
    tapOn(child(find<PauseLayer>(), "btResume"));

    board->score = 900;
    board->DoGameWin();
    game.advance(1.2f);
    expectCentred("win dialog", {dialogCard(find<WinLayer>())});

    board = startBoard(3);
    board->movesLeft = 0;
    board->DoGameOver();
    game.advance(1.0f);
    expectCentred("game-over dialog", {dialogCard(find<GameOver>())});

    px::settings().setInteger(saved::kOverCountVideo, 2);
    host->setAnswer("hasVideo", 1);
    board = startBoard(3);
    board->movesLeft = 0;
    board->DoGameOver();
    game.advance(1.0f);
    expectCentred("video offer", {dialogCard(find<PlayVideoLayer>())});
}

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
        const float perUnit = px::director().getContentScale();
        const float setScale = px::textures().pictureSet().pixelsPerUnit();
        float worst = 0;
        const px::DrawQuad* worstQuad = nullptr;
        for (const px::DrawQuad& quad : px::director().buildDrawList().quads()) {
            if (!quad.texture || quad.texture->texelsPerUnit() < setScale) continue;
            const px::Size texels{float(quad.texture->width()), float(quad.texture->height())};
            for (int side : {1, 3}) {
                const px::Vec2 along = quad.vertices[side].position - quad.vertices[0].position;
                const px::Vec2 uv = quad.vertices[side].uv - quad.vertices[0].uv;
                const float inTexels = std::hypot(uv.x * texels.width, uv.y * texels.height);
                if (inTexels < 1) continue;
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
