// A layer of menu items that claims the touches landing on them.
#include "platform/widgets/menu.h"

#include "platform/app/engine.h"
#include "platform/input/event_dispatcher.h"
#include "platform/widgets/touch_hit.h"

namespace px {

// Follows one touch through held_, the item under the finger. A press fills it, a move swaps it,
// and a release empties it and activates the item if the finger is still there; a cancelled touch
// only empties it. Each change of held_ goes with selected() or unselected(), so no item keeps its
// held look afterwards.
bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setCascadeOpacityEnabled(true);
    for (MenuItem* item : items)
        addItem(item);
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch) { return began(*touch); };
    listener_->onTouchMoved = [this](Touch* touch) { moved(*touch); };
    listener_->onTouchEnded = [this](Touch* touch) { ended(*touch); };
    listener_->onTouchCancelled = [this](Touch*) { cancelled(); };
    events().addEventListenerWithSceneGraphPriority(listener_.get(), this);
    return true;
}

MenuItem* Menu::itemAt(Vec2 world) {
    const auto& children = sortedChildren();
    // Walks the sorted children backwards so that of two overlapping items the upper one wins;
    // children that are not menu items fail the cast and are passed over.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isEnabled() && touchHits(*item, world)) return item;
    }
    return nullptr;
}

bool Menu::began(const Touch& touch) {
    // While an item is held, a second finger is refused and cannot take held_ over.
    if (!enabled_ || held_) return false;
    held_ = itemAt(touch.getLocation());
    if (!held_) return false;
    held_->selected();
    return true;
}

void Menu::moved(const Touch& touch) {
    MenuItem* under = itemAt(touch.getLocation());
    if (under == held_.get()) return;
    if (held_) held_->unselected();
    held_ = under;
    if (held_) held_->selected();
}

void Menu::ended(const Touch& touch) {
    // Emptied before the call-back runs, while the local reference keeps the item alive until
    // activate() returns.
    const RefPtr<MenuItem> item = std::move(held_);
    held_.reset();
    if (!item) return;
    item->unselected();
    // A finger may lift far from where it last moved: only a release on the item counts.
    if (itemAt(touch.getLocation()) == item.get()) item->activate();
}

void Menu::cancelled() {
    if (held_) held_->unselected();
    held_.reset();
}

} // namespace px
