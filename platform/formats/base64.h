// Base64 decoding of the data embedded in plist and tile-map files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace px {

// Standard alphabet; the final '=' padding may be left out, as some exporters do. Blanks and line breaks
// anywhere are skipped. Any other character, text after padding, or a lone final character gives nullopt.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

} // namespace px
