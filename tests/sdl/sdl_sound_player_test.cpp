// SDL2_mixer playback on SDL's dummy audio device, and a silent game when there is no device at all.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/sdl_sound_player.h"
#include "support/headless_game.h"

namespace {

class SdlSound : public testing::Test {
  protected:
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    px::testing::HeadlessGame game; // the content folder the player resolves names in
};

TEST_F(SdlSound, PlaysMusicAndEffectsOfBothFormats) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    px::SdlSoundPlayer player;
    ASSERT_TRUE(player.hasDevice());
    player.preloadBackgroundMusic("sound/mainmusic.mp3");
    player.playBackgroundMusic("sound/mainmusic.mp3", true);
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    player.setBackgroundMusicVolume(0.6f);
    player.setEffectsVolume(0);
    player.preloadEffect("sound/effect-button.ogg");
    EXPECT_NE(player.playEffect("sound/effect-button.ogg"), 0u) << "a silenced effect still plays";
    EXPECT_NE(player.playEffect("sound/bomb.mp3"), 0u);
    player.stopAllEffects();
    player.stopBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    EXPECT_EQ(player.takeStarted(),
              (std::vector<std::string>{"sound/mainmusic.mp3", "sound/effect-button.ogg", "sound/bomb.mp3"}));
}

TEST_F(SdlSound, AMissingFileIsOneLogLineNamingItAndNoSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    px::SdlSoundPlayer player;
    game.takeLog();
    EXPECT_EQ(player.playEffect("sound/nothing-here.ogg"), 0u);
    const auto lines = game.takeLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("nothing-here.ogg"), std::string::npos);
}

TEST_F(SdlSound, WithoutAnAudioDeviceTheGameRunsSilentWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    game.takeLog();
    px::SdlSoundPlayer player;
    EXPECT_FALSE(player.hasDevice());
    player.playBackgroundMusic("sound/mainmusic.mp3", true);
    EXPECT_EQ(player.playEffect("sound/effect-button.ogg"), 0u);
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.setEffectsVolume(0.5f);
    const auto lines = game.takeLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("runs silent"), std::string::npos);
    EXPECT_EQ(player.takeStarted().size(), 2u) << "what was asked is still recorded";
}

} // namespace
