// Node files (our XML layout of screens and dialogs, docs/node-file-format.md) read into plain descriptions.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace px {

enum class NodeType { Node, Sprite, Button, DigitLabel, LoadingBar };
enum class HorizontalEdge { Left, Right, Center };
enum class VerticalEdge { Bottom, Top, Center };
enum class BarDirection { Left, Right };

// What the layout pass does with a node; all absent means the node keeps its written position.
struct NodeLayout {
    std::optional<HorizontalEdge> edgeX;
    std::optional<VerticalEdge> edgeY;
    std::optional<float> percentX; // 0-1 of the parent's content size
    std::optional<float> percentY;
    bool fill = false;
};

struct NodeDescription {
    NodeType type = NodeType::Node;
    std::string name;
    Vec2 position;
    Vec2 anchor; // 0.5, 0.5 for pictures, buttons, labels and bars; 0, 0 for Node
    Vec2 scale{1, 1};
    float rotation = 0; // degrees, clockwise
    Size size;          // width, height: the content size of a Node, and the design size for its children
    bool visible = true;
    int opacity = 255;
    int z = 0;
    int tag = -1; // -1 = no tag
    // Pictures: a sprite frame name first, a picture file under the content folder otherwise.
    std::string image;   // Sprite, LoadingBar
    std::string normal;  // Button
    std::string pressed; // Button
    std::string strip;   // DigitLabel
    // DigitLabel.
    std::string text;
    int glyphWidth = 0;
    int glyphHeight = 0;
    char first = '0';
    // LoadingBar.
    float percent = 100;
    BarDirection direction = BarDirection::Left;
    NodeLayout layout;
    std::vector<NodeDescription> children; // in file order
};

struct NodeFileDescription {
    int version = 1;
    Size designSize = kPortraitSize;
    NodeDescription root;
};

// Unknown types or attributes, malformed numbers and values out of range are refused with one log line
// naming the node.
std::optional<NodeFileDescription> parseNodeFile(std::string_view text, const std::string& nameForMessages);
std::optional<NodeFileDescription> readNodeFile(const std::filesystem::path& path);

} // namespace px
