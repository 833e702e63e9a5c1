// Replacing a file so that a crash leaves either the old contents or the new, never a mix.
#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/log.h"

namespace px {
namespace {

// Writes the new bytes to a temporary file, syncs it, renames it over the target and then syncs
// the folder, in that order, so the target's name does not come to point at half-written data. A
// failing step returns false with a reason.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // write may take only part: after 100 of 250 bytes the loop goes on with the other 150.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename is durable only once the folder's entry is on the disk too.
bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// A crash leaves a temporary file behind, which the next write simply truncates. Anything else under
// that name (a folder, a link, a FIFO) is debris that would stop every save: it goes, with one line.
bool clearStaleTemporary(const std::filesystem::path& temporary, std::string& reason) {
    std::error_code error;
    const auto type = std::filesystem::symlink_status(temporary, error).type();
    if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::regular)
        return true;
    std::filesystem::remove_all(temporary, error);
    if (error) {
        reason = "cannot remove the stale " + temporary.string() + ": " + error.message();
        return false;
    }
    log("%s: removed a stale temporary that was not a file", temporary.c_str());
    return true;
}

} // namespace

// Kept in the target's own folder, since rename cannot move a file across filesystems.
std::filesystem::path temporaryPathFor(const std::filesystem::path& path) {
    return path.string() + ".tmp";
}

bool replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& reason) {
    const auto temporary = temporaryPathFor(path);
    if (!clearStaleTemporary(temporary, reason)) return false;
    // Never through a link, and never waiting on whatever else could take the name meanwhile.
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        reason = std::string("cannot create ") + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        if (written) error = errno;
        reason = std::string("cannot write ") + temporary.string() + ": " + std::strerror(error);
        ::unlink(temporary.c_str());
        return false;
    }
    if (!syncFolder(path.parent_path())) {
        reason = std::string("cannot flush the folder of ") + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace px
