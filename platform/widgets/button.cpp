// The node-file button: two pictures, pressed zoom and a click listener.
#include "platform/widgets/button.h"

#include <limits>

#include "platform/app/engine.h"
#include "platform/input/event_dispatcher.h"
#include "platform/widgets/picture_frame.h"
#include "platform/widgets/touch_hit.h"

namespace px {
namespace {

// The pictures go under every child a node file gives the button.
constexpr int kPictureZ = std::numeric_limits<int>::min();

// Returns a sprite even when the picture is not found; it then has no frame set. Callers can
// therefore use the result without a null test.
Sprite* centredPicture(Node& button, const std::string& name) {
    auto* sprite = Sprite::create();
    if (auto* frame = findPictureFrame(name)) sprite->setSpriteFrame(frame);
    sprite->setAnchorPoint({0.5f, 0.5f});
    button.addChild(sprite, kPictureZ);
    return sprite;
}

} // namespace

bool Button::init(const std::string& normal, const std::string& pressed) {
    setAnchorPoint({0.5f, 0.5f});
    normal_ = centredPicture(*this, normal);
    if (!pressed.empty()) {
        pressed_ = centredPicture(*this, pressed);
        pressed_->setVisible(false);
    }
    const Size size = normal_->getContentSize();
    setContentSize(size);
    // Both centres meet at the middle of the normal picture, so a pressed picture of another size
    // does not shift: for 100 x 40 that is (50, 20).
    for (Sprite* picture : {normal_.get(), pressed_.get()})
        if (picture) picture->setPosition(size.width / 2, size.height / 2);

    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch) { return began(*touch); };
    listener_->onTouchMoved = [this](Touch* touch) {
        // Sliding off the button shows the normal look and sliding back on restores the pressed
        // one, without ending the touch.
        setHighlighted(touchHits(*this, touch->getLocation()));
    };
    listener_->onTouchEnded = [this](Touch* touch) { ended(*touch); };
    listener_->onTouchCancelled = [this](Touch*) { setHighlighted(false); };
    events().addEventListenerWithSceneGraphPriority(listener_.get(), this);
    return true;
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling during a hold drops the pressed look at once; the release then fires no click,
    // unless the button is enabled again first.
    if (!enabled) setHighlighted(false);
}

void Button::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    if (pressed_) {
        normal_->setVisible(!highlighted);
        pressed_->setVisible(highlighted);
    }
    // With the default zoom scale of 0.1 the pictures grow to 1.1. The scale goes on the pictures
    // and not on the button, so other children and the button's own scale stay as they are.
    const float scale = highlighted && zoomOnPress_ ? 1 + zoomScale_ : 1;
    for (Sprite* picture : {normal_.get(), pressed_.get()})
        if (picture) picture->setScale(scale);
}

bool Button::began(const Touch& touch) {
    // False leaves the touch unclaimed; once claimed, the touch is swallowed.
    if (!enabled_ || !touchHits(*this, touch.getLocation())) return false;
    setHighlighted(true);
    return true;
}

void Button::ended(const Touch& touch) {
    // Done before the tests below, so the button returns to normal even when no click follows.
    setHighlighted(false);
    if (!enabled_ || !click_ || !touchHits(*this, touch.getLocation())) return;
    const RefPtr<Ref> keepAlive(this); // the listener may take the button out of the scene
    // Called through a copy, because the listener may set another one and so destroy the function
    // that is still running.
    const ClickListener click = click_;
    click(this);
}

} // namespace px
