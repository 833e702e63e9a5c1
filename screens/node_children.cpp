// Named children of node files, tolerant of a file that lacks one.
#include "screens/node_children.h"

#include "platform/core/log.h"

namespace screens {

namespace {
// Finds the named children the screens work with and hands a missing one on as null, so a screen
// can carry on without it. Both helpers look up through namedChild, which does the logging.
constexpr float kPressedZoom = -0.1f;
}

px::Node* namedChild(px::Node* root, const std::string& name) {
    px::Node* child = root ? root->findChild(name) : nullptr;
    if (!child) px::log("The screen's node file has no child \"%s\"", name.c_str());
    return child;
}

void showChild(px::Node* root, const std::string& name, bool visible) {
    if (px::Node* child = namedChild(root, name)) child->setVisible(visible);
}

px::Button* wireButton(px::Node* root, const std::string& name, px::Button::ClickListener handler) {
    auto* button = namedChildAs<px::Button>(root, name);
    // Null also when the child exists but is no button; that case is not logged.
    if (!button) return nullptr;
    button->setPressedActionEnabled(true);
    // Being negative, the zoom shrinks a pressed button instead of enlarging it.
    button->setZoomScale(kPressedZoom);
    button->addClickEventListener(std::move(handler));
    return button;
}

} // namespace screens
