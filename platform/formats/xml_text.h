// Small pugixml helpers shared by the XML readers: loading with one message, element walking, text.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace px {

// Parses text into document and returns its root element, which must be named rootName. Raises a
// FormatFault naming the XML error (with its byte offset) or the unexpected root.
pugi::xml_node loadXmlRoot(pugi::xml_document& document, std::string_view text, const char* rootName);

// Element children only: comments and text between them are skipped.
pugi::xml_node firstElement(const pugi::xml_node& parent);
pugi::xml_node nextElement(const pugi::xml_node& sibling);

// All text and CDATA directly inside the element, joined.
std::string elementText(const pugi::xml_node& element);

// Number attributes: nullopt when absent; a FormatFault naming element, attribute and text when the
// text is not a number of that type.
std::optional<int> intAttribute(const pugi::xml_node& element, const char* name);
std::optional<uint32_t> unsignedAttribute(const pugi::xml_node& element, const char* name);
std::optional<float> floatAttribute(const pugi::xml_node& element, const char* name);

} // namespace px
