// Reading one file of the settings store: regular files only, and no larger than any store can grow.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace px {

// Every key the game can write, for all its levels, comes to about 30 KB; a file far beyond this is no
// store of ours, and reading it whole would only cost the start its time and memory.
inline constexpr size_t kMaxStoreFileBytes = size_t{1} << 20;

struct StoreFileRead {
    enum Kind {
        Absent,     // nothing at the path
        Read,       // `bytes` hold the whole file
        Refused,    // not a regular file (a folder, FIFO, device, socket) or not reachable: never opened
        Unreadable, // a regular file that cannot be read whole (too large, no permission, read error)
    };
    Kind kind = Absent;
    std::string bytes;
    std::string reason; // for Refused and Unreadable
};

// Never blocks (a FIFO is refused before it is opened, and opened without waiting if swapped in).
StoreFileRead readStoreFile(const std::filesystem::path& path);

} // namespace px
