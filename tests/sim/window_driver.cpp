// Turns plan lines into SDL events at the window's pixels, found from the live scene as a player's eye would.
#include "window_driver.h"

#include <SDL.h>

#include <sstream>
#include <variant>

#include "board/game_scene.h"
#include "launch/record/button_lookup.h"
#include "launch/record/scene_query.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "tools/sim/fingers.h"

namespace sim_test {
namespace {

// Plays a plan through SDL's event queue. The constructor splits the text into lines; beforeStep
// then pushes one waiting event a call, and starts the next line only when none is waiting, the
// game has taken those pushed, and any wait or settle is over. startLine turns a line into events,
// a frame to wait for or the settling flag, or notes a problem. Events wait in world coordinates
// and become pixels in pushMouse, so they follow the viewport as it is when they are sent.
constexpr int kThirds = 3;
constexpr int kLongestLink = 10; // the length that earns an area or colour booster
constexpr int kSearchBudget = 200000;
// Shares the queue with SDL event types; SDL gives no event the type 0, so it cannot clash.
constexpr uint32_t kBackKey = 0;

// False for an empty cell, so code that has passed this check may dereference the piece.
bool linkable(const FruitMode* piece) {
    return piece && piece->isVisible() && !piece->locked && piece->type >= FruitTypeFirstFruit &&
           piece->type <= FruitTypeLastFruit;
}

// Depth-first over neighbours of one type, diagonals included; keeps the longest path found.
void extend(const GameScene& board, std::vector<std::pair<int, int>>& path,
            std::vector<std::pair<int, int>>& best, int& budget) {
    // Only a strictly longer path replaces best, so the first one found wins a tie.
    if (path.size() > best.size()) best = path;
    if (best.size() >= size_t(kLongestLink) || --budget <= 0) return;
    const auto [col, row] = path.back();
    const FruitType type = board.pieces[col][row]->type;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            const int c = col + dc, r = row + dr;
            if ((!dc && !dr) || c < 0 || r < 0 || c > 8 || r > 8) continue;
            if (!linkable(board.pieces[c][r]) || board.pieces[c][r]->type != type) continue;
            // A link may not use a cell twice; without this check the search would step back and
            // forth between two cells.
            if (std::find(path.begin(), path.end(), std::pair{c, r}) != path.end()) continue;
            path.emplace_back(c, r);
            extend(board, path, best, budget);
            path.pop_back();
        }
}

std::vector<std::pair<int, int>> longestLink(const GameScene& board) {
    std::vector<std::pair<int, int>> best;
    int budget = kSearchBudget; // a big cluster of one kind has more paths than a test can walk
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) {
            if (!linkable(board.pieces[c][r])) continue;
            std::vector<std::pair<int, int>> path{{c, r}};
            // best and budget carry over from one start to the next: after a link of ten is found,
            // the remaining starts return at once.
            extend(board, path, best, budget);
        }
    // A shorter link comes back as an empty list, which startLine reports as a problem.
    return best.size() >= 3 ? best : std::vector<std::pair<int, int>>{};
}

px::Vec2 cellPoint(const GameScene& board, int col, int row) {
    return board.boardLayer->convertToWorldSpace(board.cellCentre(col, row));
}

} // namespace

WindowDriver::WindowDriver(const std::string& plan) {
    std::istringstream in(plan);
    for (std::string line; std::getline(in, line);)
        lines_.push_back(line);
}

void WindowDriver::pushMouse(uint32_t type, px::Vec2 world) {
    // The inverse of Director::pixelToWorld, then pixels to window points.
    px::Director& director = px::director();
    const px::Rect viewport = director.getViewportInPixels();
    const float scale = director.getContentScale();
    SDL_Event event{};
    event.type = type;
    const int x = int(viewport.minX() + world.x * scale);
    // World y runs up and pixel y runs down, so the height is taken off the bottom edge: with maxY
    // 1920 and scale 2, world y 100 lands at 1720.
    const int y = int(viewport.maxY() - world.y * scale);
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x, event.motion.y = y, event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.x = x, event.button.y = y, event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&event);
}

// One point gives a button down and up in the same place, a click; more points add moves along
// each stretch between them. The path must not be empty, since its front and back are read
// unchecked.
void WindowDriver::press(std::vector<px::Vec2> path) {
    events_.emplace_back(SDL_MOUSEBUTTONDOWN, path.front());
    for (size_t i = 1; i < path.size(); ++i)
        for (const px::Vec2 point : sim::pathPoints(path[i - 1], path[i], kThirds))
            events_.emplace_back(SDL_MOUSEMOTION, point);
    events_.emplace_back(SDL_MOUSEBUTTONUP, path.back());
}

void WindowDriver::startLine(const std::string& line) {
    // Blank and comment lines count too, so the numbers in problems match the plan's text.
    ++lineNumber_;
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    const auto problem = [this](const std::string& what) {
        problems_.push_back("line " + std::to_string(lineNumber_) + ": " + what);
    };
    const GameScene* board = sim::runningBoard();
    if (verb.empty() || verb[0] == '#') return;
    if (verb == "click") {
        std::string name;
        words >> name;
        const auto centre = sim::visibleButtonCentre(name);
        if (const auto* where = std::get_if<px::Vec2>(&centre))
            press({*where});
        else
            problem(std::get<std::string>(centre));
    } else if (verb == "tap") {
        px::Vec2 at;
        words >> at.x >> at.y;
        press({at});
    } else if (verb == "drag" || verb == "link") {
        if (!board) return problem("no board to drag on");
        std::vector<std::pair<int, int>> cells;
        for (std::string cell; words >> cell;)
            cells.emplace_back(std::stoi(cell), std::stoi(cell.substr(cell.find(',') + 1)));
        if (verb == "link") cells = longestLink(*board);
        if (cells.empty()) return problem("no link on the board");
        std::vector<px::Vec2> path;
        for (const auto& [col, row] : cells)
            path.push_back(cellPoint(*board, col, row));
        press(path);
    } else if (verb == "wait") {
        double seconds = 0;
        words >> seconds;
        // Adding 0.5 before the cut rounds to the nearest frame: 0.51 seconds is 30.6 frames, so
        // 31.
        waitUntil_ = px::director().getFrameCount() + uint64_t(seconds * 60 + 0.5);
    } else if (verb == "settle") {
        settling_ = true;
    } else if (verb == "back") {
        events_.emplace_back(kBackKey, px::Vec2{});
    } else if (verb == "quit") {
        events_.emplace_back(SDL_QUIT, px::Vec2{});
    } else {
        problem("unknown plan line \"" + line + "\"");
    }
}

void WindowDriver::beforeStep() {
    if (!events_.empty()) {
        const auto [type, world] = events_.front();
        events_.pop_front();
        SDL_Event event{};
        if (type == kBackKey) {
            event.type = SDL_KEYUP;
            event.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&event);
        } else if (type == SDL_QUIT) {
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        } else {
            pushMouse(type, world);
        }
        return;
    }
    // A slow frame runs several steps after one poll: until the game has taken the events pushed, the
    // board cannot show what they started, so neither a wait nor a settle nor the next line may begin.
    if (SDL_HasEvents(SDL_KEYDOWN, SDL_MOUSEBUTTONUP) || SDL_HasEvent(SDL_QUIT)) return;
    if (px::director().getFrameCount() < waitUntil_) return;
    if (settling_) {
        const GameScene* board = sim::runningBoard();
        // Without a running board a settle ends at once, so it does not hang in a menu.
        if (board && !sim::boardAtRest(*board)) return;
        settling_ = false;
    }
    if (!lines_.empty()) {
        // Copied, because pop_front destroys the element.
        const std::string line = lines_.front();
        lines_.pop_front();
        startLine(line);
    }
}

} // namespace sim_test
