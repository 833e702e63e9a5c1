// MyClass: fitting 480 x 800 pictures to the visible area, two-picture menu items and the hour stamp.
#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "platform/widgets/menu_item.h"

namespace px {
class Engine;
}

// Tests fix the time of day the game reads on one engine; the system's clock otherwise.
void fixWallClock(px::Engine& engine, std::function<std::time_t()> clock);

class MyClass {
  public:
    // Cover: one uniform scale, the larger of W / 480 and H / 800; the overflow is cut by the screen edges.
    static void ScaleSprite(px::Sprite* sprite);
    // Horizontal scale W / 480; the vertical scale is left alone.
    static void ScaleSpriteX(px::Sprite* sprite);
    // W / 480 across and H / 800 up: proportions not kept.
    static void ScaleSpriteXY(px::Sprite* sprite);

    // A two-picture item from sprite frames whose pressed picture is scaled by `scale` about the item's
    // centre; with 0 the item shows nothing while held. Null (logged) when the normal frame is missing.
    static px::MenuItemSprite* CreateScaledMenuItem(const std::string& normal, const std::string& pressed,
                                                    px::MenuItem::Callback handler, float scale);

    // Local time as YYYYMMDDHH (5 March 2024, 14:27 gives 2024030514), read from the clock fixed for the
    // running engine when one is (see fixWallClock), else the system's.
    static int getLocationTime();
};
