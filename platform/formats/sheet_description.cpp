// Sprite-sheet descriptions: the frames of one texture as texture packers write them (plist formats 0 to 3).
#include "platform/formats/sheet_description.h"

#include <limits>
#include <sstream>

#include "platform/formats/format_fault.h"
#include "platform/formats/number_text.h"
#include "platform/formats/plist.h"
#include "platform/formats/text_file.h"

namespace px {
namespace {

// Turns a sprite-sheet plist into metadata and a list of frames. parseSheetDescription first reads
// the metadata, because its format number decides which key names the frames use; readFrame then
// picks the matching reader and fills in what untrimmed frames leave out. The readers get their
// values through this class, which ties a frame's name to its dictionary so that a fault names the
// frame and the key. One faulty frame gives up the whole sheet.
class FrameReader {
  public:
    // Keeps references, not copies, so the name and the dictionary must outlive the reader;
    // readFrame uses it just for the length of one call.
    FrameReader(const std::string& name, const PlistDict& dict) : name_(name), dict_(dict) {}

    // Being noreturn, it lets callers dereference a value straight after the test that calls it.
    [[noreturn]] void fault(const std::string& what) const { fail("frame \"" + name_ + "\": " + what); }

    // nullptr means that an optional key is absent. A key that is present with another kind of
    // value is a fault even when it is optional.
    const std::string* string(std::string_view key, bool required) const {
        const auto* value = dict_.find(key);
        if (!value) {
            if (required) fault("missing " + std::string(key));
            return nullptr;
        }
        if (!value->string()) fault(std::string(key) + " is not a string");
        return value->string();
    }

    // Shared by rect, point and size, which differ in the parser they pass. nullopt can mean just
    // an absent optional key, as malformed text is a fault; a required result may therefore be
    // dereferenced without a test.
    template <class T, class Parse>
    std::optional<T> geometry(std::string_view key, bool required, Parse parse) const {
        const auto* text = string(key, required);
        if (!text) return std::nullopt;
        auto value = parse(*text);
        if (!value) fault("malformed " + std::string(key) + " \"" + *text + "\"");
        return value;
    }
    std::optional<Rect> rect(std::string_view key, bool required) const {
        return geometry<Rect>(key, required, parsePlistRect);
    }
    std::optional<Vec2> point(std::string_view key) const {
        return geometry<Vec2>(key, false, parsePlistPoint);
    }
    std::optional<Size> size(std::string_view key) const {
        return geometry<Size>(key, false, parsePlistSize);
    }

    float number(std::string_view key, bool required) const {
        const auto* value = dict_.find(key);
        if (!value) {
            if (required) fault("missing " + std::string(key));
            // An absent optional number is 0, which readFrame takes as "not given" when both
            // source dimensions are 0.
            return 0;
        }
        auto real = value->real();
        auto number = real ? toFloat(*real) : std::nullopt;
        if (!number) fault(std::string(key) + " is not a number");
        return *number;
    }

    bool flag(std::string_view key) const {
        const auto* value = dict_.find(key);
        if (!value) return false;
        auto flag = value->boolean();
        if (!flag) fault(std::string(key) + " is not a boolean");
        return *flag;
    }

    // Splits a required string at white space and converts word by word, so "0 1 2" gives three
    // numbers and an empty string gives none. The parser decides what counts as a number, and one
    // bad word is a fault.
    template <class T = float>
    std::vector<T> numberList(std::string_view key,
                              std::optional<T> (*parse)(std::string_view) = parseFloat) const {
        std::vector<T> numbers;
        std::istringstream words(*string(key, true));
        std::string word;
        while (words >> word) {
            auto number = parse(word);
            if (!number) fault("malformed number \"" + word + "\" in " + std::string(key));
            numbers.push_back(*number);
        }
        return numbers;
    }

    // Takes the numbers two by two as x and y: "0 0 32 0 32 48" gives three points. The test for
    // an even count is what keeps i + 1 inside the list.
    std::vector<Vec2> pointList(std::string_view key) const {
        auto numbers = numberList(key);
        if (numbers.size() % 2 != 0) fault(std::string(key) + " has an odd count of numbers");
        std::vector<Vec2> points;
        for (size_t i = 0; i < numbers.size(); i += 2)
            points.push_back({numbers[i], numbers[i + 1]});
        return points;
    }

    const std::string& name() const { return name_; }
    const PlistDict& dict() const { return dict_; }

  private:
    const std::string& name_;
    const PlistDict& dict_;
};

// Trimmed pixels sit centred in the original, moved by the offset (whose y points up).
Rect colorRectFromOffset(Vec2 offset, Size trimmed, Size source) {
    // A 60x40 trimmed image in a 100x80 original with offset (5, 10) starts at x = 20 + 5 = 25 and
    // y = 20 - 10 = 10. y is subtracted because the rectangle counts it downward.
    return {{(source.width - trimmed.width) / 2 + offset.x, (source.height - trimmed.height) / 2 - offset.y},
            trimmed};
}

// This format spreads its geometry over plain number keys instead of strings in braces.
void readFormat0(const FrameReader& in, SheetFrame& frame) {
    frame.textureRect = {{in.number("x", true), in.number("y", true)},
                         {in.number("width", true), in.number("height", true)}};
    frame.offset = {in.number("offsetX", false), in.number("offsetY", false)};
    frame.sourceSize = {in.number("originalWidth", false), in.number("originalHeight", false)};
}

void readFormat1Or2(const FrameReader& in, SheetFrame& frame, int format) {
    // Dereferenced without a test because rect faults when a required key is absent or malformed.
    frame.textureRect = *in.rect("frame", true);
    frame.offset = in.point("offset").value_or(Vec2{});
    frame.sourceSize = in.size("sourceSize").value_or(Size{});
    // These two keys are read for format 2 alone; a format 1 frame keeps the defaults of
    // SheetFrame.
    if (format == 2) {
        frame.rotated = in.flag("rotated");
        // When absent, the rectangle stays empty and readFrame derives it from the offset.
        if (auto colorRect = in.rect("sourceColorRect", false)) frame.sourceColorRect = *colorRect;
    }
}

SheetPolygon readPolygon(const FrameReader& in) {
    SheetPolygon polygon{in.pointList("vertices"), in.pointList("verticesUV"), {}};
    // A vertex and its texture coordinate share one index, so the lists must have equal length.
    if (polygon.vertices.size() != polygon.verticesUV.size())
        in.fault("vertices and verticesUV differ in length");
    // parseInt replaces the default float parser, so an index such as "1.5" is a fault.
    const auto indices = in.numberList<int>("triangles", parseInt);
    if (indices.size() % 3 != 0) in.fault("triangles is not a whole number of triangles");
    for (int index : indices) {
        // The negative test has to come first: cast to size_t, -1 would turn into a huge number
        // and the message would rest on that accident.
        if (index < 0 || static_cast<size_t>(index) >= polygon.vertices.size())
            in.fault("triangle index " + std::to_string(index) + " is not a vertex");
        // Narrowing would wrap 70000 to 4464; readFormat3 refuses meshes with more than 65535
        // vertices, so no such polygon gets into a finished sheet.
        polygon.triangles.push_back(static_cast<uint16_t>(index));
    }
    return polygon;
}

void readFormat3(const FrameReader& in, SheetFrame& frame) {
    frame.textureRect = *in.rect("textureRect", true);
    frame.rotated = in.flag("textureRotated");
    frame.offset = in.point("spriteOffset").value_or(Vec2{});
    frame.sourceSize = in.size("spriteSourceSize").value_or(Size{});
    // Looked up with find and not with the typed array(), which would make a value of the wrong
    // kind look like an absent key.
    if (const auto* aliases = in.dict().find("aliases")) {
        if (!aliases->array()) in.fault("aliases is not an array");
        for (const auto& alias : *aliases->array()) {
            if (!alias.string()) in.fault("an alias is not a string");
            frame.aliases.push_back(*alias.string());
        }
    }
    // The triangles key decides whether the frame has a polygon; vertices without it are ignored.
    if (in.dict().find("triangles")) {
        if (in.dict().find("vertices") == nullptr || in.dict().find("verticesUV") == nullptr)
            in.fault("triangles without vertices and verticesUV");
        // 16-bit indices are what the mesh drawing takes; larger meshes are not written by packers.
        frame.polygon = readPolygon(in);
        // 65535 vertices still pass, and their highest index is 65534.
        if (frame.polygon->vertices.size() > std::numeric_limits<uint16_t>::max())
            in.fault("too many vertices");
    }
}

// The order matters: the format's reader fills the frame, then the size is checked, then the
// source size gets its default, and the colour rectangle comes last because it is computed from
// that source size.
SheetFrame readFrame(const std::string& name, const PlistValue& value, int format) {
    if (!value.dict()) fail("frame \"" + name + "\" is not a dictionary");
    const FrameReader in(name, *value.dict());
    SheetFrame frame;
    frame.name = name;
    // readMetadata admits formats 0 to 3, so the last branch receives 1 and 2.
    if (format == 0)
        readFormat0(in, frame);
    else if (format == 3)
        readFormat3(in, frame);
    else
        readFormat1Or2(in, frame, format);
    // Zero width or height is accepted; negative values are not.
    if (frame.textureRect.size.width < 0 || frame.textureRect.size.height < 0) in.fault("negative size");
    // Untrimmed frames may leave the original size and colour rect out.
    if (frame.sourceSize == Size{}) frame.sourceSize = frame.textureRect.size;
    // For an untrimmed 64x32 frame without an offset this yields (0, 0, 64, 32), the whole image.
    if (frame.sourceColorRect == Rect{})
        frame.sourceColorRect = colorRectFromOffset(frame.offset, frame.textureRect.size, frame.sourceSize);
    return frame;
}

SheetMetadata readMetadata(const PlistDict& root) {
    const auto* metadata = root.dict("metadata");
    if (!metadata) {
        // Changes just the message; the sheet is refused either way.
        if (root.find("meta"))
            fail("not a sprite-sheet description of this kind (a 'meta' dictionary, another exporter's "
                 "layout)");
        fail("not a sprite-sheet description (no metadata dictionary)");
    }
    SheetMetadata out;
    // Also accepts a format written as <real>, so 2.0 reads as 2.
    auto format = metadata->integer("format");
    if (!format) fail("not a sprite-sheet description (no format in metadata)");
    // Tested as a 64-bit number, before the cast to int could change it.
    if (*format < 0 || *format > 3) fail("unsupported sheet format " + std::to_string(*format));
    out.format = static_cast<int>(*format);
    // The name is optional here: an absent key or another kind of value leaves it at its default.
    if (const auto* name = metadata->string("textureFileName")) out.textureFileName = *name;
    if (const auto* size = metadata->string("size")) {
        auto parsed = parsePlistSize(*size);
        if (!parsed) fail("malformed texture size \"" + *size + "\"");
        out.textureSize = *parsed;
    }
    // Without a pages array the list stays empty, but an entry in it that is not a string is a
    // fault.
    if (const auto* pages = metadata->array("pages"))
        for (const auto& page : *pages) {
            const auto* name = page.string();
            if (!name) fail("a page of the sheet is not a file name");
            out.pages.push_back(*name);
        }
    return out;
}

} // namespace

// textureRect holds the size of the upright frame. A rotated frame of 30x50 covers 50x30 in the
// texture from the same origin, so width and height swap.
Rect SheetFrame::textureFootprint() const {
    if (!rotated) return textureRect;
    return {textureRect.origin, {textureRect.size.height, textureRect.size.width}};
}

std::optional<SheetDescription> parseSheetDescription(std::string_view text,
                                                      const std::string& nameForMessages) {
    auto plist = parsePlist(text, nameForMessages);
    if (!plist) return std::nullopt;
    return parseOrLog(nameForMessages, [&] {
        const auto* root = plist->dict();
        if (!root) fail("not a sprite-sheet description (the plist is not a dictionary)");
        const auto* frames = root->dict("frames");
        if (!frames) fail("not a sprite-sheet description (no frames dictionary)");
        // The metadata must be read before the loop, which passes its format to readFrame.
        SheetDescription sheet{readMetadata(*root), {}};
        // entries() runs in file order, and the frames keep that order.
        for (const auto& [name, value] : frames->entries())
            sheet.frames.push_back(readFrame(name, value, sheet.metadata.format));
        return sheet;
    });
}

std::optional<SheetDescription> readSheetDescription(const std::filesystem::path& path) {
    return readAndParse(path, parseSheetDescription);
}

} // namespace px
