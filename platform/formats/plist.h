// Property lists (Apple's plist XML): a value tree with the lookups that exporters' habits call for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/geometry.h"

namespace px {

class PlistValue;
using PlistArray = std::vector<PlistValue>;
using PlistData = std::vector<uint8_t>; // the decoded bytes of <data>

// <date>, kept as written (ISO 8601, e.g. "2011-03-04T10:00:00Z"); nothing here needs it as a time.
struct PlistDate {
    std::string text;
    bool operator==(const PlistDate&) const = default;
};

// Entries in file order; a key written twice keeps its last value.
class PlistDict {
  public:
    const PlistValue* find(std::string_view key) const;
    void set(std::string key, PlistValue value);
    const std::vector<std::pair<std::string, PlistValue>>& entries() const { return entries_; }
    bool operator==(const PlistDict&) const;

    // Typed lookups: nullopt (or nullptr) when the key is absent or holds another kind of value.
    const PlistDict* dict(std::string_view key) const;
    const PlistArray* array(std::string_view key) const;
    const std::string* string(std::string_view key) const;
    std::optional<int64_t> integer(std::string_view key) const;
    std::optional<double> real(std::string_view key) const;
    std::optional<bool> boolean(std::string_view key) const;

  private:
    std::vector<std::pair<std::string, PlistValue>> entries_;
};

class PlistValue {
  public:
    using Storage =
        std::variant<std::string, int64_t, double, bool, PlistData, PlistDate, PlistArray, PlistDict>;

    PlistValue() = default;
    // Not for PlistValue itself, so copying and moving stay the implicit ones.
    template <class T, std::enable_if_t<std::is_constructible_v<Storage, T&&> &&
                                            !std::is_same_v<std::remove_cvref_t<T>, PlistValue>,
                                        int> = 0>
    PlistValue(T&& value) : storage_(std::forward<T>(value)) {}

    const Storage& storage() const { return storage_; }
    bool operator==(const PlistValue&) const = default;

    const PlistDict* dict() const { return std::get_if<PlistDict>(&storage_); }
    const PlistArray* array() const { return std::get_if<PlistArray>(&storage_); }
    const std::string* string() const { return std::get_if<std::string>(&storage_); }
    const PlistData* data() const { return std::get_if<PlistData>(&storage_); }
    const PlistDate* date() const { return std::get_if<PlistDate>(&storage_); }
    // <integer>, or a <real> truncated toward zero when it fits: exporters write counts as reals.
    std::optional<int64_t> integer() const;
    // <real> or <integer>.
    std::optional<double> real() const;
    // <true/> or <false/>, or a number (non-zero is true): some exporters write flags as integers.
    std::optional<bool> boolean() const;

  private:
    Storage storage_;
};

// The value inside <plist>; nullopt with one log line on malformed XML or an unknown element.
std::optional<PlistValue> parsePlist(std::string_view text, const std::string& nameForMessages);
std::optional<PlistValue> readPlist(const std::filesystem::path& path);

// The geometry strings of sheet exporters: "{x,y}" for points and sizes, "{{x,y},{w,h}}" for rectangles.
// Blanks are allowed around numbers; anything else gives nullopt.
std::optional<Vec2> parsePlistPoint(std::string_view text);
std::optional<Size> parsePlistSize(std::string_view text);
std::optional<Rect> parsePlistRect(std::string_view text);

} // namespace px
