// Reading one file of the settings store: regular files only, and no larger than any store can grow.
#include "platform/storage/store_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace px {
namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

StoreFileRead refused(std::string reason) {
    return {StoreFileRead::Refused, {}, std::move(reason)};
}
StoreFileRead unreadable(std::string reason) {
    return {StoreFileRead::Unreadable, {}, std::move(reason)};
}

std::string tooLarge(size_t bytes) {
    return std::to_string(bytes) + " bytes or more, above the " + std::to_string(kMaxStoreFileBytes) +
           " a store can hold";
}

} // namespace

StoreFileRead readStoreFile(const std::filesystem::path& path) {
    struct stat info {};
    // Looked at before it is opened: opening a device or a FIFO can block or act.
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return {};
        return refused(std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) return refused(kindOf(info.st_mode));
    if (size_t(info.st_size) > kMaxStoreFileBytes) return unreadable(tooLarge(size_t(info.st_size)));

    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? StoreFileRead{} : unreadable(std::strerror(errno));
    StoreFileRead result{StoreFileRead::Read, {}, {}};
    // Checked again on what was opened, in case something else took the name in between.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refused(kindOf(info.st_mode));
    }
    // One byte beyond the limit tells a file that grew past it.
    std::string bytes(kMaxStoreFileBytes + 1, '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result = unreadable(std::strerror(errno));
            break;
        }
        if (got == 0) break;
        filled += size_t(got);
    }
    ::close(fd);
    if (result.kind != StoreFileRead::Read) return result;
    if (filled > kMaxStoreFileBytes) return unreadable(tooLarge(filled));
    bytes.resize(filled);
    result.bytes = std::move(bytes);
    return result;
}

} // namespace px
