// The main menu: the crossed switches and their volumes, the more-games badge by the clock hour, the
// host's extras, the music that carries on, the play button and the back key.
#include <gmock/gmock.h>

#include <ctime>

#include "host/my_class.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"
#include "platform/input/event_listener.h"
#include "platform/storage/settings_store.h"
#include "screen_test.h"
#include "screens/level_scene.h"
#include "screens/menu_scene.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

// 5 March 2024, 14:27 local time, and an hour later.
std::time_t localMoment(int hour, int minute) {
    // The braces zero the fields not set below, tm_sec among them, so the moment falls exactly on
    // the minute.
    std::tm moment{};
    // std::tm counts years from 1900 and months from 0, so month 2 is March.
    moment.tm_year = 2024 - 1900;
    moment.tm_mon = 2;
    moment.tm_mday = 5;
    moment.tm_hour = hour;
    moment.tm_min = minute;
    // -1 leaves it to mktime to find out whether daylight saving holds on that day; a fixed 0 or 1
    // could move the result by an hour in some time zones, and the badge test depends on the hour.
    moment.tm_isdst = -1;
    return std::mktime(&moment);
}

// openMenu throws away the sounds made while the menu opens, so a test that checks takeSounds sees
// just what its own taps caused. badge() searches the current screen on every call, so it stays
// valid after the menu has been opened again.
class MenuTest : public ScreenTest {
  protected:
    MenuScene* openMenu() {
        MenuScene* menu = show<MenuScene>(MenuScene::createScene());
        game.takeSounds();
        return menu;
    }
    px::Node* badge() { return child(child(screen(), "btMore"), "number"); }
};

} // namespace

// The stored keys are crossed against the button names: musicOnButton and musicOffButton write
// saved::kSound, soundOnButton and soundOffButton write saved::kMusic. Straightening one side
// alone would swap the switches of players who already have stored values.
TEST_F(MenuTest, TheMusicSwitchIsStoredUnderSoundAndTheEffectsSwitchUnderMusic) {
    MenuScene* menu = openMenu();
    px::SoundPlayer& sound = px::sound();
    EXPECT_FLOAT_EQ(sound.getBackgroundMusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(sound.getEffectsVolume(), 1.0f);

    tapOn(menu->musicOnButton);
    EXPECT_EQ(stored(saved::kSound), 0);
    EXPECT_FLOAT_EQ(sound.getBackgroundMusicVolume(), 0.0f);
    // The pressed button hides and its counterpart takes over, which is why the next tap goes to
    // musicOffButton.
    EXPECT_FALSE(menu->musicOnButton->isVisible());
    tapOn(menu->musicOffButton);
    EXPECT_EQ(stored(saved::kSound), 1);
    EXPECT_FLOAT_EQ(sound.getBackgroundMusicVolume(), 0.6f) << "music comes back at 0.6, not 1.0";
    // stored() gives -99 for a key that has not been written, so this also shows that opening the
    // menu writes no default.
    EXPECT_EQ(stored(saved::kMusic), -99) << "the effects switch was not touched";

    tapOn(menu->soundOnButton);
    EXPECT_EQ(stored(saved::kMusic), 0);
    EXPECT_FLOAT_EQ(sound.getEffectsVolume(), 0.0f);
    tapOn(menu->soundOffButton);
    EXPECT_EQ(stored(saved::kMusic), 1);
    EXPECT_FLOAT_EQ(sound.getEffectsVolume(), 1.0f);
    EXPECT_TRUE(game.takeSounds().empty()) << "the switches make no click";
}

TEST_F(MenuTest, StoredSwitchesAreShownAndAppliedAtSetUp) {
    struct Case {
        int sound, music;
        float musicVolume, effectsVolume;
    };
    // The fields follow the keys, not the sounds: `sound` is kSound and sets the music volume,
    // `music` is kMusic and sets the effects volume. Case {0, 1, 0, 1.0f} therefore silences the
    // music and leaves the effects at full volume.
    for (const Case c :
         {Case{1, 1, 0.6f, 1.0f}, Case{0, 1, 0, 1.0f}, Case{1, 0, 0.6f, 0}, Case{0, 0, 0, 0}}) {
        // Both keys are written before the menu is made, because it applies them while it is set
        // up.
        px::settings().setInteger(saved::kSound, c.sound);
        px::settings().setInteger(saved::kMusic, c.music);
        MenuScene* menu = openMenu();
        EXPECT_EQ(menu->musicOnButton->isVisible(), c.sound == 1);
        EXPECT_EQ(menu->musicOffButton->isVisible(), c.sound != 1);
        EXPECT_EQ(menu->soundOnButton->isVisible(), c.music == 1);
        EXPECT_EQ(menu->soundOffButton->isVisible(), c.music != 1);
        EXPECT_FLOAT_EQ(px::sound().getBackgroundMusicVolume(), c.musicVolume);
        EXPECT_FLOAT_EQ(px::sound().getEffectsVolume(), c.effectsVolume);
    }
}

TEST_F(MenuTest, TheMoreGamesBadgeComesBackInALaterClockHour) {
    host->setAnswer("hasMore", 1);
    // The clock is fixed before the menu opens, and the menu is opened again after each change
    // below, so that the badge is decided anew for that time.
    fixWallClock(game.engine(), [] { return localMoment(14, 27); });
    openMenu();
    ASSERT_TRUE(child(screen(), "btMore")->isVisible());
    EXPECT_TRUE(badge()->isVisible()) << "a fresh install has pressed nothing yet";

    takeCalls();
    tapOn(child(screen(), "btMore"));
    EXPECT_FALSE(badge()->isVisible());
    // Year, month, day and hour are packed as decimal digits: 2024, 03, 05, 14. The minutes are
    // left out, so 14:59 gives the same number and 15:00 gives 2024030515. The value still fits a
    // signed 32-bit integer.
    EXPECT_EQ(stored(saved::kMoreAdTime), 2024030514);
    EXPECT_THAT(takeCalls(), ElementsAre("ShowMoreAd()"));
    EXPECT_THAT(game.takeSounds(), ElementsAre("sound/effect-button.ogg"));

    fixWallClock(game.engine(), [] { return localMoment(14, 59); });
    openMenu();
    EXPECT_FALSE(badge()->isVisible()) << "same hour";
    fixWallClock(game.engine(), [] { return localMoment(15, 0); });
    openMenu();
    EXPECT_TRUE(badge()->isVisible()) << "next hour";
}

// The icon position and size are fractions of the 480 x 800 screen: 416 / 480 = 0.8666667 and 168
// / 800 = 0.21. The side is 90 x 0.65 = 58.5 units, which is 0.121875 of the width and 0.073125 of
// the height.
TEST_F(MenuTest, WithoutMoreGamesTheButtonStaysHiddenAndTheIconAdIsStillAsked) {
    openMenu();
    EXPECT_FALSE(child(screen(), "btMore")->isVisible());
    EXPECT_FALSE(child(screen(), "btIcon")->isVisible());
    const auto calls = takeCalls();
    EXPECT_THAT(calls, Contains("hasMore()"));
    // The hidden icon button (90 x 90 at 416, 168) with the ad at 0.65 of its size.
    EXPECT_THAT(calls, Contains("on_ShowIcon(0.8666667,0.21,0.121874996,0.073125)"));
}

TEST_F(MenuTest, MusicStartsOnceAndCarriesOnWhenTheMenuComesBack) {
    // Shown directly and not through openMenu, which would discard the very sound that is checked
    // here.
    show<MenuScene>(MenuScene::createScene());
    EXPECT_THAT(game.takeSounds(), ElementsAre("sound/mainmusic.mp3"));
    EXPECT_TRUE(px::sound().isBackgroundMusicPlaying());
    show<MenuScene>(MenuScene::createScene());
    EXPECT_TRUE(game.takeSounds().empty()) << "no restart";
}

TEST_F(MenuTest, PlayHidesTheIconAdAndOpensTheLevelSelect) {
    openMenu();
    // Opening the menu already made host calls, the icon ad among them. They are dropped so that
    // ElementsAre can demand exactly one call from the tap.
    takeCalls();
    tapOn(child(screen(), "btPlay"));
    EXPECT_THAT(game.takeSounds(), ElementsAre("sound/effect-button.ogg"));
    EXPECT_THAT(takeCalls(), ElementsAre("on_HideIconAd()"));
    game.stepFrames(1);
    EXPECT_NE(find<LevelScene>(), nullptr);
}

TEST_F(MenuTest, RateAsksTheHost) {
    openMenu();
    takeCalls();
    tapOn(child(screen(), "btRate"));
    EXPECT_THAT(takeCalls(), ElementsAre("on_Rate()"));
    EXPECT_THAT(game.takeSounds(), ElementsAre("sound/effect-button.ogg"));
}

TEST_F(MenuTest, OnlyTheBackKeyAsksTheHostToExit) {
    openMenu();
    takeCalls();
    game.takeLog();
    // The key code next to the back key stands for the other keys, which must not reach the host.
    game.keyRelease(px::kKeyBack + 1);
    EXPECT_TRUE(takeCalls().empty());
    game.keyRelease(px::kKeyBack);
    EXPECT_THAT(takeCalls(), ElementsAre("on_Exit()"));
    EXPECT_THAT(game.takeLog(), Contains("EXIT"));
    game.stepFrames(1);
    EXPECT_NE(find<MenuScene>(), nullptr) << "ending the application is the host's";
}

TEST_F(MenuTest, TheEyesBlinkInsideTheGirl) {
    MenuScene* menu = openMenu();
    ASSERT_NE(menu->girlSprite, nullptr);
    ASSERT_EQ(menu->girlSprite->getChildrenCount(), 1u);
    const px::Node* eyes = menu->girlSprite->getChildren().front().get();
    EXPECT_EQ(eyes->getPosition(), (px::Vec2{210, 224}));
    EXPECT_EQ(eyes->getLocalZOrder(), 1);
    // The blink is the single action on the eyes; its timing and pictures are not checked here.
    EXPECT_EQ(eyes->getNumberOfRunningActions(), 1u);
}
