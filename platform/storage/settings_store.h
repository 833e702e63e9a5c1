// The key-value settings store of integers, persisted at every write.
//
// File format (text, UTF-8/ASCII only):
//   pomelix-settings 1
//   <key> <value>          one line per key, sorted by key; key: printable ASCII without blanks
//   ...
//   end <crc32>            8 lowercase hex digits: the CRC-32 of every byte before this line
// A file without its end line or with a wrong checksum is corrupt. Every write goes to "<file>.tmp",
// which is flushed and renamed over the file, and the folder is flushed, so a crash leaves the old or the
// new file. Before that, the store as it stood before the write is kept the same way as
// "<file>.previous": when the file cannot be read (corrupt, cut short, too large), the previous store is
// read instead, so a damaged file costs the last write at most. A bad file is renamed aside to
// "<file>.corrupt" (then "-2", "-3", ...) before the next write; the three newest such copies are kept.
// A path that is no regular file (a folder, a FIFO, a device) is never opened, moved or written: the store
// then lives in memory only. Every one of these cases is one log line.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace px {

struct SettingsWrite {
    std::string key;
    int value = 0;
    bool operator==(const SettingsWrite&) const = default;
};

class SettingsStore {
  public:
    // Memory only: nothing is read or written.
    SettingsStore() = default;
    // Loads the file when it exists; an absent file is an empty store.
    explicit SettingsStore(std::filesystem::path file);

    int getInteger(const std::string& key, int defaultValue) const;
    // Stores and persists at once. A key that is empty or holds blanks, control or non-ASCII characters
    // is refused with a log line; a failed save is logged and the value kept in memory.
    void setInteger(const std::string& key, int value);

    // Runs after every save that reached the file (the web build then copies the folder to the browser).
    void setSavedHook(std::function<void()> hook) { savedHook_ = std::move(hook); }

    const std::map<std::string, int>& values() const { return values_; }
    // The accepted writes since the store was made, in order (the latest kRecordKept at least).
    const std::vector<SettingsWrite>& writes() const { return writes_; }

  private:
    void load();
    // Reads the previous store in place of the current file, which cannot be read: `fault` says why.
    void loadPrevious(const std::string& fault);
    bool setBadFilesAside();
    void save();
    std::filesystem::path previousFile() const;

    std::optional<std::filesystem::path> file_;
    std::map<std::string, int> values_;
    std::vector<SettingsWrite> writes_;
    // The intact text the file holds now (as read or last saved), which the next save keeps as the
    // previous store; and what the previous store holds, when known.
    std::optional<std::string> fileText_;
    std::optional<std::string> previousText_;
    // Regular files found unreadable at the load, set aside before the next save.
    std::vector<std::filesystem::path> badFiles_;
    std::function<void()> savedHook_;
};

} // namespace px
