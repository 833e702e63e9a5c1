// The text form of the settings file: parsing and writing it, and which keys it can hold.
#include "platform/storage/settings_text.h"

#include <zlib.h>

#include <cstdio>

#include "platform/formats/number_text.h"

namespace px {
namespace {

// Turns the map into checksummed text and back, refusing the text as a whole at the first fault.
// Parsing checks the header, then finds the end line and compares the checksum, and only then
// splits the body into lines. Those early checks also guarantee the offsets and newlines that the
// later steps rely on without testing again.
constexpr std::string_view kHeader = "pomelix-settings 1\n";
constexpr std::string_view kEnd = "end ";

uint32_t checksum(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // The settings file stays far below 4 GB, so one call covers it.
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    return static_cast<uint32_t>(crc);
}

std::string hex8(uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

} // namespace

bool isValidSettingsKey(std::string_view key) {
    if (key.empty()) return false;
    // Bytes above 127 fail whether char is signed or not: they are either negative or greater than
    // '~'.
    for (char c : key)
        if (c <= ' ' || c > '~') return false;
    return true;
}

std::optional<std::map<std::string, int>> parseSettingsText(std::string_view text, std::string& fault) {
    if (!text.starts_with(kHeader)) {
        fault = "no settings header";
        return std::nullopt;
    }
    // The last match is taken because a key may end in "end": the line "friend 3" also contains
    // "end ". The newline test then makes sure the match starts a line.
    const auto endLine = text.rfind(kEnd);
    if (endLine == std::string_view::npos || endLine < kHeader.size() || text[endLine - 1] != '\n' ||
        !text.ends_with('\n')) {
        fault = "no end line (the file is cut short)";
        return std::nullopt;
    }
    const auto body = text.substr(0, endLine);
    // The final newline was checked above and is not part of the match, so the length cannot go
    // below zero.
    const auto written = text.substr(endLine + kEnd.size(), text.size() - endLine - kEnd.size() - 1);
    if (written != hex8(checksum(body))) {
        fault = "checksum mismatch";
        return std::nullopt;
    }
    std::map<std::string, int> values;
    auto lines = body.substr(kHeader.size());
    for (int number = 2; !lines.empty(); ++number) {
        // Always found, since the body ends in a newline.
        const auto newline = lines.find('\n');
        const auto line = lines.substr(0, newline);
        lines.remove_prefix(newline + 1);
        const auto space = line.find(' ');
        const auto key = line.substr(0, space);
        auto value = space == std::string_view::npos ? std::nullopt : parseInt(line.substr(space + 1));
        // Beyond bad keys and numbers, this refuses extra blanks around the value and, through
        // emplace, a key that appears twice.
        if (!isValidSettingsKey(key) || !value ||
            line.substr(space + 1) != trimBlanks(line.substr(space + 1)) ||
            !values.emplace(std::string(key), *value).second) {
            fault = "malformed line " + std::to_string(number);
            return std::nullopt;
        }
    }
    return values;
}

std::string formatSettingsText(const std::map<std::string, int>& values) {
    std::string text(kHeader);
    for (const auto& [key, value] : values)
        text += key + " " + std::to_string(value) + "\n";
    return text + std::string(kEnd) + hex8(checksum(text)) + "\n";
}

} // namespace px
