// The shared test fixture records what the game asks of sounds, settings and the log.
#include <gtest/gtest.h>

#include "platform/app/director.h"
#include "platform/audio/sound_player.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "platform/storage/settings_store.h"
#include "support/headless_game.h"

namespace px {
namespace {

// Plays sounds, writes a setting, asks for a sprite frame that does not exist and advances time,
// then reads back what the headless game noted. A refused sound returns 0 and leaves a log line
// but no entry in the list of sounds.
TEST(HeadlessGame, RecordsSoundsSettingsAndLogLines) {
    testing::HeadlessGame game;
    sound().playEffect("sound/effect-button.ogg");
    sound().playBackgroundMusic("sound/music.ogg", true);
    EXPECT_TRUE(sound().isBackgroundMusicPlaying());
    EXPECT_EQ(sound().playEffect("../secret.ogg"), 0u); // refused, with a log line
    EXPECT_EQ(game.takeSounds(), (std::vector<std::string>{"sound/effect-button.ogg", "sound/music.ogg"}));

    settings().setInteger("PomelixCurrentLevel", 3);
    EXPECT_EQ(game.settingsWritten(), (std::vector<SettingsWrite>{{"PomelixCurrentLevel", 3}}));

    EXPECT_EQ(Sprite::createWithSpriteFrameName("no-such-frame.png"), nullptr);
    // One line comes from the refused sound path, the other from the unknown frame name.
    EXPECT_EQ(game.takeLog().size(), 2u);
}

TEST(HeadlessGame, AdvanceStepsWholeFrames) {
    testing::HeadlessGame game;
    // 1.4 s at sixty frames a second is 84 frames.
    game.advance(1.4f);
    EXPECT_EQ(game.engine().director().getFrameCount(), 84u);
    EXPECT_NEAR(game.engine().director().getTotalTime(), 1.4, 1e-5);
}

} // namespace
} // namespace px
