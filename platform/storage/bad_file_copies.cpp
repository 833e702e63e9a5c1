// Setting a bad store file aside as "<file>.corrupt", "<file>.corrupt-2", ..., keeping the newest few.
#include "platform/storage/bad_file_copies.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

namespace px {
namespace {

namespace fs = std::filesystem;

// Nine digits at most: more is no name this store gave, and the count cannot overflow.
constexpr size_t kMostDigits = 9;

// The number of a copy's name: 1 for "<base>", N for "<base>-N"; nullopt for any other name.
std::optional<long> copyNumber(const std::string& name, const std::string& base) {
    if (name == base) return 1;
    if (!name.starts_with(base + "-")) return std::nullopt;
    const std::string digits = name.substr(base.size() + 1);
    if (digits.empty() || digits.size() > kMostDigits || digits.front() == '0') return std::nullopt;
    long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

bool isRegular(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

} // namespace

bool keepBadFileAside(const fs::path& bad, std::string& reason) {
    if (!isRegular(bad)) {
        reason = "it is no longer a regular file";
        return false;
    }
    const fs::path folder = bad.parent_path().empty() ? fs::path(".") : bad.parent_path();
    const std::string base = bad.filename().string() + ".corrupt";
    long highest = 0;
    std::vector<std::pair<long, fs::path>> copies; // regular files only
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const auto number = copyNumber(entry->path().filename().string(), base);
        if (!number) continue;
        highest = std::max(highest, *number);
        if (isRegular(entry->path())) copies.emplace_back(*number, entry->path());
    }
    if (error) {
        reason = "cannot list " + folder.string() + ": " + error.message();
        return false;
    }
    const long next = highest + 1;
    const fs::path aside = folder / (next == 1 ? base : base + "-" + std::to_string(next));
    fs::rename(bad, aside, error);
    if (error) {
        reason = error.message();
        return false;
    }
    std::sort(copies.begin(), copies.end());
    const size_t keepOlder = kKeptBadCopies - 1;
    for (size_t i = 0; i + keepOlder < copies.size(); ++i)
        fs::remove(copies[i].second, error); // a copy that stays is only clutter
    return true;
}

} // namespace px
