// The key-value settings store of integers, persisted at every write.
//
// File format (text, UTF-8/ASCII only):
//   pomelix-settings 1
//   <key> <value>          one line per key, sorted by key; key: printable ASCII without blanks
//   ...
//   end <crc32>            8 lowercase hex digits: the CRC-32 of every byte before this line
// A file without its end line or with a wrong checksum is corrupt. Writes go to "<file>.tmp", which is
// flushed and renamed over the file, and the folder is flushed, so a crash leaves the old or the new file.
// A corrupt or unreadable file is logged once, read as empty, and renamed to "<file>.corrupt" (or
// "<file>.corrupt-2", ...) before the next write replaces it.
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
    // Every accepted write since the store was made, in order.
    const std::vector<SettingsWrite>& writes() const { return writes_; }

  private:
    void load();
    bool keepUnreadableFileAside();
    void save();

    std::optional<std::filesystem::path> file_;
    std::map<std::string, int> values_;
    std::vector<SettingsWrite> writes_;
    bool unreadableFileOnDisk_ = false;
    std::function<void()> savedHook_;
};

} // namespace px
