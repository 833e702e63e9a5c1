// Searches the top dialog (or the screen) for a node-file button or menu item of a given name.
#include "launch/record/button_lookup.h"

#include "launch/record/scene_query.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/menu_item.h"
#include "platform/widgets/touch_hit.h"

namespace sim {
namespace {

// Turns a button name into a point to press, or into a sentence saying why there is none. The
// search has one root, the last open dialog or, with none open, the running screen, and walks down
// from it. The centre of the button found is converted to world coordinates and put to the touch
// test before it is returned.
bool pressable(const px::Node& node) {
    return dynamic_cast<const px::Button*>(&node) || dynamic_cast<const px::MenuItem*>(&node);
}

const px::Node* findButton(const px::Node& root, const std::string& name) {
    // Name and kind must both match, so a picture of the same name is passed over and the search
    // goes on below it. Parents are tried before children, and the first match wins.
    if (root.getName() == name && pressable(root)) return &root;
    for (const auto& child : root.getChildren())
        if (const px::Node* found = findButton(*child, name)) return found;
    return nullptr;
}

} // namespace

std::variant<px::Vec2, std::string> visibleButtonCentre(const std::string& name) {
    const std::vector<px::Node*> dialogs = openDialogs();
    // While a dialog is open, the buttons of the screen beneath it are not searched at all.
    const px::Node* root = dialogs.empty() ? runningScreen() : dialogs.back();
    if (!root) return std::string("no screen is running");
    const std::string where = className(*root);
    const px::Node* button = findButton(*root, name);
    if (!button) return "no button \"" + name + "\" in " + where;
    const px::Size size = button->getContentSize();
    const px::Vec2 centre = button->convertToWorldSpace({size.width / 2, size.height / 2});
    if (!px::touchHits(*button, centre))
        return "button \"" + name + "\" in " + where + " is not on screen yet";
    return centre;
}

} // namespace sim
