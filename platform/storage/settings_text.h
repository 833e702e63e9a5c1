// The text form of the settings file: parsing and writing it, and which keys it can hold.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace px {

// Printable ASCII without blanks, at least one character.
bool isValidSettingsKey(std::string_view key);

// The values of a whole, intact settings text; nullopt with the fault in `fault` otherwise (a file cut
// short lacks its end line, and a changed byte breaks the checksum).
std::optional<std::map<std::string, int>> parseSettingsText(std::string_view text, std::string& fault);
std::string formatSettingsText(const std::map<std::string, int>& values);

} // namespace px
