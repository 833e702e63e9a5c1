// The key-value settings store of integers, persisted at every write.
#include "platform/storage/settings_store.h"

#include "platform/core/bounded_record.h"
#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/bad_file_copies.h"
#include "platform/storage/settings_text.h"
#include "platform/storage/store_file.h"

namespace px {
namespace {

// The values of a store file, or nullopt with why not in `fault`.
std::optional<std::map<std::string, int>> readValues(const StoreFileRead& file, std::string& fault) {
    if (file.kind != StoreFileRead::Read) {
        fault = file.kind == StoreFileRead::Absent ? "there is none" : file.reason;
        return std::nullopt;
    }
    return parseSettingsText(file.bytes, fault);
}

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
    // Memory and the record take the value before the save, so getInteger answers with it even
    // when the save below fails.
    values_[key] = value;
    appendToRecord(writes_, SettingsWrite{key, value});
    save();
}

std::filesystem::path SettingsStore::previousFile() const {
    // Appends to the whole name instead of replacing its extension: "a.txt" gives
    // "a.txt.previous". Needs file_ to be set.
    return file_->string() + ".previous";
}

void SettingsStore::load() {
    const StoreFileRead current = readStoreFile(*file_);
    if (current.kind == StoreFileRead::Absent) return;
    if (current.kind == StoreFileRead::Refused) {
        // Not ours to read, move or replace: a wrong --settings must not cost the player a folder.
        log("%s: the settings cannot be kept there (%s); this run keeps them in memory only",
            file_->string().c_str(), current.reason.c_str());
        // An empty file_ makes every later save() return at once.
        file_.reset();
        return;
    }
    std::string fault;
    if (auto values = readValues(current, fault)) {
        values_ = std::move(*values);
        fileText_ = current.bytes;
        return;
    }
    // Queued ahead of loadPrevious(), which may add the previous store behind it;
    // setBadFilesAside() works from the back, so that one is moved first.
    badFiles_.push_back(*file_);
    loadPrevious(std::string(current.kind == StoreFileRead::Read ? "corrupt" : "unreadable") +
                 " settings file (" + fault + ")");
}

void SettingsStore::loadPrevious(const std::string& fault) {
    const StoreFileRead previous = readStoreFile(previousFile());
    std::string previousFault;
    if (auto values = readValues(previous, previousFault)) {
        values_ = std::move(*values);
        // fileText_ stays empty here, so the next save skips the previous-store step and this good
        // copy survives while the main file is replaced.
        previousText_ = previous.bytes;
        log("%s: %s; using the previous store %s, the bad file is kept aside at the next write",
            file_->string().c_str(), fault.c_str(), previousFile().string().c_str());
        return;
    }
    // An absent or refused previous store is not queued: keepBadFileAside() fails on anything but
    // a regular file, and that would stop every save.
    if (previous.kind == StoreFileRead::Read || previous.kind == StoreFileRead::Unreadable)
        badFiles_.push_back(previousFile());
    log("%s: %s, and no previous store to use (%s); starting empty, the bad file is kept aside at the "
        "next write",
        file_->string().c_str(), fault.c_str(), previousFault.c_str());
}

bool SettingsStore::setBadFilesAside() {
    while (!badFiles_.empty()) {
        std::string reason;
        if (!keepBadFileAside(badFiles_.back(), reason)) {
            log("%s: cannot keep the bad settings file aside (%s); not saving",
                badFiles_.back().string().c_str(), reason.c_str());
            return false;
        }
        // Dropped only once renamed, so a failure leaves the rest queued and the next save tries
        // again from the same file.
        badFiles_.pop_back();
    }
    return true;
}

void SettingsStore::save() {
    if (!file_) return;
    // Writing anyway would replace the bad file before a copy of it was kept.
    if (!setBadFilesAside()) return;
    const std::string text = formatSettingsText(values_);
    std::string reason;
    // The store as it stood before this write, so that a file damaged later costs this write at most.
    if (fileText_ && *fileText_ != text && fileText_ != previousText_) {
        // With the file at A, saving B puts A in the previous store, then B in the file; saving B
        // again leaves A there, since the text did not change.
        if (replaceFileAtomically(previousFile(), *fileText_, reason))
            previousText_ = fileText_;
        else
            log("%s: cannot keep the previous settings (%s)", file_->string().c_str(), reason.c_str());
    }
    if (!replaceFileAtomically(*file_, text, reason)) {
        log("%s: cannot save settings (%s)", file_->string().c_str(), reason.c_str());
        return;
    }
    // Updated only after the replace succeeded, so a text that failed to save never becomes the
    // previous store.
    fileText_ = text;
    if (savedHook_) savedHook_();
}

} // namespace px
