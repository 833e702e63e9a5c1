// Whether a touch lands on a widget that is actually on screen.
#include "platform/widgets/touch_hit.h"

namespace px {

bool touchHits(const Node& node, Vec2 world) {
    for (const Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    // A node scaled to nothing (a button before its pop-in) covers no point at all.
    const Transform toWorld = node.nodeToWorldTransform();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    return Rect{{0, 0}, node.getContentSize()}.contains(toWorld.inverse().apply(world));
}

} // namespace px
