// Base64 decoding of the data embedded in plist and tile-map files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace px {

// Standard alphabet with '=' padding; blanks and line breaks anywhere are skipped. Anything else, or a
// length that is not a whole number of groups, gives nullopt.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

} // namespace px
