// Building the node tree of a node file.
#include <string>

#include "platform/app/engine.h"
#include "platform/nodefile/node_file.h"
#include "platform/nodefile/node_file_entry.h"
#include "platform/resources/content_files.h"
#include "platform/widgets/button.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/loading_bar.h"
#include "platform/widgets/picture_frame.h"

namespace px {
namespace {

Node* createPicture(const std::string& image) {
    auto* sprite = make<FromNodeFile<Sprite>>();
    if (auto* frame = findPictureFrame(image)) sprite->setSpriteFrame(frame);
    return sprite;
}

Node* createBar(const NodeDescription& d) {
    auto* bar = make<FromNodeFile<LoadingBar>>(d.image, d.percent);
    bar->setDirection(d.direction == BarDirection::Left ? LoadingBar::Direction::Left
                                                        : LoadingBar::Direction::Right);
    return bar;
}

Node* createOfType(const NodeDescription& d) {
    switch (d.type) {
    case NodeType::Sprite:
        return createPicture(d.image);
    case NodeType::Button:
        return make<FromNodeFile<Button>>(d.normal, d.pressed);
    case NodeType::DigitLabel:
        return make<FromNodeFile<DigitLabel>>(d.text, d.strip, d.glyphWidth, d.glyphHeight, d.first);
    case NodeType::LoadingBar:
        return createBar(d);
    case NodeType::Node:
        break;
    }
    auto* node = make<FromNodeFile<Node>>();
    node->setContentSize(d.size);
    return node;
}

void applyCommon(Node& node, const NodeDescription& d) {
    node.setName(d.name);
    node.setTag(d.tag);
    node.setLocalZOrder(d.z);
    node.setPosition(d.position);
    node.setAnchorPoint(d.anchor);
    node.setScale(d.scale.x, d.scale.y);
    node.setRotation(d.rotation);
    node.setVisible(d.visible);
    node.setOpacity(uint8_t(d.opacity));
}

// nullptr (logged by the widget that refused) when a node cannot be made. parentDesign: the size the
// node's own position was written for.
Node* build(const NodeDescription& d, Size parentDesign) {
    Node* node = createOfType(d);
    if (!node) return nullptr;
    applyCommon(*node, d);
    auto& entry = dynamic_cast<NodeFileEntry&>(*node);
    entry.layout = d.layout;
    entry.designPosition = d.position;
    entry.designSize = node->getContentSize();
    // A node without a written size that fills its parent was drawn at the parent's size.
    if (d.type == NodeType::Node && d.size == Size{} && d.layout.fill) entry.designSize = parentDesign;
    for (const auto& childDescription : d.children) {
        Node* child = build(childDescription, entry.designSize);
        if (!child) return nullptr;
        node->addChild(child, childDescription.z);
    }
    return node;
}

} // namespace

Node* loadNodeFile(const std::string& name) {
    const auto text = engine().content().readText(name);
    if (!text) return nullptr;
    const auto file = parseNodeFile(*text, name);
    if (!file) return nullptr;
    NodeDescription root = file->root;
    // A root without a written size stands for the whole design screen.
    if (root.type == NodeType::Node && root.size == Size{}) root.size = file->designSize;
    return build(root, file->designSize);
}

} // namespace px
