// IDBFS mounting and syncing; the browser answers asynchronously, through the exported call-backs below.
#include "platform/web/browser_storage.h"

#include <emscripten.h>

#include "platform/core/log.h"

namespace px::web {
namespace {

std::function<void(const std::string&)> opened;
std::string mountedFolder;
bool writing = false;
bool writeAgain = false;

void startWrite() {
    writing = true;
    writeAgain = false;
    EM_ASM(
        {
            FS.syncfs(false, function(error) {
                Module.ccall('pomelix_web_folder_written', null, ['string'], [error ? String(error) : '']);
            });
        });
}

} // namespace

void openBrowserFolder(const std::string& folder, std::function<void(const std::string& reason)> done) {
    opened = std::move(done);
    mountedFolder = folder;
    EM_ASM(
        {
            const folder = UTF8ToString($0);
            const answer = function(reason) { Module.ccall('pomelix_web_folder_opened', null, ['string'], [reason]); };
            try {
                FS.mkdir(folder);
                FS.mount(IDBFS, {}, folder);
                FS.syncfs(true, function(error) { answer(error ? String(error) : ''); });
            } catch (error) {
                answer(String(error));
            }
        },
        folder.c_str());
}

void keepBrowserFolder() {
    if (mountedFolder.empty()) return;
    if (writing) {
        writeAgain = true;
        return;
    }
    startWrite();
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
    if (px::web::writeAgain) px::web::startWrite();
}

} // extern "C"
