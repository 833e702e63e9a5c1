// Reading and writing WIDTHxHEIGHT.
#include "launch/frame_size.h"

#include <charconv>
#include <cmath>

namespace launch {
namespace {

// Converts between a frame size and its text: the text is cut at the first x and both parts go
// through one strict integer reader, so a single bad side rejects the whole size.
std::optional<int> side(std::string_view text) {
    int value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check turns down "1920x2",
    // the rest of "1080x1920x2". An empty side fails through `fault`.
    if (fault != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxFrameSide)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<px::Size> parseFrameSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = side(text.substr(0, x));
    const auto height = side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return px::Size{float(*width), float(*height)};
}

std::string frameSizeText(px::Size size) {
    return std::to_string(std::lround(size.width)) + "x" + std::to_string(std::lround(size.height));
}

} // namespace launch
