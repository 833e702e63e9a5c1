// The settings store: persistence across reopening, crash leftovers, corrupt files kept, refused keys.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "format_test_support.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/settings_store.h"
#include "platform/storage/settings_text.h"

namespace px {
namespace {

// Exercises a settings store against a real folder, mostly by writing through one store and then
// opening a second one on the same path to see what reached the disk. SetUp gives the test an
// empty folder and an empty log, and file() names the settings file in it without creating it. The
// static helpers read and plant raw file contents behind the store's back, which is how damage and
// crash leftovers are staged. A test that checks a log line relies on the log having been emptied
// before the action.
class SettingsStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so the tests of this fixture do not meet each
        // other's files.
        folder_ = std::filesystem::path(testing::TempDir()) /
                  ("settings-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A settings file left by an earlier run would otherwise be loaded as the starting state.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        takeLogLines();
    }
    std::filesystem::path file() const { return folder_ / "settings.txt"; }
    // Binary mode keeps line ends as they are, so the result can be compared byte for byte with
    // what write stored.
    static std::string contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a store opens it.
    static void write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path folder_;
};

TEST_F(SettingsStoreTest, ValuesSurviveReopening) {
    {
        SettingsStore store(file());
        EXPECT_EQ(store.getInteger("PomelixSound", 1), 1) << "absent keys read as their default";
        store.setInteger("PomelixXing007Old", 3);
        store.setInteger("PomelixSound", 0);
        store.setInteger("PomelixXing007Old", 2);
        // The write log keeps call order and repeats, so PomelixXing007Old appears with 3 and then
        // 2. The values read after reopening hold just the 2.
        EXPECT_EQ(store.writes(),
                  (std::vector<SettingsWrite>{
                      {"PomelixXing007Old", 3}, {"PomelixSound", 0}, {"PomelixXing007Old", 2}}));
    }
    SettingsStore reopened(file());
    EXPECT_EQ(reopened.values(), (std::map<std::string, int>{{"PomelixSound", 0}, {"PomelixXing007Old", 2}}));
    // Values loaded from disk do not count as writes of the new store.
    EXPECT_TRUE(reopened.writes().empty());
    EXPECT_FALSE(std::filesystem::exists(temporaryPathFor(file())));
    EXPECT_TRUE(takeLogLines().empty());
}

TEST_F(SettingsStoreTest, ExtremeValuesAndOddKeysRoundTrip) {
    {
        SettingsStore store(file());
        // A key may contain an equals sign, may be the word "end", which the file format itself
        // also uses, and may contain ! and ~, the first and last visible ASCII characters.
        store.setInteger("a=b", INT32_MIN);
        store.setInteger("end", INT32_MAX);
        store.setInteger("~!{}", -1);
    }
    SettingsStore reopened(file());
    EXPECT_EQ(reopened.getInteger("a=b", 0), INT32_MIN);
    EXPECT_EQ(reopened.getInteger("end", 0), INT32_MAX);
    EXPECT_EQ(reopened.getInteger("~!{}", 0), -1);
}

TEST_F(SettingsStoreTest, MemoryOnlyTouchesNoFile) {
    SettingsStore store;
    store.setInteger("PomelixCurrentLevel", 5);
    EXPECT_EQ(store.getInteger("PomelixCurrentLevel", 0), 5);
    EXPECT_EQ(store.writes().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(SettingsStoreTest, KeysWithBlanksOrControlCharactersAreRefused) {
    SettingsStore store(file());
    // The explicit length 4 keeps the NUL in the key. Without it the string would stop at "nul",
    // which has nothing to refuse.
    for (const auto& key : std::vector<std::string>{"", "two words", "line\nbreak", "tab\t",
                                                    std::string("nul\0", 4), "caf\xc3\xa9"}) {
        store.setInteger(key, 1);
        EXPECT_NE(onlyLogLine().find("refused key"), std::string::npos);
    }
    EXPECT_TRUE(store.values().empty());
    EXPECT_TRUE(store.writes().empty());
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(SettingsStoreTest, ALeftoverTemporaryFileFromACrashIsIgnored) {
    {
        SettingsStore store(file());
        store.setInteger("PomelixScore001", 120);
    }
    // A crash while writing the next version left half of it behind.
    write(temporaryPathFor(file()), "pomelix-settings 1\nPomelixScore001 9");
    SettingsStore reopened(file());
    // Reading 120 shows that the main file was used; the leftover would have given 9.
    EXPECT_EQ(reopened.getInteger("PomelixScore001", 0), 120);
    // This save has to succeed although a file already sits at the temporary path.
    reopened.setInteger("PomelixScore002", 80);
    EXPECT_EQ(SettingsStore(file()).values().size(), 2u);
    EXPECT_TRUE(takeLogLines().empty());
}

TEST_F(SettingsStoreTest, DamagedFilesReadAsEmptyAndAreKeptAside) {
    const auto intact = formatSettingsText({{"PomelixScore001", 120}, {"PomelixSound", 0}});
    const std::string damaged[] = {
        intact.substr(0, intact.size() / 2), // cut short inside a line: "PomelixScore001 1" must not pass
        intact.substr(0, intact.find("end")),
        [&] {
            auto text = intact;
            // 120 becomes 920, still a well-formed number on a line of the same length, so syntax
            // alone cannot reveal the damage.
            text[text.find("120")] = '9';
            return text;
        }(),
        "garbage",
        "",
    };
    int round = 0;
    for (const auto& text : damaged) {
        SCOPED_TRACE(round);
        // A corrupt copy from the previous round would push this round's copy to another name, and
        // the check of ".corrupt" below would then read the old text.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        write(file(), text);
        SettingsStore store(file());
        EXPECT_TRUE(store.values().empty());
        const auto line = onlyLogLine();
        EXPECT_NE(line.find(file().string() + ": corrupt settings file"), std::string::npos) << line;
        store.setInteger("PomelixCurrentLevel", 4);
        EXPECT_EQ(contents(file().string() + ".corrupt"), text) << "the damaged file is preserved as it was";
        // Setting the damaged file aside must also leave the path free for a good file, which a
        // new store reads back.
        EXPECT_EQ(SettingsStore(file()).getInteger("PomelixCurrentLevel", 0), 4);
        ++round;
    }
}

TEST_F(SettingsStoreTest, AnEarlierCorruptCopyIsNotOverwritten) {
    write(file().string() + ".corrupt", "first");
    write(file(), "second");
    SettingsStore store(file());
    store.setInteger("k", 1);
    EXPECT_EQ(contents(file().string() + ".corrupt"), "first");
    EXPECT_EQ(contents(file().string() + ".corrupt-2"), "second");
    // The file is by now the valid one saved by the first write, so a second write has nothing to
    // keep aside.
    store.setInteger("k", 2);
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".corrupt-3")) << "kept aside once only";
    EXPECT_EQ(SettingsStore(file()).getInteger("k", 0), 2);
}

TEST_F(SettingsStoreTest, AFolderWhereTheFileShouldBeIsReportedAndKeptAside) {
    // Makes a directory at the path of the settings file itself. It is moved aside whole, as the
    // is_directory check shows, and a normal file then takes its place.
    std::filesystem::create_directories(file());
    SettingsStore store(file());
    EXPECT_NE(onlyLogLine().find("unreadable settings file"), std::string::npos);
    store.setInteger("k", 1);
    EXPECT_TRUE(std::filesystem::is_directory(file().string() + ".corrupt"));
    EXPECT_EQ(SettingsStore(file()).getInteger("k", 0), 1);
}

TEST_F(SettingsStoreTest, AFailedSaveKeepsTheValueInMemoryAndSaysSo) {
    // The fixture does not create this parent folder and the store does not either, so the save
    // fails. Opening a store on an absent file must log nothing, or the save's report would not be
    // the one line.
    SettingsStore store(folder_ / "missing-folder" / "settings.txt");
    int saved = 0;
    store.setSavedHook([&saved] { ++saved; });
    store.setInteger("k", 3);
    EXPECT_EQ(store.getInteger("k", 0), 3);
    EXPECT_NE(onlyLogLine().find("cannot save settings"), std::string::npos);
    EXPECT_EQ(saved, 0) << "the browser's copy must not be written after a failed save";
}

// The hook sees the file as it is once saved: the web build copies exactly that to the browser.
TEST_F(SettingsStoreTest, TheSavedHookRunsAfterEachSaveWithTheNewFileInPlace) {
    SettingsStore store(file());
    std::vector<int> seen;
    // The hook opens its own store on the same path, so it sees what is on disk and not the
    // writer's memory. It would record -1 if the file were not yet in place.
    store.setSavedHook([&] { seen.push_back(SettingsStore(file()).getInteger("k", -1)); });
    store.setInteger("k", 1);
    // The blank makes this key refused, so nothing is saved and the hook stays silent. Had it run,
    // the list would be 1, 1, 2.
    store.setInteger("bad key", 5);
    store.setInteger("k", 2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace px
