// Strict conversion of numbers written as text: the whole text must be the number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace px {

// Leading and trailing blanks are allowed; anything else, or a value outside the type, gives nullopt.
std::optional<int64_t> parseInteger(std::string_view text);
std::optional<int> parseInt(std::string_view text);
std::optional<uint32_t> parseUnsigned32(std::string_view text);
// Finite values only (no inf or nan), within the range of float.
std::optional<double> parseReal(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

// Converts a finite double to float or int when it fits the type (int truncates toward zero).
std::optional<float> toFloat(double value);
std::optional<int> toInt(double value);

// The fewest significant digits that read back as the same float ("0.5", "0.33333334", "1e+10").
std::string formatShortest(float value);

std::string_view trimBlanks(std::string_view text);

} // namespace px
