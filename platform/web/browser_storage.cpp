// IDBFS mounting and syncing; the browser answers asynchronously, through the exported call-backs below.
#include "platform/web/browser_storage.h"

#include <utility>
#include <vector>

#include <emscripten.h>

#include "platform/core/log.h"

namespace px::web {
namespace {

std::function<void(const std::string&)> opened;
// Empty while no folder is open or after the browser refused storage; keepBrowserFolder() then
// does nothing.
std::string mountedFolder;
bool writing = false;
bool writeAgain = false;
std::vector<std::function<void()>> afterWrites;

// clang-format off
EM_JS(void, pomelix_open_idbfs, (const char* path), {
    const folder = UTF8ToString(path);
    const answer = function(reason) { Module.cwrap("pomelix_web_folder_opened", null, ["string"])(reason); };
    // Without IndexedDB emscripten's IDBFS stops the whole program instead of reporting.
    if (typeof indexedDB === "undefined" || !indexedDB) {
        answer("no IndexedDB");
        return;
    }
    try {
        FS.mkdir(folder);
        FS.mount(IDBFS, {}, folder);
        // Passing true loads from IndexedDB into the mounted folder; the false in
        // pomelix_write_idbfs() copies the other way.
        FS.syncfs(true, function(error) { answer(error ? String(error) : ""); });
    } catch (error) {
        answer(String(error));
    }
});

EM_JS(void, pomelix_write_idbfs, (), {
    FS.syncfs(false, function(error) {
        Module.cwrap("pomelix_web_folder_written", null, ["string"])(error ? String(error) : "");
    });
});
// clang-format on

void startWrite() {
    writing = true;
    writeAgain = false;
    pomelix_write_idbfs();
}

} // namespace

void openBrowserFolder(const std::string& folder, std::function<void(const std::string& reason)> done) {
    opened = std::move(done);
    mountedFolder = folder;
    // Has to come last: without IndexedDB, or when the mount throws, the answer arrives before
    // this call returns and uses both values set above.
    pomelix_open_idbfs(folder.c_str());
}

void keepBrowserFolder() {
    if (mountedFolder.empty()) return;
    if (writing) {
        // A flag is enough: three saves during one write lead to one more write, which takes in
        // them all.
        writeAgain = true;
        return;
    }
    startWrite();
}

void whenBrowserFolderKept(std::function<void()> done) {
    if (!writing) {
        done();
        return;
    }
    afterWrites.push_back(std::move(done));
}

} // namespace px::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void pomelix_web_folder_opened(const char* reason) {
    if (*reason) px::web::mountedFolder.clear();
    if (auto done = std::move(px::web::opened)) done(reason);
}

EMSCRIPTEN_KEEPALIVE void pomelix_web_folder_written(const char* reason) {
    px::web::writing = false;
    if (*reason) px::log("settings: the browser did not keep the saved progress (%s)", reason);
    // Waiters stay queued until a write ends with no further one asked for; a failed write
    // releases them too.
    if (px::web::writeAgain) {
        px::web::startWrite();
        return;
    }
    // The list is emptied first, so a call-back that queues another does not change the vector
    // being walked.
    for (auto& done : std::exchange(px::web::afterWrites, {}))
        done();
}

} // extern "C"
