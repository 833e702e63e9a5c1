// Base64 decoding of the data embedded in plist and tile-map files.
#include "platform/formats/base64.h"

namespace px {
namespace {

// Each character gives six bits, shifted into a group that becomes three bytes at every fourth
// character; what remains at the end of the text gives one or two bytes more. A fault anywhere
// yields nullopt, not the bytes decoded so far.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int filled = 0;
    int padding = 0;
    for (char c : text) {
        if (isBlank(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = sextet(c);
        // Data after padding is refused, so two padded texts joined together do not decode.
        if (value < 0 || padding > 0) return std::nullopt;
        group = group << 6 | static_cast<uint32_t>(value);
        if (++filled == 4) {
            bytes.push_back(static_cast<uint8_t>(group >> 16));
            bytes.push_back(static_cast<uint8_t>(group >> 8));
            bytes.push_back(static_cast<uint8_t>(group));
            group = 0;
            filled = 0;
        }
    }
    // A final group of 2 or 3 characters carries 1 or 2 bytes; its padding, when written, must complete it.
    if (filled == 1 || (padding > 0 && filled + padding != 4) || padding > 2) return std::nullopt;
    // Two characters hold 12 bits, of which the low four are filler: "TQ" is 19 and 16, so the
    // group is 1232, and 1232 >> 4 is 77, 'M'.
    if (filled == 2) bytes.push_back(static_cast<uint8_t>(group >> 4));
    if (filled == 3) {
        bytes.push_back(static_cast<uint8_t>(group >> 10));
        bytes.push_back(static_cast<uint8_t>(group >> 2));
    }
    return bytes;
}

} // namespace px
