// Scene (the root of a screen), Layer (full-screen container) and ColorLayer (a solid rectangle).
#pragma once

#include "platform/scene/node.h"

namespace px {

class Scene : public Node {
  public:
    static Scene* create() { return make<Scene>(); }
    // Sized to the visible area.
    bool init() override;
};

class Layer : public Node {
  public:
    static Layer* create() { return make<Layer>(); }
    // Sized to the visible area, anchored at its lower-left corner.
    bool init() override;
};

class ColorLayer : public Layer {
  public:
    // Default: fully transparent, covering the visible area.
    static ColorLayer* create() { return make<ColorLayer>(); }
    static ColorLayer* create(Color4B color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color4B color, float width, float height) {
        return make<ColorLayer>(color, width, height);
    }

    bool init() override;
    bool init(Color4B color);
    bool init(Color4B color, float width, float height);

    void draw(DrawList& list, const Transform& toWorld, uint8_t opacity) override;
};

} // namespace px
