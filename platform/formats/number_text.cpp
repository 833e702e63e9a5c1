// Strict conversion of numbers written as text: the whole text must be the number.
#include "platform/formats/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include <fast_float/fast_float.h>

namespace px {
namespace {

// Turns text into numbers and back, and accepts no partial match. The integer parsers are thin
// wrappers over parseWhole, which trims, converts and then requires that the conversion stopped
// exactly at the end of the text. Real numbers take one more step that refuses infinities and nan,
// and floats are read as doubles first and then narrowed by toFloat. Failure comes back as
// nullopt.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

template <class T> std::optional<T> parseWhole(std::string_view text) {
    text = trimBlanks(text);
    // from_chars refuses a leading '+', which exporters sometimes write.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    // Not every standard library converts floating point text; fast_float does, the same way everywhere.
    const auto [ptr, error] = [&] {
        if constexpr (std::is_floating_point_v<T>) {
            const auto result = fast_float::from_chars(text.data(), end, value);
            return std::pair{result.ptr, result.ec};
        } else {
            const auto result = std::from_chars(text.data(), end, value);
            return std::pair{result.ptr, result.ec};
        }
    }();
    // "12px" converts 12 and stops at 'p', so ptr != end refuses it; a number too large for T sets
    // error instead.
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<int64_t> parseInteger(std::string_view text) {
    return parseWhole<int64_t>(text);
}
std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}
std::optional<uint32_t> parseUnsigned32(std::string_view text) {
    return parseWhole<uint32_t>(text);
}

std::optional<double> parseReal(std::string_view text) {
    auto value = parseWhole<double>(text);
    // fast_float reads "inf" and "nan" as numbers, so they have to be refused here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<float> parseFloat(std::string_view text) {
    auto value = parseReal(text);
    return value ? toFloat(*value) : std::nullopt;
}

std::string formatShortest(float value) {
    char buffer[32];
    // Tries 1, 2, 3... digits until the text reads back equal: 0.5 stops at one digit, a third
    // needs eight. A nan equals nothing, so the limit of max_digits10 is what ends the loop for
    // it.
    for (int digits = 1;; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, double(value));
        if (digits >= std::numeric_limits<float>::max_digits10 || std::strtof(buffer, nullptr) == value)
            return buffer;
    }
}

std::optional<float> toFloat(double value) {
    // Casting a double beyond the range of float is undefined, so the range is tested first.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<int> toInt(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // Truncating before the comparison lets 2147483647.9 through as 2147483647.
    const double truncated = std::trunc(value);
    if (truncated < std::numeric_limits<int>::min() || truncated > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(truncated);
}

} // namespace px
