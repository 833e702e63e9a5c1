// The layout pass of node files: edges, percentages and filling nodes.
#include <optional>

#include "platform/nodefile/node_file.h"
#include "platform/nodefile/node_file_entry.h"

namespace px {
namespace {

// Walks a node-file tree from the root down and places each child on the two axes separately. Both
// kinds of edge are reduced to one Side, so placeOnAxis holds the arithmetic for x and y alike.
// Positions are worked out from the written ones in the entry, not from where the node stands now,
// so repeated passes do not add up.
enum class Side { Low, High, Centre };

Side sideOf(HorizontalEdge edge) {
    return edge == HorizontalEdge::Left    ? Side::Low
           : edge == HorizontalEdge::Right ? Side::High
                                           : Side::Centre;
}

Side sideOf(VerticalEdge edge) {
    return edge == VerticalEdge::Bottom ? Side::Low : edge == VerticalEdge::Top ? Side::High : Side::Centre;
}

template <class Edge> std::optional<Side> sideOf(std::optional<Edge> edge) {
    if (!edge) return std::nullopt;
    return sideOf(*edge);
}

// One axis: `written` was placed for a parent of length `design`; the parent now has length `actual`.
std::optional<float> placeOnAxis(std::optional<float> percent, std::optional<Side> side, float written,
                                 float design, float actual) {
    // A percentage wins over an edge and is a fraction: 0.5 of 1136 gives 568.
    if (percent) return *percent * actual;
    if (!side) return std::nullopt;
    switch (*side) {
    case Side::Low:
        return written;
    case Side::High:
        // Keeps the distance to the far edge: 900 written for 960 leaves 60, so a parent of 1136
        // gives 1076.
        return actual - (design - written);
    case Side::Centre:
        break;
    }
    // Keeps the offset from the middle: 500 written for 960 is 20 past it, so 1136 gives 568 + 20
    // = 588.
    return actual / 2 + (written - design / 2);
}

void layoutChildren(Node& parent, Size parentDesign) {
    for (const auto& child : parent.getChildren()) {
        auto* entry = dynamic_cast<NodeFileEntry*>(child.get());
        if (!entry) continue; // added by the game, not by the file
        const NodeLayout& layout = entry->layout;
        const Size actual = parent.getContentSize();
        // Sized before the recursion below, because the child's own children are measured against
        // it.
        if (layout.fill) child->setContentSize(actual);
        const Vec2 written = entry->designPosition;
        if (auto x = placeOnAxis(layout.percentX, sideOf(layout.edgeX), written.x, parentDesign.width,
                                 actual.width))
            child->setPositionX(*x);
        if (auto y = placeOnAxis(layout.percentY, sideOf(layout.edgeY), written.y, parentDesign.height,
                                 actual.height))
            child->setPositionY(*y);
        layoutChildren(*child, entry->designSize);
    }
}

} // namespace

void layoutNodeFile(Node* root) {
    if (auto* entry = dynamic_cast<NodeFileEntry*>(root)) layoutChildren(*root, entry->designSize);
}

} // namespace px
