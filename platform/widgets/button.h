// The node-file button: normal and pressed pictures, a zoom while held, a click listener fired on release.
#pragma once

#include <functional>
#include <string>

#include "platform/input/event_listener.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"

namespace px {

class Button : public Node {
  public:
    using ClickListener = std::function<void(Ref* sender)>;

    // Pictures by name (a frame of a loaded sheet first, a picture file otherwise); without a pressed
    // picture the normal one stays while held. Anchored at its centre, sized as the normal picture.
    static Button* create(const std::string& normal, const std::string& pressed = "") {
        return make<Button>(normal, pressed);
    }
    bool init(const std::string& normal, const std::string& pressed);

    // Fired with the button as sender when a touch that began on it is released on it.
    void addClickEventListener(ClickListener listener) { click_ = std::move(listener); }
    // While held the pictures are scaled by 1 + zoom scale about the centre (-0.1: 10 % smaller). Set at
    // once, without actions, because the buttons of a paused game must respond too.
    void setPressedActionEnabled(bool enabled) { zoomOnPress_ = enabled; }
    bool isPressedActionEnabled() const { return zoomOnPress_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }
    // A disabled button claims no touches.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return highlighted_; }

  private:
    void setHighlighted(bool highlighted);
    bool began(const Touch& touch);
    void ended(const Touch& touch);

    RefPtr<Sprite> normal_;
    RefPtr<Sprite> pressed_;
    RefPtr<TouchListener> listener_;
    ClickListener click_;
    float zoomScale_ = 0.1f;
    bool zoomOnPress_ = false;
    bool enabled_ = true;
    bool highlighted_ = false;
};

} // namespace px
