// Menu items: a click call-back fired by the menu, and the two-picture item that shows its selected picture
// while held.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/node.h"
#include "platform/scene/sprite.h"

namespace px {

class MenuItem : public Node {
  public:
    using Callback = std::function<void(Ref* sender)>;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Runs the click call-back with this item as the sender.
    void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    // A disabled item is passed over by its menu.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

  private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

class MenuItemSprite : public MenuItem {
  public:
    // The pictures become children anchored at their lower-left corner, keeping the positions they have;
    // the item takes the normal picture's size and is anchored at its centre. Without a selected picture
    // the normal one stays while held.
    static MenuItemSprite* create(Sprite* normal, Sprite* selected, Callback callback) {
        return make<MenuItemSprite>(normal, selected, std::move(callback));
    }
    // Fails (logged) without a normal picture.
    bool init(Sprite* normal, Sprite* selected, Callback callback);

    Sprite* getNormalImage() const { return normal_.get(); }
    Sprite* getSelectedImage() const { return selected_.get(); }
    void selected() override;
    void unselected() override;

  private:
    void showSelected(bool held);

    RefPtr<Sprite> normal_;
    RefPtr<Sprite> selected_;
};

// The same item from picture names: a frame of a loaded sheet first, a picture file otherwise.
class MenuItemImage : public MenuItemSprite {
  public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback) {
        return make<MenuItemImage>(normal, selected, std::move(callback));
    }
    bool init(const std::string& normal, const std::string& selected, Callback callback);
};

} // namespace px
