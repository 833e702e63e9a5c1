// The key-value settings store of integers, persisted at every write.
#include "platform/storage/settings_store.h"

#include "platform/core/log.h"
#include "platform/formats/text_file.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/settings_text.h"

namespace px {
namespace {

// Holds the values in a map and writes the whole map out again for each accepted key. The
// constructor loads the file once; after that the map is the truth and the file is not read again.
// A failed load raises a flag that the next save acts on by moving the bad file out of the way,
// and that save gives up if it cannot. A store made without a path skips saving but still records
// values and writes.
constexpr int kMaxCorruptCopies = 100;

} // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

int SettingsStore::getInteger(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void SettingsStore::setInteger(const std::string& key, int value) {
    if (!isValidSettingsKey(key)) {
        log("settings: refused key \"%s\" (keys are printable ASCII without blanks)", key.c_str());
        return;
    }
    values_[key] = value;
    writes_.push_back({key, value});
    save();
}

void SettingsStore::load() {
    std::error_code error;
    // A clear "not there" is the normal first run. If the check itself fails, loading goes on, so
    // the trouble ends up flagged and logged.
    if (!std::filesystem::exists(*file_, error) && !error) return;
    std::string reason;
    auto text = loadFileBytes(*file_, reason);
    std::optional<std::map<std::string, int>> values;
    if (text) values = parseSettingsText(*text, reason);
    if (values) {
        values_ = std::move(*values);
        return;
    }
    unreadableFileOnDisk_ = true;
    log("%s: %s settings file (%s); starting empty, the file is kept aside at the next write",
        file_->string().c_str(), text ? "corrupt" : "unreadable", reason.c_str());
}

// The bad file may still hold values worth recovering by hand, so it is renamed, never overwritten.
bool SettingsStore::keepUnreadableFileAside() {
    for (int copy = 1; copy <= kMaxCorruptCopies; ++copy) {
        auto aside = file_->string() + ".corrupt";
        if (copy > 1) aside += "-" + std::to_string(copy);
        std::error_code error;
        // A name that cannot be checked counts as taken, because a rename may silently replace an
        // existing file.
        if (std::filesystem::exists(aside, error) || error) continue;
        std::filesystem::rename(*file_, aside, error);
        if (error) {
            log("%s: cannot keep the bad settings file aside (%s); not saving", file_->string().c_str(),
                error.message().c_str());
            return false;
        }
        // Lowered only after the rename succeeded, so a failed attempt is tried again at the next
        // save.
        unreadableFileOnDisk_ = false;
        return true;
    }
    log("%s: too many bad settings files kept aside; not saving", file_->string().c_str());
    return false;
}

void SettingsStore::save() {
    if (!file_) return;
    if (unreadableFileOnDisk_ && !keepUnreadableFileAside()) return;
    std::string reason;
    if (!replaceFileAtomically(*file_, formatSettingsText(values_), reason)) {
        log("%s: cannot save settings (%s)", file_->string().c_str(), reason.c_str());
        return;
    }
    if (savedHook_) savedHook_();
}

} // namespace px
