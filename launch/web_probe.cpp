// What the page's tests read (window.pomelixProbe, set up only when the page is opened with ?test): the
// running screen, its dialogs, the board's score, where a button, a named node or a cell is in page
// coordinates, and how long the frames take.
#include <cstdio>
#include <string>
#include <variant>

#include <emscripten.h>

#include "board/game_scene.h"
#include "launch/record/button_lookup.h"
#include "launch/record/scene_query.h"
#include "launch/web_frame_clock.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/frame_loop.h"
#include "platform/sdl/sdl_render_view.h"

namespace {

std::string answer; // returned to the page, which copies it at once

const char* give(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

// A world point as CSS pixels of the page, from the top left of the canvas.
const char* pagePoint(px::Vec2 world) {
    const px::Director& director = px::director();
    const auto* view = dynamic_cast<const px::SdlRenderView*>(director.getView());
    if (!view) return give(R"({"error":"no canvas"})");
    const px::Vec2 origin = director.pixelToWorld({0, 0});
    const px::Vec2 unit = director.pixelToWorld({1, 1});
    const float perPixel = view->windowSize().width / view->frameSize().width;
    const float x = (world.x - origin.x) / (unit.x - origin.x) * perPixel;
    const float y = (world.y - origin.y) / (unit.y - origin.y) * perPixel;
    char text[64];
    std::snprintf(text, sizeof text, R"({"x":%.1f,"y":%.1f})", x, y);
    return give(text);
}

// The first node of that name (and tag, unless it is negative) under the top dialog, else the screen.
const px::Node* findNode(const px::Node& root, const std::string& name, int tag) {
    if (root.getName() == name && (tag < 0 || root.getTag() == tag)) return &root;
    for (const auto& child : root.getChildren())
        if (const px::Node* found = findNode(*child, name, tag)) return found;
    return nullptr;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* pomelix_probe_state() {
    std::string json = "{\"screen\":";
    const px::Node* screen = sim::runningScreen();
    json += quoted(screen ? sim::className(*screen) : "");
    json += ",\"dialogs\":[";
    const auto dialogs = sim::openDialogs();
    for (size_t i = 0; i < dialogs.size(); ++i)
        json += (i ? "," : "") + quoted(sim::className(*dialogs[i]));
    json += "]";
    if (const GameScene* board = sim::runningBoard()) {
        // At rest as the scenario runner's settle means it: nothing falling, clearing or announced.
        const bool busy = board->busyCount > 0 || board->clearing == 1 || board->targetPanel;
        json += ",\"score\":" + std::to_string(board->score) + ",\"boardBusy\":" + (busy ? "true" : "false");
    }
    json += ",\"steps\":" + std::to_string(px::engine().loop().steps());
    json += ",\"paused\":" + std::string(px::director().isPaused() ? "true" : "false");
    json += "," + launch::webFrameClock().json() + "}";
    return give(json);
}

EMSCRIPTEN_KEEPALIVE const char* pomelix_probe_button(const char* name) {
    const auto found = sim::visibleButtonCentre(name);
    if (const auto* reason = std::get_if<std::string>(&found))
        return give("{\"error\":" + quoted(*reason) + "}");
    return pagePoint(std::get<px::Vec2>(found));
}

EMSCRIPTEN_KEEPALIVE const char* pomelix_probe_node(const char* name, int tag) {
    const auto dialogs = sim::openDialogs();
    const px::Node* root = dialogs.empty() ? sim::runningScreen() : dialogs.back();
    const px::Node* node = root ? findNode(*root, name, tag) : nullptr;
    if (!node) return give("{\"error\":" + quoted(std::string("no node ") + name) + "}");
    const px::Size size = node->getContentSize();
    return pagePoint(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

EMSCRIPTEN_KEEPALIVE const char* pomelix_probe_cell(int col, int row) {
    const GameScene* board = sim::runningBoard();
    if (!board) return give(R"({"error":"no board is running"})");
    return pagePoint(board->boardLayer->convertToWorldSpace(board->cellCentre(col, row)));
}

EMSCRIPTEN_KEEPALIVE void pomelix_probe_reset_clock() {
    launch::webFrameClock() = {};
}

} // extern "C"
