// SDL2_mixer playback on SDL's dummy audio device, and a silent game when there is no device at all.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_sound_player.h"
#include "support/headless_game.h"

namespace {

// Runs the sound player on SDL's dummy, disk and ALSA audio drivers and on a driver name that does
// not exist, checking what it reports, logs and mixes. Each test sets SDL_AUDIODRIVER before
// constructing the player, which has settled whether there is a device by the time the constructor
// returns, and TearDown clears the variable for the next test. Messages are read from the
// fixture's game log, while the mix and the standard error output are caught in temporary files.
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
    // Sounds are listed in the order they were played. The preloads add nothing, the silenced
    // effect is included, and stopping does not remove entries.
    EXPECT_EQ(player.takeStarted(),
              (std::vector<std::string>{"sound/mainmusic.mp3", "sound/effect-button.ogg", "sound/bomb.mp3"}));
}

// The loudest sample of a signed 16-bit capture, and how many samples sit at full scale.
std::pair<int, size_t> peakOf(const std::filesystem::path& capture) {
    std::ifstream in(capture, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int peak = 0;
    size_t clipped = 0;
    // Testing i + 1 leaves out an odd last byte, so a capture cut in the middle of a sample is not
    // read past its end.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        int16_t sample = 0;
        std::memcpy(&sample, &bytes[i], 2);
        // Widening to int first matters for -32768, whose absolute value does not fit in 16 bits.
        peak = std::max(peak, std::abs(int(sample)));
        if (sample >= 32767 || sample <= -32767) ++clipped;
    }
    return {peak, clipped};
}

TEST_F(SdlSound, ATwelvePieceClearOverTheMusicDoesNotClip) {
    // SDL's disk driver writes the mix it would play, at the pace it would play it.
    // One file per process: other checkouts on the machine run this test too.
    const std::filesystem::path capture =
        std::filesystem::temp_directory_path() / ("pomelix-mix-capture-" + std::to_string(getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    {
        // The player lives in its own block so that it is destroyed, and done writing, before the
        // capture is read.
        px::SdlSoundPlayer player;
        ASSERT_TRUE(player.hasDevice());
        player.setBackgroundMusicVolume(0.6f);
        player.playBackgroundMusic("sound/mainmusic.mp3", true);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The clear of a twelve-piece link: one clear sound per piece, 0.08 s apart, at full effects volume.
        for (int piece = 0; piece < 12; ++piece) {
            player.playEffect("sound/fruitclear.ogg");
            std::this_thread::sleep_for(std::chrono::milliseconds(80));
        }
        // Leaves time for the tails of the last clear sounds to reach the capture.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    // TearDown only clears the driver name, so this variable has to be removed here.
    unsetenv("SDL_DISKAUDIOFILE");
    const auto [peak, clipped] = peakOf(capture);
    std::filesystem::remove(capture);
    // An empty or silent capture would pass the clipping check without proving anything, so the
    // mix must first be shown to be there.
    EXPECT_GT(peak, 3000) << "the capture holds the mix";
    EXPECT_EQ(clipped, 0u) << "peak " << peak;
}

TEST_F(SdlSound, WithoutASoundCardTheAlsaLibrarySaysNothingOnStandardError) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    const std::filesystem::path errors =
        std::filesystem::temp_directory_path() / ("pomelix-alsa-stderr-" + std::to_string(getpid()) + ".txt");
    std::fflush(stderr);
    // The redirection is done on descriptor 2 itself, so it also catches text a library writes
    // without using the game's log. The duplicate keeps the real standard error for restoring.
    const int saved = dup(2);
    const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, 2);
    bool device = false;
    {
        px::SdlSoundPlayer player;
        device = player.hasDevice();
    }
    // Flushed while descriptor 2 still points to the file; text left in the buffer would otherwise
    // appear on the real standard error and escape the check.
    std::fflush(stderr);
    dup2(saved, 2);
    close(file);
    close(saved);
    std::ifstream in(errors);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(errors);
    EXPECT_EQ(text.find("ALSA lib"), std::string::npos) << text;
    // On a machine with a working sound card no silent-game line is due, so the log is only
    // checked without a device.
    if (!device) {
        EXPECT_EQ(game.takeLog().size(), 1u) << "our own line says the game runs silent";
    }
}

// A journey plays the same effect many times: a file that cannot be loaded is told once, not each time.
TEST_F(SdlSound, ASoundThatCannotBeLoadedIsOneLogLineNamingItHoweverOftenItPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    px::SdlSoundPlayer player;
    game.takeLog();
    player.preloadEffect("sound/nothing-here.ogg");
    // One preload and six plays of the effect must give one line, and six tries of the music
    // another. The effect's line comes first because its preload runs before any music.
    for (int play = 0; play < 6; ++play) {
        EXPECT_EQ(player.playEffect("sound/nothing-here.ogg"), 0u);
        player.playBackgroundMusic("sound/no-music.mp3", true);
    }
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    const auto lines = game.takeLog();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("nothing-here.ogg: cannot load the effect"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("no-music.mp3: cannot load the music"), std::string::npos) << lines[1];
}

TEST_F(SdlSound, WithoutAnAudioDeviceTheGameRunsSilentWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Emptied before the player is constructed, so that a line logged by the constructor is
    // counted below.
    game.takeLog();
    px::SdlSoundPlayer player;
    EXPECT_FALSE(player.hasDevice());
    player.playBackgroundMusic("sound/mainmusic.mp3", true);
    // Zero means nothing is playing, yet the request still enters the started list checked below.
    EXPECT_EQ(player.playEffect("sound/effect-button.ogg"), 0u);
    EXPECT_TRUE(player.isBackgroundMusicPlaying()) << "as with a device: the game must not start it again";
    player.setEffectsVolume(0.5f);
    const auto lines = game.takeLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("runs silent"), std::string::npos);
    EXPECT_EQ(player.takeStarted().size(), 2u) << "what was asked is still recorded";
    player.stopBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    // Even without a device the playing state depends on the file: the existing music above
    // counted as playing, this missing one must not.
    player.playBackgroundMusic("sound/no-music.mp3", true);
    EXPECT_FALSE(player.isBackgroundMusicPlaying())
        << "as with a device: a file that is not there never plays";
}

} // namespace
