// The records kept for tests (sounds started, log lines, settings writes) stay bounded in a long run and
// keep the latest entries in order.
#include <gtest/gtest.h>

#include "platform/audio/sound_player.h"
#include "platform/core/bounded_record.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "support/headless_game.h"

namespace {

constexpr size_t kRun = 5 * px::kRecordKept + 7;

// Within bounds, and the newest entries last with nothing between them lost.
template <class T, class Name> void expectLatestKept(const std::vector<T>& record, Name nameOf) {
    ASSERT_GE(record.size(), px::kRecordKept);
    ASSERT_LE(record.size(), 2 * px::kRecordKept);
    for (size_t i = 0; i < record.size(); ++i)
        ASSERT_EQ(nameOf(record[i]), std::to_string(kRun - record.size() + i)) << "entry " << i;
}

TEST(Records, StayBoundedAndKeepTheLatest) {
    px::testing::HeadlessGame game;
    px::setLogEcho(false);
    px::SettingsStore store;
    for (size_t i = 0; i < kRun; ++i) {
        px::log("%zu", i);
        game.engine().sound().playEffect("sound/effect-button.ogg", false, 1, 0, 1);
        store.setInteger("k" + std::to_string(i), int(i));
    }
    px::setLogEcho(true);
    expectLatestKept(game.takeLog(), [](const std::string& line) { return line; });
    expectLatestKept(store.writes(), [](const px::SettingsWrite& w) { return w.key.substr(1); });
    const auto sounds = game.takeSounds();
    EXPECT_GE(sounds.size(), px::kRecordKept);
    EXPECT_LE(sounds.size(), 2 * px::kRecordKept);
    EXPECT_TRUE(game.takeSounds().empty()) << "taking empties the record";
}

} // namespace
