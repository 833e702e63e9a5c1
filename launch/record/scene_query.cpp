// Finds the screen and its dialogs in the running scene, and names their classes.
#include "launch/record/scene_query.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "board/game_scene.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/scene/scene.h"

namespace sim {
namespace {

// Answers what is on screen by walking the running scene's nodes anew on each call, with nothing
// stored in between. The screen is the scene's first child that is a layer; dialogs are other
// layers at or above the dialog z-order, looked for among the children of the scene and of the
// screen. The board queries build on these two lookups.
void addDialogsOf(const px::Node& parent, const px::Node* screen, std::vector<px::Node*>& dialogs) {
    std::vector<px::Node*> children;
    for (const auto& child : parent.getChildren())
        if (child.get() != screen && child->getLocalZOrder() >= kDialogZ &&
            dynamic_cast<px::Layer*>(child.get()))
            children.push_back(child.get());
    // The sort is stable, so layers of equal z-order keep their child order: 100, 120, 100 becomes
    // the first 100, the second 100, then 120.
    std::stable_sort(children.begin(), children.end(), [](const px::Node* a, const px::Node* b) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    });
    dialogs.insert(dialogs.end(), children.begin(), children.end());
}

} // namespace

std::string className(const px::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it has to be released with free and not
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // The last "::" is found at index 2 of "px::Layer", and the text from index 4 on is "Layer".
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

px::Node* runningScreen() {
    const px::Scene* scene = px::director().getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (dynamic_cast<px::Layer*>(child.get())) return child.get();
    return nullptr;
}

std::vector<px::Node*> openDialogs() {
    std::vector<px::Node*> dialogs;
    const px::Scene* scene = px::director().getRunningScene();
    if (!scene) return dialogs;
    const px::Node* screen = runningScreen();
    // Each group is sorted by itself: the scene's dialogs come first and the screen's follow,
    // whatever their z-orders.
    addDialogsOf(*scene, screen, dialogs);
    if (screen) addDialogsOf(*screen, screen, dialogs);
    return dialogs;
}

GameScene* runningBoard() {
    // A dynamic_cast of null gives null, so this also holds before any scene runs.
    return dynamic_cast<GameScene*>(runningScreen());
}

bool boardAtRest(const GameScene& board) {
    if (!openDialogs().empty()) return true;
    return board.busyCount <= 0 && board.clearing != 1 && !board.targetPanel;
}

} // namespace sim
