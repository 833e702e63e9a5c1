// The loading screen: the launch loading that registers every sheet before the menu, the short stop before
// a level, where the native-ad frame goes, and which names register a sheet.
#include <gmock/gmock.h>

#include "launch/load_scene.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "screen_test.h"
#include "screens/menu_scene.h"

using testing::ElementsAre;

namespace {

class LaunchLoading : public ScreenTest {
  protected:
    LaunchLoading() : ScreenTest({480, 800}, false) {}
};

// One frame of each sheet.
const char* const kFrameOfEachSheet[] = {"title.png", "adkuang.png", "dlgbk.png", "bing1xiao01.png",
                                         "b1.png"};

} // namespace

TEST_F(LaunchLoading, RegistersEverySheetThenFillsTheBarAndOpensTheMenu) {
    px::Scene* scene = LoadScene::createScene(LoadScene::kLaunchMode);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(px::frames().size(), 0u);
    LoadScene* loading = show<LoadScene>(scene);
    EXPECT_FALSE(loading->loaded);

    game.stepFrames(7); // headless, one picture arrives per frame: the ninth in frame 9
    EXPECT_FALSE(loading->loaded);
    game.stepFrames(1);
    EXPECT_TRUE(loading->loaded);
    for (const char* frame : kFrameOfEachSheet)
        EXPECT_NE(px::frames().getSpriteFrameByName(frame), nullptr) << frame;
    for (const char* picture : {"pausetitle.png", "gamebk.jpg", "menubk.jpg", "levelbk.jpg"})
        EXPECT_NE(px::textures().getTextureForKey(picture), nullptr) << picture;

    // The first tick at 0.2 s finds everything in and fills the bar over 1.2 s.
    game.advance(1.22f);
    EXPECT_EQ(find<MenuScene>(), nullptr);
    EXPECT_LT(loading->progress->getPercentage(), 100.0f);
    game.advance(0.1f);
    EXPECT_NE(find<MenuScene>(), nullptr);
    const auto calls = takeCalls();
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 4),
                ElementsAre("hasNative(1)", "on_ShowNativeAd(0.6666667,0.125,0.6,1)", "on_HideNativeAd()",
                            "LoadAds()"));
}

TEST_F(LaunchLoading, NamesShorterThanTwoCharactersRegisterNoSheet) {
    LoadScene* loading = show<LoadScene>(LoadScene::createScene(LoadScene::kLevelMode));
    px::Texture* menu = px::textures().addImage("menu.png");
    for (const char* name : {"", "m"}) {
        loading->LoadSprite(menu, name);
        EXPECT_EQ(px::frames().size(), 0u) << '"' << name << '"';
    }
    loading->LoadSprite(menu, "menu");
    EXPECT_NE(px::frames().getSpriteFrameByName("title.png"), nullptr);
}

TEST_F(ScreenTest, BeforeALevelTheLoadingScreenLoadsNothingAndOpensTheBoardAfterAbout1_4Seconds) {
    saved::setCurrentLevel(3);
    host->setAnswer("hasNative", 1);
    show<LoadScene>(LoadScene::createScene(LoadScene::kLevelMode));
    EXPECT_EQ(px::textures().pendingLoads(), 0u);
    EXPECT_THAT(takeCalls(), ElementsAre("hasNative(1)", "on_ShowNativeAd(0.6666667,0.125,0.6,1)"));

    game.advance(1.35f);
    EXPECT_EQ(find<GameScene>(), nullptr);
    game.advance(0.1f);
    ASSERT_NE(find<GameScene>(), nullptr);
    EXPECT_EQ(runningScene()->getTag(), 2);
    EXPECT_EQ(find<GameScene>()->level, 3);
    EXPECT_EQ(takeCalls().front(), "on_HideNativeAd()");
}

// The frame that measures the native ad: in the launch mode only when the host cannot show one there,
// before a level only when it can.
TEST_F(ScreenTest, TheAdFrameIsPlacedByModeAndTheHostsAnswer) {
    struct Case {
        int mode;
        int hasNative;
        bool placed;
    };
    for (const Case c :
         {Case{0, 0, true}, Case{0, 1, false}, Case{1, 1, true}, Case{1, 0, false}, Case{1, 2, false}}) {
        host->setAnswer("hasNative", c.hasNative);
        LoadScene* loading = show<LoadScene>(LoadScene::createScene(c.mode));
        ASSERT_NE(loading, nullptr);
        game.advance(0.25f);
        EXPECT_EQ(called("on_ShowNativeAd(0.6666667,0.125,0.6,1)"), c.placed)
            << "mode " << c.mode << ", hasNative " << c.hasNative;
        takeCalls();
    }
}

TEST_F(ScreenTest, AnUnknownModeBuildsNoLoadingScreen) {
    EXPECT_EQ(LoadScene::createScene(2), nullptr);
    EXPECT_THAT(game.takeLog(), testing::Contains("The loading screen has no mode 2"));
}
