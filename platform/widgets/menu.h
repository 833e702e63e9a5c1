// A layer of menu items that claims the touches landing on them and fires an item when released on it.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/input/event_listener.h"
#include "platform/scene/scene.h"
#include "platform/widgets/menu_item.h"

namespace px {

class Menu : public Layer {
  public:
    static Menu* create(std::initializer_list<MenuItem*> items) {
        return make<Menu>(std::vector<MenuItem*>(items));
    }
    static Menu* create(const std::vector<MenuItem*>& items) { return make<Menu>(items); }
    // Covers the visible area from (0, 0) like any layer; the items are its children, opacity cascades.
    bool init(const std::vector<MenuItem*>& items);

    void addItem(MenuItem* item) { addChild(item); }
    // A disabled menu claims no touches.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

  private:
    // The enabled item under the point, the one drawn on top first.
    MenuItem* itemAt(Vec2 world);
    bool began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
    void cancelled();

    RefPtr<TouchListener> listener_;
    RefPtr<MenuItem> held_;
    bool enabled_ = true;
};

} // namespace px
