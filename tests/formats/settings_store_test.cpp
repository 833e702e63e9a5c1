// The settings store on real files: persistence across reopening, the previous store, crash leftovers,
// damaged files kept aside, paths that are no files, refused keys.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include "format_test_support.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/settings_store.h"
#include "platform/storage/settings_text.h"
#include "platform/storage/store_file.h"

namespace px {
namespace {

// Runs the settings store on real files in a private folder and checks what a later store reads
// back. Most tests write through one SettingsStore, damage or plant files behind its back and then
// construct another on the same path, because the constructor loads and setInteger saves. Beside
// settings.txt they look at its temporary, its ".previous" store and its ".corrupt" copies. Faults
// show up as lines in a shared log that each read empties, so the place of a takeLogLines or
// onlyLogLine call decides which steps it covers.
class SettingsStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        // One folder per test and process: builds tested side by side share the temporary folder.
        folder_ = std::filesystem::path(testing::TempDir()) /
                  ("settings-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "-" + std::to_string(getpid()));
        // A folder left by an earlier run that had the same process id would otherwise leak its
        // files into this test.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // Drops lines logged before the test, as many tests expect exactly one line or none.
        takeLogLines();
    }
    void TearDown() override {
        // With an error code remove_all reports a failed clean-up instead of throwing, so it
        // cannot fail a test that has passed.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path file() const { return folder_ / "settings.txt"; }
    // Reads in binary so that the bytes compare exactly; a file that cannot be opened gives an
    // empty string, not an error.
    static std::string contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Replaces whatever the file held. The stream is a temporary object, so the file is flushed
    // and closed by the end of the statement and the next line can read it.
    static void write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path folder_;
};

TEST_F(SettingsStoreTest, ValuesSurviveReopening) {
    {
        // The inner block ends this store before the next one opens, so the reopened store can
        // know only what reached the file.
        SettingsStore store(file());
        EXPECT_EQ(store.getInteger("PomelixSound", 1), 1) << "absent keys read as their default";
        store.setInteger("PomelixXing007Old", 3);
        store.setInteger("PomelixSound", 0);
        store.setInteger("PomelixXing007Old", 2);
        // writes() keeps each accepted call in order, repeats included, while values() holds the
        // last value per key: PomelixXing007Old is listed with 3 and then 2, and reads back as 2.
        EXPECT_EQ(store.writes(),
                  (std::vector<SettingsWrite>{
                      {"PomelixXing007Old", 3}, {"PomelixSound", 0}, {"PomelixXing007Old", 2}}));
    }
    SettingsStore reopened(file());
    EXPECT_EQ(reopened.values(), (std::map<std::string, int>{{"PomelixSound", 0}, {"PomelixXing007Old", 2}}));
    // Loading values from the file does not count as writing them.
    EXPECT_TRUE(reopened.writes().empty());
    EXPECT_FALSE(std::filesystem::exists(temporaryPathFor(file())));
    EXPECT_TRUE(takeLogLines().empty());
}

TEST_F(SettingsStoreTest, ExtremeValuesAndOddKeysRoundTrip) {
    {
        SettingsStore store(file());
        // These keys are awkward for a text format: one holds an equals sign, one is the word that
        // opens the file's closing line, and one uses both ends of the printable ASCII range, '!'
        // and '~'.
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
    // Without a path nothing is saved, yet values and the list of writes work as usual.
    SettingsStore store;
    store.setInteger("PomelixCurrentLevel", 5);
    EXPECT_EQ(store.getInteger("PomelixCurrentLevel", 0), 5);
    EXPECT_EQ(store.writes().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(SettingsStoreTest, KeysWithBlanksOrControlCharactersAreRefused) {
    SettingsStore store(file());
    // The explicit length 4 keeps the NUL inside the key, where a plain literal would stop before
    // it. The last key ends in two bytes above the ASCII range, so letters outside ASCII are
    // refused as well.
    for (const auto& key : std::vector<std::string>{"", "two words", "line\nbreak", "tab\t",
                                                    std::string("nul\0", 4), "caf\xc3\xa9"}) {
        store.setInteger(key, 1);
        EXPECT_NE(onlyLogLine().find("refused key"), std::string::npos);
    }
    // A refused key leaves no trace in the values, the writes or the folder: without an accepted
    // write the file is not even created.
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
    // The cut line would read as 9, so getting 120 shows that the temporary is not consulted.
    SettingsStore reopened(file());
    EXPECT_EQ(reopened.getInteger("PomelixScore001", 0), 120);
    reopened.setInteger("PomelixScore002", 80);
    EXPECT_EQ(SettingsStore(file()).values().size(), 2u);
    // A leftover regular file is replaced without a log line, unlike the folder, FIFO or link in
    // AStaleTemporaryOfAnyKindIsReplacedAndSavingGoesOn.
    EXPECT_TRUE(takeLogLines().empty());
}

TEST_F(SettingsStoreTest, DamagedFilesWithoutAPreviousStoreReadAsEmptyAndAreKeptAside) {
    // The damaged texts are cut from a well-formed one, so each differs from a good file only by
    // its own damage.
    const auto intact = formatSettingsText({{"PomelixScore001", 120}, {"PomelixSound", 0}});
    const std::string damaged[] = {
        intact.substr(0, intact.size() / 2), // cut short inside a line: "PomelixScore001 1" must not pass
        intact.substr(0, intact.find("end")),
        [&] {
            // 120 becomes 920: the line is still well formed and just as long, so its shape does
            // not give the change away.
            auto text = intact;
            text[text.find("120")] = '9';
            return text;
        }(),
        "garbage",
        "",
    };
    int round = 0;
    for (const auto& text : damaged) {
        SCOPED_TRACE(round);
        // A fresh folder each round also removes any ".previous" store, which would otherwise
        // supply values and change the log line.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        write(file(), text);
        SettingsStore store(file());
        EXPECT_TRUE(store.values().empty());
        const auto line = onlyLogLine();
        EXPECT_NE(line.find(file().string() + ": corrupt settings file"), std::string::npos) << line;
        EXPECT_NE(line.find("no previous store"), std::string::npos) << line;
        // Loading leaves the damaged file where it is; this first write moves it to ".corrupt"
        // before the new file takes its name.
        store.setInteger("PomelixCurrentLevel", 4);
        EXPECT_EQ(contents(file().string() + ".corrupt"), text) << "the damaged file is preserved as it was";
        EXPECT_EQ(SettingsStore(file()).getInteger("PomelixCurrentLevel", 0), 4);
        ++round;
    }
}

// Each write keeps the store as it was before it: a current file damaged in any way (one changed value,
// cut short, grown past any store's size, unreadable) gives back everything but the last write, with one
// line, and the damaged file is kept aside once the next write comes.
TEST_F(SettingsStoreTest, ADamagedFileFallsBackToThePreviousStoreLosingTheLastWriteAtMost) {
    const std::function<void(const std::filesystem::path&)> damages[] = {
        [](const std::filesystem::path& path) {
            // Finds the 3 of the last write, stepping over the blank before it, and makes it a 4.
            // The line stays well formed, so the checksum has to catch it.
            auto text = contents(path);
            text[text.find(" 3\n") + 1] = '4';
            write(path, text);
        },
        [](const std::filesystem::path& path) { std::filesystem::resize_file(path, 20); },
        [](const std::filesystem::path& path) { std::filesystem::resize_file(path, kMaxStoreFileBytes + 1); },
        [](const std::filesystem::path& path) {
            // The bytes stay intact here; only reading them is denied.
            std::filesystem::permissions(path, std::filesystem::perms::none);
        },
    };
    // Matched to the damages by index. The third text holds the limit plus one, 1048577 bytes, so
    // a file of 1048576 bytes is the largest a store will read; changing kMaxStoreFileBytes means
    // changing this text too.
    const char* const faults[] = {"corrupt settings file (checksum", "corrupt settings file (no end line",
                                  "unreadable settings file (1048577 bytes", "unreadable settings file ("};
    for (size_t i = 0; i < std::size(damages); ++i) {
        SCOPED_TRACE(faults[i]);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        {
            // Three writes leave two generations: the current file has 3 for PomelixXing001Old,
            // and the previous one has the state after the second write, 2 and 0.
            SettingsStore store(file());
            store.setInteger("PomelixXing001Old", 2);
            store.setInteger("PomelixXing002Old", 0);
            store.setInteger("PomelixXing001Old", 3); // the last write
        }
        damages[i](file());
        // Root can read a file without any permission bits, so the fourth damage would do nothing
        // and its round is skipped.
        const bool permissionsIgnored = i == 3 && ::access(file().c_str(), R_OK) == 0; // running as root
        if (permissionsIgnored) continue;
        {
            SettingsStore store(file());
            EXPECT_EQ(store.values(),
                      (std::map<std::string, int>{{"PomelixXing001Old", 2}, {"PomelixXing002Old", 0}}));
            // A single line must name both the fault and the store used instead, since onlyLogLine
            // fails on two.
            const auto line = onlyLogLine();
            EXPECT_NE(line.find(faults[i]), std::string::npos) << line;
            EXPECT_NE(line.find("using the previous store " + file().string() + ".previous"),
                      std::string::npos)
                << line;
            // Saves the two values taken from the previous store plus this one, hence three after
            // reopening, and the fallback is not needed again.
            store.setInteger("PomelixXing003Old", 0);
        }
        EXPECT_TRUE(std::filesystem::exists(file().string() + ".corrupt"));
        SettingsStore reopened(file());
        EXPECT_EQ(reopened.values().size(), 3u);
        EXPECT_TRUE(takeLogLines().empty());
    }
}

// A path that is no regular file is never read, moved or written: one line, and the game plays from
// memory; a FIFO or a device neither hangs the start nor is read without end.
TEST_F(SettingsStoreTest, APathThatIsNoRegularFileIsRefusedAndTheStoreLivesInMemory) {
    std::filesystem::create_directories(folder_ / "a-folder");
    // Opening a FIFO for reading normally blocks until a writer comes, so a store that simply
    // opened the path would stop the test here.
    ASSERT_EQ(::mkfifo((folder_ / "a-fifo").c_str(), 0644), 0);
    // The links are judged by what they point to. Reading /dev/zero never reaches an end, and
    // /dev/null would pass for an empty file and swallow each save.
    std::filesystem::create_symlink("/dev/zero", folder_ / "to-dev-zero");
    std::filesystem::create_symlink("/dev/null", folder_ / "to-dev-null");
    const std::pair<const char*, const char*> cases[] = {{"a-folder", "a folder"},
                                                         {"a-fifo", "a FIFO"},
                                                         {"to-dev-zero", "a device"},
                                                         {"to-dev-null", "a device"}};
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        const auto path = folder_ / name;
        SettingsStore store(path);
        const auto line = onlyLogLine();
        // The whole line is compared, so the wording and the kind of the path are both fixed by
        // this test.
        EXPECT_EQ(line, path.string() + ": the settings cannot be kept there (" + kind +
                            "); this run keeps them in memory only");
        store.setInteger("PomelixCurrentLevel", 2);
        EXPECT_EQ(store.getInteger("PomelixCurrentLevel", 0), 2);
        // The refusal is told once, at the start; later writes do not repeat it.
        EXPECT_TRUE(takeLogLines().empty());
    }
    // The listing would show a temporary, a ".previous" or a ".corrupt" beside the refused paths.
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"a-folder", "a-fifo", "to-dev-zero", "to-dev-null"}))
        << "nothing moved aside, nothing written beside";
    EXPECT_TRUE(std::filesystem::is_empty(folder_ / "a-folder"));
}

// A crash leaves a temporary behind, and damage can leave a folder, a link or a FIFO under its name: each
// is replaced at the next write, which then saves.
TEST_F(SettingsStoreTest, AStaleTemporaryOfAnyKindIsReplacedAndSavingGoesOn) {
    // Each leftover defeats a plain overwrite in its own way: a folder that is not empty, a FIFO
    // that can block whoever opens it, and a link that would lead the write into another file.
    const std::function<void(const std::filesystem::path&)> leftovers[] = {
        [](const std::filesystem::path& tmp) { std::filesystem::create_directories(tmp / "inside"); },
        [](const std::filesystem::path& tmp) { ASSERT_EQ(::mkfifo(tmp.c_str(), 0644), 0); },
        [this](const std::filesystem::path& tmp) {
            write(folder_ / "elsewhere", "keep me");
            std::filesystem::create_symlink(folder_ / "elsewhere", tmp);
        },
    };
    for (const auto& leave : leftovers) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        leave(temporaryPathFor(file()));
        SettingsStore store(file());
        store.setInteger("k", 1);
        // Exactly one line for loading and the first write together; the second write finds the
        // name free and stays silent.
        EXPECT_NE(onlyLogLine().find("removed a stale temporary"), std::string::npos);
        store.setInteger("k", 2);
        EXPECT_TRUE(takeLogLines().empty());
        EXPECT_EQ(SettingsStore(file()).getInteger("k", 0), 2);
        EXPECT_FALSE(std::filesystem::exists(temporaryPathFor(file())));
        // Only the round with the link creates this file.
        if (std::filesystem::exists(folder_ / "elsewhere")) {
            EXPECT_EQ(contents(folder_ / "elsewhere"), "keep me") << "a link's target is never written";
        }
    }
}

// Copies of bad files never stop saving: the newest few are kept, the oldest removed first, and a name
// that is not a regular file is left alone.
TEST_F(SettingsStoreTest, ManyKeptAsideCopiesGiveWayOldestFirst) {
    // The first copy carries no number and the next ones count from 2, so copy 1 is plain
    // ".corrupt" and copy 100 is ".corrupt-100".
    write(file().string() + ".corrupt", "copy 1");
    for (int n = 2; n <= 100; ++n)
        write(file().string() + ".corrupt-" + std::to_string(n), "copy " + std::to_string(n));
    // A folder occupies the next name, so the new copy has to go on to 102.
    std::filesystem::create_directories(file().string() + ".corrupt-101");
    write(file(), "bad");
    SettingsStore store(file());
    // Discards the line about the bad file, so the check after the write covers only the moving
    // aside and the clearing out.
    takeLogLines();
    store.setInteger("k", 1);
    EXPECT_TRUE(takeLogLines().empty());
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        left.insert(entry.path().filename().string());
    // Three regular copies remain, 99, 100 and 102, and the folder at 101 does not count as one.
    // Age cannot be judged by comparing names as text, where "corrupt-100" comes before
    // "corrupt-99". The bad file became a copy and not a ".previous" store, so none is listed.
    EXPECT_EQ(left,
              (std::set<std::string>{"settings.txt", "settings.txt.corrupt-99", "settings.txt.corrupt-100",
                                     "settings.txt.corrupt-101", "settings.txt.corrupt-102"}));
    EXPECT_EQ(contents(file().string() + ".corrupt-102"), "bad");
    EXPECT_EQ(SettingsStore(file()).getInteger("k", 0), 1);
}

TEST_F(SettingsStoreTest, AnEarlierCorruptCopyIsNotOverwritten) {
    // The plain name is taken, so the second damaged file must become ".corrupt-2".
    write(file().string() + ".corrupt", "first");
    write(file(), "second");
    SettingsStore store(file());
    store.setInteger("k", 1);
    EXPECT_EQ(contents(file().string() + ".corrupt"), "first");
    EXPECT_EQ(contents(file().string() + ".corrupt-2"), "second");
    // By now settings.txt is the good file from the first write, so there is nothing to move
    // aside.
    store.setInteger("k", 2);
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".corrupt-3")) << "kept aside once only";
    EXPECT_EQ(SettingsStore(file()).getInteger("k", 0), 2);
}

TEST_F(SettingsStoreTest, AFailedSaveKeepsTheValueInMemoryAndSaysSo) {
    // The store does not create the missing folder, so the save fails. Loading from there is
    // silent, as the one line expected below belongs to the save.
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
    // The hook opens a second store on the same path while setInteger is still running, so the new
    // file must already be complete. The default of -1 would show up in the list if the key were
    // missing.
    store.setSavedHook([&] { seen.push_back(SettingsStore(file()).getInteger("k", -1)); });
    store.setInteger("k", 1);
    // A refused key saves nothing, so the hook does not run and 1 is followed directly by 2.
    store.setInteger("bad key", 5);
    store.setInteger("k", 2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace px
