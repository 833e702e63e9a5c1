// A folder kept in the browser's IndexedDB (emscripten's IDBFS), read in at start and written after saves.
#pragma once

#include <functional>
#include <string>

namespace px::web {

// Mounts the folder and fills it with what the browser kept. `done` runs once, later, with an empty
// reason when the folder is ready, or with the browser's reason when it refuses storage (private mode,
// storage turned off); the folder is then memory only.
void openBrowserFolder(const std::string& folder, std::function<void(const std::string& reason)> done);

// Writes the folder's changes to the browser in one IndexedDB transaction, so the browser keeps the old
// state or the new one. A save made while a write is under way is written by a second one after it.
void keepBrowserFolder();

// Runs `done` once every save made so far is written (at once when none is under way).
void whenBrowserFolderKept(std::function<void()> done);

} // namespace px::web
