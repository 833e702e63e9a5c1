// Node files (our XML layout of screens and dialogs, docs/node-file-format.md) read into plain descriptions.
#include "platform/formats/node_file_description.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/formats/format_fault.h"
#include "platform/formats/text_file.h"
#include "platform/formats/xml_text.h"

namespace px {
namespace {

// Turns the XML text of a node file into a tree of descriptions that own their strings. The entry
// checks the version, design size and single root element, then readNode descends recursively: it
// looks up the type, refuses attributes that type does not list, and reads the common attributes
// before the type's own. A fault at any depth is thrown, gains the path of its node on the way
// out, and ends as one log line and nullopt, so a partly read tree is not returned.
constexpr int kMaxDepth = 64;

struct TypeInfo {
    const char* name;
    NodeType type;
    std::vector<std::string_view> attributes; // beyond those every node may carry
};

// readNode searches this table by name to find both the enum value and the permitted attributes. A
// new type needs a row here and a case in readTypeAttributes.
const std::array<TypeInfo, 5>& types() {
    static const std::array<TypeInfo, 5> table{{
        {"Node", NodeType::Node, {"fill"}},
        {"Sprite", NodeType::Sprite, {"image"}},
        {"Button", NodeType::Button, {"normal", "pressed"}},
        {"DigitLabel", NodeType::DigitLabel, {"strip", "glyph-width", "glyph-height", "first", "text"}},
        {"LoadingBar", NodeType::LoadingBar, {"image", "percent", "direction"}},
    }};
    return table;
}

// An attribute found neither here nor in its type's row is refused before its value is read, so
// one newly read by readCommon must be listed here as well.
constexpr std::array<std::string_view, 20> kCommonAttributes{
    "type",    "name",  "x",        "y",      "anchor-x",  "anchor-y", "scale-x",
    "scale-y", "scale", "rotation", "width",  "height",    "visible",  "opacity",
    "z",       "tag",   "edge-x",   "edge-y", "percent-x", "percent-y"};

std::string quoted(const pugi::xml_attribute& attribute) {
    return std::string("\"") + attribute.value() + "\"";
}

// Tells an absent attribute from a wrong one: absent gives nullopt, so the caller can choose a
// default or leave the option unset, while a present value outside the list, even an empty one, is
// a fault.
template <class Enum, size_t N>
std::optional<Enum> choice(const pugi::xml_node& element, const char* name,
                           const std::array<std::pair<std::string_view, Enum>, N>& values) {
    const auto attribute = element.attribute(name);
    if (!attribute) return std::nullopt;
    for (const auto& [text, value] : values)
        if (text == attribute.value()) return value;
    fail(std::string(name) + " " + quoted(attribute) + " is not one of the allowed values");
}

// The attribute as a number from low to high, or fallback when absent.
float rangedFloat(const pugi::xml_node& element, const char* name, float fallback, int low, int high) {
    const auto value = floatAttribute(element, name);
    if (!value) return fallback;
    // Both bounds are allowed. They are integers so that the message reads "0 to 1" without a row
    // of decimals.
    if (*value < float(low) || *value > float(high))
        fail(std::string(name) + " " + quoted(element.attribute(name)) + " is outside " +
             std::to_string(low) + " to " + std::to_string(high));
    return *value;
}

const std::string& requiredPicture(const pugi::xml_node& element, const char* name, std::string& out) {
    // pugixml gives an empty string for a missing attribute, so a missing picture and an empty one
    // fail alike.
    out = element.attribute(name).value();
    if (out.empty()) fail(std::string("needs a picture in ") + name);
    return out;
}

// Needs node.type to be set already, because the default anchor depends on it.
void readCommon(const pugi::xml_node& element, NodeDescription& node) {
    node.position = {floatAttribute(element, "x").value_or(0), floatAttribute(element, "y").value_or(0)};
    // A plain Node is anchored at its origin corner, everything else at its centre; each axis can
    // be overridden separately.
    const float anchor = node.type == NodeType::Node ? 0.0f : 0.5f;
    node.anchor = {floatAttribute(element, "anchor-x").value_or(anchor),
                   floatAttribute(element, "anchor-y").value_or(anchor)};
    // "scale" sets both axes; "scale-x" and "scale-y" override it on their own axis.
    const float scale = floatAttribute(element, "scale").value_or(1);
    // With scale="2" and scale-x="3" the result is 3 across and 2 up.
    node.scale = {floatAttribute(element, "scale-x").value_or(scale),
                  floatAttribute(element, "scale-y").value_or(scale)};
    node.rotation = floatAttribute(element, "rotation").value_or(0);
    node.size = {floatAttribute(element, "width").value_or(0), floatAttribute(element, "height").value_or(0)};
    if (node.size.width < 0 || node.size.height < 0) fail("negative width or height");
    // An absent attribute tests false and leaves the description's default of true.
    if (const auto visible = element.attribute("visible")) {
        if (std::strcmp(visible.value(), "1") != 0 && std::strcmp(visible.value(), "0") != 0)
            fail("visible " + quoted(visible) + " is not 1 or 0");
        node.visible = visible.value()[0] == '1';
    }
    // Held as an int, so that 256 or -1 reaches the range check instead of wrapping round as a
    // byte would.
    node.opacity = intAttribute(element, "opacity").value_or(255);
    if (node.opacity < 0 || node.opacity > 255)
        fail("opacity " + quoted(element.attribute("opacity")) + " is outside 0 to 255");
    node.z = intAttribute(element, "z").value_or(0);
    node.tag = intAttribute(element, "tag").value_or(-1);

    constexpr std::array<std::pair<std::string_view, HorizontalEdge>, 3> edgesX{
        {{"left", HorizontalEdge::Left},
         {"right", HorizontalEdge::Right},
         {"center", HorizontalEdge::Center}}};
    constexpr std::array<std::pair<std::string_view, VerticalEdge>, 3> edgesY{
        {{"bottom", VerticalEdge::Bottom}, {"top", VerticalEdge::Top}, {"center", VerticalEdge::Center}}};
    // Without the attribute the edge stays unset, which tells the layout pass to leave this axis
    // alone as far as edges go.
    node.layout.edgeX = choice(element, "edge-x", edgesX);
    node.layout.edgeY = choice(element, "edge-y", edgesY);
    // The presence test matters: without it the fallback 0 would be stored, and an absent
    // percentage would look like a written 0. Written values are fractions, so half is 0.5 and 50
    // is refused.
    for (auto [name, member] :
         {std::pair{"percent-x", &NodeLayout::percentX}, std::pair{"percent-y", &NodeLayout::percentY}})
        if (element.attribute(name)) node.layout.*member = rangedFloat(element, name, 0, 0, 1);
}

// Handles only what the type adds, so it too relies on node.type. Fields belonging to other types
// keep their defaults.
void readTypeAttributes(const pugi::xml_node& element, NodeDescription& node) {
    switch (node.type) {
    case NodeType::Node:
        if (const auto fill = element.attribute("fill")) {
            if (std::strcmp(fill.value(), "1") != 0 && std::strcmp(fill.value(), "0") != 0)
                fail("fill " + quoted(fill) + " is not 1 or 0");
            node.layout.fill = fill.value()[0] == '1';
        }
        break;
    case NodeType::Sprite:
        // The picture name is stored through the last argument; the returned reference is to the
        // same string and is not needed.
        requiredPicture(element, "image", node.image);
        break;
    case NodeType::Button:
        requiredPicture(element, "normal", node.normal);
        requiredPicture(element, "pressed", node.pressed);
        break;
    case NodeType::DigitLabel: {
        requiredPicture(element, "strip", node.strip);
        auto width = intAttribute(element, "glyph-width");
        auto height = intAttribute(element, "glyph-height");
        // A missing glyph size is refused just like zero or a negative one, so every label that
        // gets through has a usable cell size.
        if (!width || !height || *width <= 0 || *height <= 0)
            fail("needs a positive glyph-width and glyph-height");
        node.glyphWidth = *width;
        node.glyphHeight = *height;
        if (const auto first = element.attribute("first")) {
            // The length is counted in bytes, so a character that takes several bytes in UTF-8 is
            // refused; the field holds a single char.
            if (std::strlen(first.value()) != 1) fail("first " + quoted(first) + " is not one character");
            node.first = first.value()[0];
        }
        // The text is optional and becomes empty when absent.
        node.text = element.attribute("text").value();
        break;
    }
    case NodeType::LoadingBar: {
        requiredPicture(element, "image", node.image);
        // Here the range is 0 to 100, unlike the layout percentages, which run from 0 to 1. A bar
        // without the attribute is full.
        node.percent = rangedFloat(element, "percent", 100, 0, 100);
        constexpr std::array<std::pair<std::string_view, BarDirection>, 2> directions{
            {{"left", BarDirection::Left}, {"right", BarDirection::Right}}};
        node.direction = choice(element, "direction", directions).value_or(BarDirection::Left);
        break;
    }
    }
}

// Reads one element and then its children, each a level deeper. The path exists only for messages
// and is built from the names of the ancestors.
NodeDescription readNode(const pugi::xml_node& element, const std::string& parentPath, int depth) {
    NodeDescription node;
    node.name = element.attribute("name").value();
    // A "play" inside "menu" is reported as "menu/play". Under an unnamed root the child's name
    // stands alone, without a leading slash.
    const std::string path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    // The root is at depth 0, so depth 64 is still read and 65 is refused, which bounds the
    // recursion.
    if (depth > kMaxDepth) fail("nodes nested deeper than " + std::to_string(kMaxDepth));
    // Only this node's own attributes are read inside the try. The children are read after it, so
    // a fault deep in the tree gets one prefix with its full path, not another from each ancestor.
    try {
        const std::string_view typeName = element.attribute("type").value();
        const auto* info = std::find_if(types().begin(), types().end(), [&](const TypeInfo& candidate) {
            return typeName == candidate.name;
        });
        if (info == types().end()) fail("unknown type \"" + std::string(typeName) + "\"");
        // Must come before readCommon and readTypeAttributes, which both branch on the type.
        node.type = info->type;
        for (const auto& attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (std::find(kCommonAttributes.begin(), kCommonAttributes.end(), name) ==
                    kCommonAttributes.end() &&
                std::find(info->attributes.begin(), info->attributes.end(), name) == info->attributes.end())
                fail("unknown attribute " + std::string(name) + " on a " + info->name);
        }
        readCommon(element, node);
        readTypeAttributes(element, node);
    } catch (const FormatFault& fault) {
        fail("node \"" + path + "\": " + fault.what());
    }
    for (auto child = firstElement(element); child; child = nextElement(child)) {
        if (std::strcmp(child.name(), "node") != 0)
            fail("node \"" + path + "\": unexpected <" + child.name() + "> among its children");
        node.children.push_back(readNode(child, path, depth + 1));
    }
    return node;
}

} // namespace

std::optional<NodeFileDescription> parseNodeFile(std::string_view text, const std::string& nameForMessages) {
    return parseOrLog(nameForMessages, [&] {
        // pugixml's nodes are handles into this document, so it has to live until the whole tree
        // has been copied into the description.
        pugi::xml_document document;
        const auto root = loadXmlRoot(document, text, "nodefile");
        NodeFileDescription file;
        // A missing version becomes 0 and fails the same test as an unsupported one.
        file.version = intAttribute(root, "version").value_or(0);
        if (file.version != 1)
            fail("unsupported node-file version \"" + std::string(root.attribute("version").value()) + "\"");
        file.designSize = {floatAttribute(root, "design-width").value_or(480),
                           floatAttribute(root, "design-height").value_or(800)};
        if (file.designSize.width <= 0 || file.designSize.height <= 0) fail("design size is not positive");
        const auto top = firstElement(root);
        if (!top || std::strcmp(top.name(), "node") != 0) fail("no root <node>");
        // The description has room for one root, so a second element beside it is refused, not
        // dropped.
        if (nextElement(top)) fail("more than one root <node>");
        file.root = readNode(top, "", 0);
        return file;
    });
}

std::optional<NodeFileDescription> readNodeFile(const std::filesystem::path& path) {
    return readAndParse(path, parseNodeFile);
}

} // namespace px
