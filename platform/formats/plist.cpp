// Property lists (Apple's plist XML): a value tree with the lookups that exporters' habits call for.
#include "platform/formats/plist.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/formats/base64.h"
#include "platform/formats/format_fault.h"
#include "platform/formats/number_text.h"
#include "platform/formats/text_file.h"
#include "platform/formats/xml_text.h"

namespace px {
namespace {

// Deeper trees come only from hostile files; the bound keeps the recursion off the stack's end.
constexpr int kMaxDepth = 64;

// Declared ahead because convertDict and convert call each other for nested values.
PlistValue convert(const pugi::xml_node& element, int depth);

// Reads a <dict> as alternating <key> and value elements and takes two siblings per turn of the
// loop. Two keys in a row are a fault as well: the second is taken as the value of the first, and
// convert knows no <key> element.
PlistDict convertDict(const pugi::xml_node& element, int depth) {
    PlistDict dict;
    for (auto child = firstElement(element); child; child = nextElement(child)) {
        if (std::strcmp(child.name(), "key") != 0)
            fail(std::string("expected <key> in <dict>, found <") + child.name() + ">");
        auto value = nextElement(child);
        if (!value) fail("key \"" + elementText(child) + "\" has no value");
        // A value sits one level below its dictionary; the growing depth is what lets convert stop
        // the recursion.
        dict.set(elementText(child), convert(value, depth + 1));
        // Moves on to the value, so that the loop's nextElement lands on the following key.
        child = value;
    }
    return dict;
}

// Picks the stored type by element name and recurses for <dict> and <array>. The outermost value
// has depth 0, so depth 64 is still accepted and 65 is refused.
PlistValue convert(const pugi::xml_node& element, int depth) {
    if (depth > kMaxDepth) fail("values nested deeper than " + std::to_string(kMaxDepth) + " levels");
    // As a string_view the comparisons below test the characters, not the pointers.
    const std::string_view name = element.name();
    if (name == "dict") return convertDict(element, depth);
    if (name == "array") {
        PlistArray array;
        for (auto child = firstElement(element); child; child = nextElement(child))
            array.push_back(convert(child, depth + 1));
        return array;
    }
    if (name == "string") return elementText(element);
    if (name == "true") return true;
    if (name == "false") return false;
    if (name == "integer") {
        // The whole text must be an integer: "12.5" in an <integer> is a fault and is not
        // truncated.
        auto value = parseInteger(elementText(element));
        if (!value) fail("malformed <integer> \"" + elementText(element) + "\"");
        return *value;
    }
    if (name == "real") {
        auto value = parseReal(elementText(element));
        if (!value) fail("malformed <real> \"" + elementText(element) + "\"");
        return *value;
    }
    if (name == "data") {
        auto bytes = decodeBase64(elementText(element));
        if (!bytes) fail("malformed base64 in <data>");
        return std::move(*bytes);
    }
    // A type of its own keeps a date apart from a string, so string() gives nullptr for it.
    if (name == "date") return PlistDate{elementText(element)};
    fail("unknown plist element <" + std::string(name) + ">");
}

// "{a,b}" at the front of text: the two numbers, text advanced past the closing brace.
std::optional<std::pair<float, float>> takePair(std::string_view& text) {
    // text is the caller's view. On failure it has been trimmed but nothing else was consumed.
    text = trimBlanks(text);
    if (text.empty() || text.front() != '{') return std::nullopt;
    const auto close = text.find('}');
    const auto comma = text.find(',');
    // The comma must lie inside the braces: "{1},2" has one, but after the closing brace.
    if (close == std::string_view::npos || comma == std::string_view::npos || comma > close)
        return std::nullopt;
    // In "{10,20}" the comma is at 3 and the brace at 6, so the pieces are "10" and "20". With a
    // third number, as in "{1,2,3}", the second piece is "2,3" and parseFloat refuses it.
    auto first = parseFloat(text.substr(1, comma - 1));
    auto second = parseFloat(text.substr(comma + 1, close - comma - 1));
    if (!first || !second) return std::nullopt;
    text.remove_prefix(close + 1);
    return std::pair{*first, *second};
}

} // namespace

// A linear search in file order. The pointer leads into entries_, so a later set that adds an
// entry may leave it dangling.
const PlistValue* PlistDict::find(std::string_view key) const {
    for (const auto& [name, value] : entries_)
        if (name == key) return &value;
    return nullptr;
}

// Replaces the value in place, so a repeated key keeps its first position: a, b, a gives a (with
// the last value), then b.
void PlistDict::set(std::string key, PlistValue value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

// Order counts, because the entries are compared as a vector: the same keys in another order are
// unequal. It is defined here since PlistValue is still incomplete where the header declares
// PlistDict.
bool PlistDict::operator==(const PlistDict& other) const {
    return entries_ == other.entries_;
}

const PlistDict* PlistDict::dict(std::string_view key) const {
    const auto* value = find(key);
    return value ? value->dict() : nullptr;
}

const PlistArray* PlistDict::array(std::string_view key) const {
    const auto* value = find(key);
    return value ? value->array() : nullptr;
}

const std::string* PlistDict::string(std::string_view key) const {
    const auto* value = find(key);
    return value ? value->string() : nullptr;
}

// Inherits the conversions of PlistValue::integer, so a <real> of 3.7 comes back as 3; the real
// and boolean lookups convert in the same way.
std::optional<int64_t> PlistDict::integer(std::string_view key) const {
    const auto* value = find(key);
    return value ? value->integer() : std::nullopt;
}

std::optional<double> PlistDict::real(std::string_view key) const {
    const auto* value = find(key);
    return value ? value->real() : std::nullopt;
}

std::optional<bool> PlistDict::boolean(std::string_view key) const {
    const auto* value = find(key);
    return value ? value->boolean() : std::nullopt;
}

std::optional<int64_t> PlistValue::integer() const {
    if (const auto* i = std::get_if<int64_t>(&storage_)) return *i;
    if (const auto* r = std::get_if<double>(&storage_)) {
        // Truncation goes toward zero, so -2.9 gives -2. A nan fails both comparisons below and
        // ends as nullopt.
        const double truncated = std::trunc(*r);
        // 2^63 itself is out of range, so compare against it with < rather than <=.
        if (truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0)
            return static_cast<int64_t>(truncated);
    }
    return std::nullopt;
}

std::optional<double> PlistValue::real() const {
    if (const auto* r = std::get_if<double>(&storage_)) return *r;
    // Integers beyond 2^53 in magnitude may be rounded, as a double cannot hold all of them.
    if (const auto* i = std::get_if<int64_t>(&storage_)) return static_cast<double>(*i);
    return std::nullopt;
}

// Text such as "YES" is not interpreted; a string gives nullopt.
std::optional<bool> PlistValue::boolean() const {
    if (const auto* b = std::get_if<bool>(&storage_)) return *b;
    if (const auto* i = std::get_if<int64_t>(&storage_)) return *i != 0;
    if (const auto* r = std::get_if<double>(&storage_)) return *r != 0;
    return std::nullopt;
}

std::optional<PlistValue> parsePlist(std::string_view text, const std::string& nameForMessages) {
    return parseOrLog(nameForMessages, [&] {
        // Nodes are handles into this document, so it has to live until convert is done. The
        // resulting tree owns its strings and bytes and does not refer back to it.
        pugi::xml_document document;
        const auto root = loadXmlRoot(document, text, "plist");
        const auto value = firstElement(root);
        if (!value) fail("empty <plist>");
        // Exactly one value is allowed, so extra content is reported and not dropped silently.
        if (nextElement(value)) fail("<plist> holds more than one value");
        return convert(value, 0);
    });
}

std::optional<PlistValue> readPlist(const std::filesystem::path& path) {
    return readAndParse(path, parsePlist);
}

std::optional<Vec2> parsePlistPoint(std::string_view text) {
    auto pair = takePair(text);
    // takePair advanced the local view past the brace; whatever is left must be blank, so "{1,2}x"
    // is refused.
    if (!pair || !trimBlanks(text).empty()) return std::nullopt;
    return Vec2{pair->first, pair->second};
}

std::optional<Size> parsePlistSize(std::string_view text) {
    auto pair = parsePlistPoint(text);
    if (!pair) return std::nullopt;
    return Size{pair->x, pair->y};
}

// Peels off the outer braces and reads two pairs: "{{1,2},{3,4}}" becomes "{1,2},{3,4}", the first
// takePair leaves ",{3,4}", and the second reads the size.
std::optional<Rect> parsePlistRect(std::string_view text) {
    text = trimBlanks(text);
    // A lone "{" has to be caught by the length test, or size() - 2 below would wrap around.
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return std::nullopt;
    text = text.substr(1, text.size() - 2);
    auto origin = takePair(text);
    text = trimBlanks(text);
    if (!origin || text.empty() || text.front() != ',') return std::nullopt;
    text.remove_prefix(1);
    auto size = takePair(text);
    if (!size || !trimBlanks(text).empty()) return std::nullopt;
    return Rect{{origin->first, origin->second}, {size->first, size->second}};
}

} // namespace px
