// Menu items: the click call-back and the two-picture item.
#include "platform/widgets/menu_item.h"

#include "platform/core/log.h"
#include "platform/widgets/picture_frame.h"

namespace px {

// Turns the calls of a menu into a picture change and a click. The plain item keeps the state and
// the call-back, the sprite item shows one of its two child pictures to match, and the image item
// only looks the pictures up by name before handing them to the sprite item's init. A name that
// finds nothing becomes a null picture, which stops the init for the normal one and is accepted
// for the selected one.
void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    const RefPtr<Ref> keepAlive(this); // the call-back may take the item out of the scene
    // Called through a copy, because the call-back may set another one on this item and would
    // otherwise destroy the function being run.
    const Callback callback = callback_;
    callback(this);
}

bool MenuItemSprite::init(Sprite* normal, Sprite* selected, Callback callback) {
    if (!normal) {
        log("MenuItemSprite: no normal picture");
        return false;
    }
    normal_ = normal;
    selected_ = selected;
    setCallback(std::move(callback));
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(normal->getContentSize());
    setCascadeOpacityEnabled(true);
    for (Sprite* picture : {normal, selected}) {
        if (!picture) continue;
        picture->setAnchorPoint({0, 0});
        addChild(picture);
    }
    showSelected(false);
    return true;
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showSelected(true);
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showSelected(false);
}

void MenuItemSprite::showSelected(bool held) {
    // With a single picture there is nothing to swap to, and hiding the normal one would leave the
    // held item blank.
    if (!selected_) return;
    normal_->setVisible(!held);
    selected_->setVisible(held);
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected, Callback callback) {
    const auto picture = [](const std::string& name) -> Sprite* {
        auto* frame = findPictureFrame(name);
        return frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    };
    return MenuItemSprite::init(picture(normal), picture(selected), std::move(callback));
}

} // namespace px
