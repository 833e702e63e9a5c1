// A new scene holding one screen layer: how every screen is made before it replaces the running one.
#pragma once

#include <utility>

#include "platform/scene/scene.h"

namespace screens {

// Null when the layer's set-up fails.
template <class Screen, class... Args> px::Scene* sceneHolding(Args&&... args) {
    px::Scene* scene = px::Scene::create();
    Screen* layer = Screen::create(std::forward<Args>(args)...);
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

} // namespace screens
