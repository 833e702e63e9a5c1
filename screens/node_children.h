// Looking up the named children of a loaded node file, with one log line for a child the file lacks.
#pragma once

#include <string>

#include "platform/scene/node.h"
#include "platform/widgets/button.h"

namespace screens {

// The first node of that name below root (null, logged, when the file has none or root is null).
px::Node* namedChild(px::Node* root, const std::string& name);

template <class T> T* namedChildAs(px::Node* root, const std::string& name) {
    return dynamic_cast<T*>(namedChild(root, name));
}

// Shows or hides the named child when it exists.
void showChild(px::Node* root, const std::string& name, bool visible);

// A node-file button with the pressed zoom of every screen (-0.1) and its click handler; null when absent.
px::Button* wireButton(px::Node* root, const std::string& name, px::Button::ClickListener handler);

} // namespace screens
