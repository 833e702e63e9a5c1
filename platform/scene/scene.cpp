// Scenes, full-screen layers and solid colour layers.
#include "platform/scene/scene.h"

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/render/draw_list.h"

namespace px {

// Sizes scenes and layers to the director's visible area when they are initialised, and draws a
// colour layer as one quad. The shorter ColorLayer init overloads fill in a transparent colour or
// the visible size and end in the longest one, which runs Layer::init first and then replaces the
// full-screen size it set.
bool Scene::init() {
    setContentSize(director().getVisibleSize());
    return true;
}

bool Layer::init() {
    setAnchorPoint({0, 0});
    setContentSize(director().getVisibleSize());
    return true;
}

bool ColorLayer::init() {
    return init(Color4B{0, 0, 0, 0});
}

bool ColorLayer::init(Color4B color) {
    const Size visible = director().getVisibleSize();
    return init(color, visible.width, visible.height);
}

bool ColorLayer::init(Color4B color, float width, float height) {
    if (!Layer::init()) return false;
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(DrawList& list, const Transform& toWorld, uint8_t opacity) {
    const Size size = getContentSize();
    const Color3B color = getColor();
    DrawQuad quad;
    // Alpha is the opacity handed in by the caller; only red, green and blue come from the node's
    // own colour.
    quad.color = {color.r, color.g, color.b, opacity};
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    for (int i = 0; i < 4; ++i)
        quad.vertices[i] = {toWorld.apply(corners[i]), {}};
    list.add(quad);
}

} // namespace px
