// The level select: the page it opens on, cells with stars or locks, taps within 10 units, swipes around a
// quarter of the width, the page bounds and the back key.
#include <gmock/gmock.h>

#include "launch/load_scene.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/storage/settings_store.h"
#include "platform/widgets/digit_label.h"
#include "screen_test.h"
#include "screens/level_scene.h"
#include "screens/menu_scene.h"

using testing::ElementsAre;

namespace {

class LevelSelectTest : public ScreenTest {
  protected:
    // Levels 1 to n won with the given stars: their keys and the next level's key (0) stored.
    static void winLevels(int n, int stars = 3) {
        for (int level = 1; level <= n; ++level)
            px::settings().setInteger(saved::bestStarsKey(level), stars);
        px::settings().setInteger(saved::bestStarsKey(n + 1), 0);
    }

    LevelScene* open() {
        LevelScene* levels = show<LevelScene>(LevelScene::createScene());
        game.takeSounds();
        return levels;
    }
    px::Node* page(int index) const { return screen()->getChildByTag(LevelScene::kPageTagBase + index); }
    px::Sprite* cell(int level) const {
        const int index = (level - 1) / saved::kLevelsPerPage;
        return dynamic_cast<px::Sprite*>(page(index)->getChildByTag(level));
    }
    static bool shows(const px::Sprite* sprite, const char* frame) {
        return sprite->getSpriteFrame() == px::frames().getSpriteFrameByName(frame);
    }
    float currentDotX() const { return screen()->getChildByTag(LevelScene::kCurrentDotTag)->getPositionX(); }
    // Where the current-page dot stands for a page: 18 units (dot and gap) per page.
    float dotX(int index) const {
        return static_cast<float>(dynamic_cast<LevelScene*>(screen())->dotStartX + index * 18);
    }
    // A tap as a finger that moves `dx`, `dy` between down and up, over the cell of level 1.
    void dragOverLevelOne(float dx, float dy) {
        const px::Vec2 at = centreOf(cell(1));
        game.touchDown(0, at);
        game.touchMove(0, {at.x + dx, at.y + dy});
        game.touchUp(0, {at.x + dx, at.y + dy});
    }
};

} // namespace

TEST_F(LevelSelectTest, OpensOnThePageOfTheLastLevelReached) {
    struct Case {
        const char* what;
        int won; // levels 1..won won in order; -1: every key from 2 to 175 present
        int page;
    };
    const Case cases[] = {
        {"fresh install", 0, 0},
        {"1 to 15 won: level 16 is on the first page", 15, 0},
        {"1 to 16 won: level 17 opens the second page", 16, 1},
        {"1 to 40 won", 40, 2},
        {"every key of 2 to 175 present", -1, 0},
    };
    for (const Case& c : cases) {
        px::settings() = px::SettingsStore();
        if (c.won >= 0) winLevels(c.won);
        for (int level = 2; c.won < 0 && level <= 175; ++level)
            px::settings().setInteger(saved::bestStarsKey(level), 1);
        LevelScene* levels = open();
        EXPECT_EQ(levels->curPage, c.page) << c.what;
        EXPECT_FLOAT_EQ(page(c.page)->getPositionX(), 240) << c.what;
        EXPECT_FLOAT_EQ(currentDotX(), dotX(c.page)) << c.what;
    }
}

TEST_F(LevelSelectTest, CellsShowTheirStarsAndNumberOrALock) {
    winLevels(2);
    px::settings().setInteger(saved::bestStarsKey(2), 2);
    open();
    EXPECT_TRUE(shows(cell(1), "xing3.png"));
    EXPECT_TRUE(shows(cell(2), "xing2.png"));
    EXPECT_TRUE(shows(cell(3), "xing0.png")) << "opened by the win of level 2";
    EXPECT_TRUE(shows(cell(4), "suo.png"));
    EXPECT_TRUE(shows(cell(176), "suo.png"));
    EXPECT_EQ(cell(2)->getName(), "KAI");
    EXPECT_EQ(cell(4)->getName(), "GUAN");
    ASSERT_EQ(cell(2)->getChildrenCount(), 1u);
    auto* number = dynamic_cast<px::DigitLabel*>(cell(2)->getChildren().front().get());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "2");
    EXPECT_EQ(number->getPosition(), (px::Vec2{47, 32}));
    EXPECT_EQ(cell(4)->getChildrenCount(), 0u);
}

TEST_F(LevelSelectTest, AFreshInstallOpensOnlyLevelOneWithNoStars) {
    open();
    EXPECT_TRUE(shows(cell(1), "xing0.png"));
    EXPECT_EQ(cell(1)->getName(), "KAI");
    EXPECT_EQ(cell(2)->getName(), "GUAN");
}

TEST_F(LevelSelectTest, ATapOnAnOpenLevelStoresItAndStartsTheLoadingScreenForTheBoard) {
    winLevels(1);
    open();
    tapOn(cell(2));
    EXPECT_THAT(game.takeSounds(), ElementsAre("sound/effect-button.ogg"));
    EXPECT_EQ(stored(saved::kCurrentLevel), 2);
    game.stepFrames(1);
    LoadScene* loading = find<LoadScene>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->loadMode, LoadScene::kLevelMode);
}

TEST_F(LevelSelectTest, TapsOnLockedCellsAndEmptySpaceDoNothing) {
    open();
    tapOn(cell(2));
    game.tap({240, 40});
    game.stepFrames(1);
    EXPECT_TRUE(game.takeSounds().empty());
    EXPECT_EQ(stored(saved::kCurrentLevel), -99);
    EXPECT_NE(find<LevelScene>(), nullptr);
}

// Only the horizontal distance between down and up decides, and under 10 units it is a tap.
TEST_F(LevelSelectTest, AFingerThatMovesUnderTenUnitsAcrossTaps) {
    struct Case {
        float dx, dy;
        bool tap;
    };
    for (const Case c : {Case{9, 0, true}, Case{-9, 35, true}, Case{9.9f, 0, true}, Case{10, 0, false},
                         Case{-10, 0, false}}) {
        LevelScene* levels = open();
        dragOverLevelOne(c.dx, c.dy);
        EXPECT_EQ(stored(saved::kCurrentLevel), c.tap ? 1 : -99) << c.dx << ", " << c.dy;
        px::settings() = px::SettingsStore();
        game.advance(0.3f);
        if (!c.tap) {
            EXPECT_FLOAT_EQ(page(levels->curPage)->getPositionX(), 240) << "slid back";
        }
    }
}

TEST_F(LevelSelectTest, ASwipeOfMoreThanAQuarterOfTheWidthTurnsThePage) {
    struct Case {
        float distance; // finger moving left; negative: moving right
        int startPage, endPage;
    };
    const Case cases[] = {
        {120, 0, 0},                 // exactly W / 4 slides back
        {121, 0, 1},                 // just over turns the page
        {-120, 1, 1},                // the same going back
        {-121, 1, 0},  {-300, 0, 0}, // right on the first page: nowhere to go
        {121, 10, 10},               // left on the last page slides back to it
    };
    for (const Case& c : cases) {
        LevelScene* levels = open();
        levels->curPage = c.startPage;
        levels->UpdatePos(LevelScene::kPlaceAtOnce);
        swipe({360, 400}, {360 - c.distance, 400});
        EXPECT_EQ(levels->curPage, c.endPage) << c.distance << " from page " << c.startPage;
        game.advance(0.2f);
        EXPECT_FLOAT_EQ(page(c.endPage)->getPositionX(), 240) << c.distance << " from page " << c.startPage;
        EXPECT_FLOAT_EQ(currentDotX(), dotX(c.endPage));
    }
}

TEST_F(LevelSelectTest, DraggedPagesFollowTheFingerWithinTheirBounds) {
    LevelScene* levels = open();
    game.touchDown(0, {300, 400});
    game.touchMove(0, {400, 400});
    EXPECT_FLOAT_EQ(page(0)->getPositionX(), 240) << "the first page is not pulled right";
    game.touchMove(0, {200, 400});
    EXPECT_FLOAT_EQ(page(0)->getPositionX(), 40);
    EXPECT_FLOAT_EQ(page(1)->getPositionX(), 520);
    game.touchUp(0, {200, 400});

    levels->curPage = 10;
    levels->UpdatePos(LevelScene::kPlaceAtOnce);
    game.touchDown(0, {400, 400});
    for (float x = 380; x >= 0; x -= 20)
        game.touchMove(0, {x, 400});
    // The last page stops once its centre has passed the left edge: at most half the width.
    EXPECT_LE(page(10)->getPositionX(), 0);
    EXPECT_GE(page(10)->getPositionX(), -20);
    game.touchUp(0, {0, 400});
}

TEST_F(LevelSelectTest, OnlyThePageOnTheScreenIsSentToTheRenderer) {
    winLevels(40);
    LevelScene* levels = open();
    for (int shown : {0, 1, 10}) {
        levels->curPage = shown;
        levels->UpdatePos(LevelScene::kPlaceAtOnce);
        game.stepFrames(1);
        px::DrawList everything; // no cull rectangle
        runningScene()->visit(everything, px::Transform{}, 255);
        std::vector<px::DrawQuad> onScreen;
        for (const px::DrawQuad& q : everything.quads()) {
            float minX = q.vertices[0].position.x, maxX = minX;
            for (const px::DrawVertex& v : q.vertices)
                minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
            if (maxX > 0 && minX < 480) onScreen.push_back(q);
        }
        const auto& sent = game.engine().director().getDrawList().quads();
        EXPECT_EQ(sent.size(), onScreen.size()) << "page " << shown;
        EXPECT_GE(everything.size() - sent.size(), size_t(160)) << "page " << shown;
    }
}

TEST_F(LevelSelectTest, TheBackKeyReturnsToTheMainMenu) {
    open();
    game.keyRelease(px::kKeyBack + 1);
    game.stepFrames(1);
    EXPECT_NE(find<LevelScene>(), nullptr);
    game.keyRelease(px::kKeyBack);
    game.stepFrames(1);
    EXPECT_NE(find<MenuScene>(), nullptr);
}
