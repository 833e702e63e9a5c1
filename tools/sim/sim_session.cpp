// Carries out scenario commands on one engine; time passes in the frame loop's steps of 1/60 s.
#include "tools/sim/sim_session.h"

#include <cmath>
#include <map>
#include <string_view>
#include <utility>
#include <variant>

#include "board/board_seed.h"
#include "board/game_scene.h"
#include "content/levels/level_overrides.h"
#include "host/host_table.h"
#include "host/tarn_ad_sdk.h"
#include "launch/content_set.h"
#include "launch/design_size.h"
#include "launch/frame_size.h"
#include "launch/pomelix_app.h"
#include "launch/record/board_dump.h"
#include "launch/record/button_lookup.h"
#include "launch/record/scene_query.h"
#include "launch/record/session_dump.h"
#include "platform/app/director.h"
#include "platform/app/frame_loop.h"
#include "platform/app/render_view.h"
#include "platform/audio/sound_player.h"
#include "platform/core/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_view.h"
#include "platform/input/event_dispatcher.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/sdl/sdl_screenshot.h"
#include "platform/storage/settings_store.h"
#include "screens/level_scene.h"
#include "screens/menu_scene.h"
#include "tools/testkit/board_editing.h"
#include "tools/testkit/recording_host.h"

namespace sim {
namespace {

// Maps a checked command to a handler that acts on the engine at once, and turns waiting into a
// hold measured in game steps. begin finds and runs the handler; holding then says whether the
// clock must move on before the next command, and run steps the frame loop for as long as it does.
// Most gestures go through one Fingers object, raw touches straight to the dispatcher. The seed,
// the host recorder, the started flag and the last dump outlive the command that set them and
// shape later ones.
constexpr int kFramesPerSecond = 60;
// 120 s at 60 steps a second make 7200 steps. The message in holding spells out the same 120 s, so
// the two change together.
constexpr long kSettleLimitFrames = 120L * kFramesPerSecond;
constexpr int kCellSteps = 3;  // thirds of a cell between two cells of a drag
constexpr int kSwipeSteps = 8; // moves between the two ends of a swipe
constexpr int kFirstFinger = 0;
constexpr int kSecondFinger = 1;

// The sheets the loading screen registers at launch, which a board opened directly needs as well.
constexpr const char* kSheets[] = {"menu.plist", "dlg.plist", "ui.plist", "effect.plist", "sprite.plist"};

px::EngineOptions engineOptions(const SimOptions& options) {
    // Quiet and empty before the store loads, so that what it says about its file reaches the first dump.
    px::setLogEcho(false);
    px::takeLogLines();
    auto backend = std::make_unique<px::HeadlessBackend>(options.frame, options.framesPerSecond);
    backend->setScreenshotHook(px::writeScreenshotPng);
    px::EngineOptions engine;
    engine.contentRoot = options.contentDir;
    engine.backend = std::move(backend);
    engine.settings = options.settingsFile ? std::make_unique<px::SettingsStore>(*options.settingsFile)
                                           : std::make_unique<px::SettingsStore>();
    return engine;
}

} // namespace

// engine_ is bound to *ownEngine_, which works because the class declares ownEngine_ first and
// members are initialised in declaration order. The same order destroys app_ before the engine.
SimSession::SimSession(const SimOptions& options, std::ostream& dumps)
    : seed_(options.seed), dumps_(dumps), ownEngine_(std::make_unique<px::Engine>(engineOptions(options))),
      engine_(*ownEngine_) {
    makeView();
}

// An engine must exist already. ownEngine_ stays null, and frame uses that to tell a window replay
// from a headless run.
SimSession::SimSession(std::optional<uint32_t> seed, std::ostream& dumps)
    : seed_(seed), dumps_(dumps), engine_(px::engine()) {
    makeView();
}

// Defined here because PomelixApp is only forward declared in the header, and destroying the
// unique_ptr to it needs the complete type.
SimSession::~SimSession() = default;

void SimSession::makeView() {
    // No design resolution yet: until a start sets one, the visible size is the frame's, as the start-up
    // routine must see it (the small-screen setting depends on it).
    engine_.director().setView(engine_.backend().createView("Pomelix"));
    installRecordingHost();
}

// A command that sets no hold returns without running a frame. The loop counts steps, not frames,
// so a display rate other than 60 changes how many frames run but not how much game time passes. A
// problem from begin takes precedence over one from the hold.
std::optional<std::string> SimSession::run(const Command& command) {
    auto problem = begin(command);
    std::optional<std::string> holdProblem;
    while (holding(holdProblem))
        engine_.loop().runOneFrame();
    return problem ? problem : holdProblem;
}

// A hold ends when the step count reaches untilStep: a wait of 30 steps begun at step 100 holds
// through 129 and lets go at 130. A settle also ends as soon as the board is at rest or no board
// is running, which can be before a single step.
bool SimSession::holding(std::optional<std::string>& problem) {
    if (!hold_) return false;
    const GameScene* board = runningBoard();
    if (hold_->settle && (!board || boardAtRest(*board))) {
        hold_.reset();
        return false;
    }
    if (steps() < hold_->untilStep) return true;
    // Only a settle that ran out of time gets here with a problem, and board is not null then,
    // since a settle without a board returned above. The name is added here because begin has long
    // returned.
    if (hold_->settle)
        problem = hold_->name + ": the board was still busy after 120 s (busyCount " +
                  std::to_string(board->busyCount) + ")";
    hold_.reset();
    return false;
}

// Stores an absolute step, so the hold does not depend on how often holding is asked. A count of 0
// lets go at the first question.
void SimSession::holdFor(uint64_t count, bool settle, const std::string& name) {
    hold_ = Hold{steps() + count, settle, name};
}

uint64_t SimSession::steps() const {
    return engine_.director().getFrameCount();
}

// Some handlers serve two words and look at command.name to tell them apart, such as down and
// down2. They index numbers and cells without checking, so a new command needs its argument count
// enforced by the parser. A handler's problem is prefixed with the command's name.
std::optional<std::string> SimSession::begin(const Command& command) {
    using Handler = Result (SimSession::*)(const Command&);
    static const std::map<std::string_view, Handler> handlers{
        {"set", &SimSession::set},
        {"leveldata", &SimSession::overrideLevel},
        {"layout", &SimSession::overrideLevel},
        {"start", &SimSession::start},
        {"piece", &SimSession::piece},
        {"wait", &SimSession::wait},
        {"settle", &SimSession::settle},
        {"drag", &SimSession::drag},
        {"down", &SimSession::down},
        {"move", &SimSession::move},
        {"up", &SimSession::up},
        {"down2", &SimSession::down},
        {"up2", &SimSession::up},
        {"tap", &SimSession::tap},
        {"key", &SimSession::key},
        {"click", &SimSession::click},
        {"swipe", &SimSession::swipe},
        {"host", &SimSession::host},
        {"videook", &SimSession::videoOk},
        {"screenshot", &SimSession::screenshot},
        {"dump", &SimSession::dump},
        {"at", &SimSession::at},
        {"seed", &SimSession::seed},
        {"frame", &SimSession::frame},
        {"touch", &SimSession::touch},
        {"expect", &SimSession::expect},
    };
    const auto handler = handlers.find(command.name);
    if (handler == handlers.end()) return "no handler for \"" + command.name + "\"";
    if (auto problem = (this->*handler->second)(command)) return command.name + ": " + *problem;
    return std::nullopt;
}

SimSession::Result SimSession::set(const Command& command) {
    engine_.settings().setInteger(command.text, static_cast<int>(command.numbers[0]));
    return std::nullopt;
}

SimSession::Result SimSession::overrideLevel(const Command& command) {
    const px::LevelTable table = command.name == "layout" ? px::LevelTable::Layout : px::LevelTable::Data;
    px::setLevelOverride(table, static_cast<int>(command.numbers[0]), command.text);
    return std::nullopt;
}

SimSession::Result SimSession::start(const Command& command) {
    // Each start replays from the same seed; boards the game opens itself (restart, next) take the
    // following seeds.
    if (seed_) board_seed::fixFirst(engine_, *seed_);
    // A screen started over the pause dialog would otherwise run with every action stopped.
    engine_.director().resume();
    // Dereferenced unchecked: the text must be one of the words in kStartScreens.
    const StartScreen screen = *startScreenNamed(command.text);
    // Set before anything can fail, so a failed start also rules out a later frame command.
    started_ = true;
    if (screen == StartScreen::Boot) {
        // The application is kept in a member so that it lives on after this call. A second boot
        // builds the new one before the old one is destroyed.
        app_ = std::make_unique<PomelixApp>();
        if (!app_->start()) return "the start-up routine failed";
    } else {
        // Screens opened directly, in the design size and pictures the start-up routine would choose for
        // this frame, after the sheets that the loading screen registers at launch.
        px::Director& director = engine_.director();
        director.setDesignResolution(launch::fitDesignToFrame(director.getView()->frameSize()),
                                     px::FitPolicy::ShowAll);
        launch::useContentSetForFrame();
        loadSheetsOnce();
        px::Scene* scene = screen == StartScreen::Game   ? GameScene::createScene()
                           : screen == StartScreen::Menu ? MenuScene::createScene()
                                                         : LevelScene::createScene();
        if (!scene) return "the " + command.text + " screen could not be set up";
        engine_.director().replaceScene(scene);
    }
    // Lets the game take one step before the next script line acts on the new screen. A start that
    // failed has returned already and holds nothing.
    holdFor(1);
    return std::nullopt;
}

SimSession::Result SimSession::piece(const Command& command) {
    GameScene* board = runningBoard();
    if (!board) return "no board scene is running (start game first)";
    // A piece swapped under a link or an animation would leave them holding a piece off the board.
    if (!board->selFruits.empty()) return "a link is being drawn (up first)";
    if (board->busyCount > 0 || board->clearing == 1) return "the board is busy (settle first)";
    const Cell cell = command.cells[0];
    const auto type = static_cast<FruitType>(command.numbers[0]);
    // The second number is optional and counts as 0 when left out.
    const auto daoJu = static_cast<FruitDaoJu>(command.numbers.size() > 1 ? command.numbers[1] : 0);
    if (!board_editing::replacePiece(*board, cell.col, cell.row, type, daoJu))
        return "cell " + std::to_string(cell.col) + "," + std::to_string(cell.row) + " is not on this board";
    return std::nullopt;
}

SimSession::Result SimSession::wait(const Command& command) {
    // Rounds to the nearest step: 0.25 s gives 15 steps, 0.01 s gives 0.6 and so 1, and 0.005 s
    // gives 0.3 and so no wait.
    holdFor(uint64_t(std::lround(command.numbers[0] * kFramesPerSecond)));
    return std::nullopt;
}

SimSession::Result SimSession::at(const Command& command) {
    const auto step = static_cast<uint64_t>(command.numbers[0]);
    // Must come before the subtraction below, which is unsigned and would wrap round to a huge
    // hold. The current step itself is accepted and holds for nothing.
    if (step < steps())
        return "step " + std::to_string(step) + " has passed (now " + std::to_string(steps()) + ")";
    holdFor(step - steps());
    return std::nullopt;
}

SimSession::Result SimSession::seed(const Command& command) {
    // Takes effect at once and is also remembered, so that later starts replay from this seed
    // instead of the one given on the command line.
    seed_ = static_cast<uint32_t>(command.numbers[0]);
    board_seed::fixFirst(engine_, *seed_);
    return std::nullopt;
}

// Sends one raw event with the finger id and position as written, bypassing fingers_, so the
// script itself has to pair each began with its end.
SimSession::Result SimSession::touch(const Command& command) {
    const px::Vec2 at{static_cast<float>(command.numbers[1]), static_cast<float>(command.numbers[2])};
    const int id = static_cast<int>(command.numbers[0]);
    px::EventDispatcher& events = engine_.events();
    if (command.text == "began") events.touchBegan(id, at);
    if (command.text == "moved") events.touchMoved(id, at);
    if (command.text == "ended") events.touchEnded(id, at);
    if (command.text == "cancelled") events.touchCancelled(id, at);
    return std::nullopt;
}

SimSession::Result SimSession::settle(const Command& command) {
    holdFor(kSettleLimitFrames, true, command.name);
    return std::nullopt;
}

SimSession::Result SimSession::drag(const Command& command) {
    // All the cells are turned into points before the finger goes down, so a missing board leaves
    // no touch half made. The parser must supply at least one cell. No hold is set, so the whole
    // drag falls between two steps; four cells make three stretches of kCellSteps moves.
    std::vector<px::Vec2> points;
    for (const Cell cell : command.cells) {
        const auto point = cellPoint(cell);
        if (!point) return "no board scene is running";
        points.push_back(*point);
    }
    if (auto problem = fingers_.down(kFirstFinger, points.front())) return problem;
    for (size_t i = 1; i < points.size(); ++i)
        fingers_.move(kFirstFinger, points[i], kCellSteps);
    return fingers_.up(kFirstFinger);
}

SimSession::Result SimSession::down(const Command& command) {
    const auto point = cellPoint(command.cells[0]);
    if (!point) return "no board scene is running";
    return fingers_.down(command.name == "down2" ? kSecondFinger : kFirstFinger, *point);
}

SimSession::Result SimSession::move(const Command& command) {
    const auto point = cellPoint(command.cells[0]);
    if (!point) return "no board scene is running";
    return fingers_.move(kFirstFinger, *point, kCellSteps);
}

SimSession::Result SimSession::up(const Command& command) {
    return fingers_.up(command.name == "up2" ? kSecondFinger : kFirstFinger);
}

SimSession::Result SimSession::tap(const Command& command) {
    const px::Vec2 at{static_cast<float>(command.numbers[0]), static_cast<float>(command.numbers[1])};
    if (auto problem = fingers_.down(kFirstFinger, at)) return problem;
    return fingers_.up(kFirstFinger);
}

SimSession::Result SimSession::key(const Command& command) {
    // Only the release is sent, with no press before it.
    engine_.events().keyReleased(static_cast<int>(command.numbers[0]));
    return std::nullopt;
}

SimSession::Result SimSession::click(const Command& command) {
    // Gives either the button's centre or the reason there is none. The click is then an ordinary
    // touch at that point, so it takes the same path as a tap.
    const auto centre = visibleButtonCentre(command.text);
    if (const auto* problem = std::get_if<std::string>(&centre)) return *problem;
    if (auto problem = fingers_.down(kFirstFinger, std::get<px::Vec2>(centre))) return problem;
    return fingers_.up(kFirstFinger);
}

SimSession::Result SimSession::swipe(const Command& command) {
    // Reads the pair of numbers that begins at index i: at(0) is the start of the swipe and at(2)
    // its end, so four numbers are needed.
    const auto at = [&command](size_t i) {
        return px::Vec2{static_cast<float>(command.numbers[i]), static_cast<float>(command.numbers[i + 1])};
    };
    if (auto problem = fingers_.down(kFirstFinger, at(0))) return problem;
    fingers_.move(kFirstFinger, at(2), kSwipeSteps);
    return fingers_.up(kFirstFinger);
}

SimSession::Result SimSession::host(const Command& command) {
    if (command.text == "none") {
        // The calls must be taken before the host is replaced, as the recorder goes with it. They
        // wait in hostCalls_ for the next dump, and recorder_ is cleared so that it does not point
        // at a destroyed host.
        const std::vector<std::string> calls = takeHostCalls();
        hostCalls_ = calls;
        recorder_ = nullptr;
        engine_.setHost(std::make_unique<HostTable>()); // knows no method at all
        return std::nullopt;
    }
    // After "host none", a host line with an answer puts a new recorder in place first.
    if (!recorder_) installRecordingHost();
    recorder_->setAnswer(command.text, static_cast<int>(command.numbers[0]));
    return std::nullopt;
}

SimSession::Result SimSession::frame(const Command& command) {
    const px::Size frame{float(command.numbers[0]), float(command.numbers[1])};
    if (started_) return std::string("comes before the first start: a start lays the screens out");
    // A window cannot be resized from here, so its size is only compared with the script's. A
    // difference is logged and the replay goes on.
    if (!ownEngine_) {
        // The window replay opened its window at this frame, unless the display had no room for it.
        const px::Size window = engine_.director().getView()->frameSize();
        if (!(window == frame))
            px::log("The window's frame is %s, the script's %s: its expects may differ",
                    launch::frameSizeText(window).c_str(), launch::frameSizeText(frame).c_str());
        return std::nullopt;
    }
    // The view is replaced as a whole, so the new one needs its own screenshot hook; the one set
    // on the backend is not passed on here.
    auto pictures = std::make_shared<const px::ScreenshotHook>(px::writeScreenshotPng);
    engine_.director().setView(std::make_unique<px::HeadlessView>(frame, std::move(pictures)));
    return std::nullopt;
}

SimSession::Result SimSession::videoOk(const Command&) {
    // Calls the native function that the Java side would enter through JNI, with null for both the
    // environment and the class.
    Java_com_quillnest_pomelix_TarnAdSDK_videoOK(nullptr, nullptr);
    return std::nullopt;
}

SimSession::Result SimSession::screenshot(const Command& command) {
    px::Director& director = engine_.director();
    if (!director.getView()->screenshot(director.buildDrawList(), director, command.text))
        return "could not write " + command.text + " (the log says why)";
    return std::nullopt;
}

SimSession::Result SimSession::dump(const Command&) {
    // Taking the host calls empties them, so a dump lists those made since the previous dump. The
    // result is kept for expect.
    lastDump_ = dumpLine(engine_, takeHostCalls(), latestSettings(engine_.settings().writes()));
    dumps_ << lastDump_.dump() << std::endl;
    return std::nullopt;
}

SimSession::Result SimSession::expect(const Command& command) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the one check below covers both cases.
    const auto wanted = nlohmann::ordered_json::parse(command.text, nullptr, false);
    if (!wanted.is_object()) return std::string("the expected fields are not a JSON object");
    if (lastDump_.is_null()) return std::string("nothing dumped yet (dump first)");
    std::string differing;
    // Only the fields named in the script are compared. Wanting {"a":1,"b":2} from a dump of
    // {"a":1,"c":9} reports just "b", as a missing field counts as different. contains has to come
    // first, because operator[] would add the missing field to lastDump_.
    for (const auto& [field, value] : wanted.items())
        if (!lastDump_.contains(field) || lastDump_[field] != value)
            differing += (differing.empty() ? "" : ", ") + field;
    if (differing.empty()) return std::nullopt;
    return "the last dump differs from the recorded run in " + differing;
}

void SimSession::loadSheetsOnce() {
    // Later starts on the same session find the sheets already registered and skip them.
    if (sheetsLoaded_) return;
    sheetsLoaded_ = true;
    for (const char* sheet : kSheets)
        engine_.frames().addSpriteFramesWithFile(sheet);
}

std::optional<px::Vec2> SimSession::cellPoint(Cell cell) const {
    const GameScene* board = runningBoard();
    if (!board || !board->boardLayer) return std::nullopt;
    // cellCentre is relative to the board layer, while the fingers need world points, hence the
    // conversion.
    return board->boardLayer->convertToWorldSpace(board->cellCentre(cell.col, cell.row));
}

void SimSession::installRecordingHost() {
    auto recorder = std::make_unique<RecordingHost>();
    // The engine owns the host, so the plain pointer is taken before the move and is good only
    // while this host stays installed.
    recorder_ = recorder.get();
    engine_.setHost(std::move(recorder));
}

std::vector<std::string> SimSession::takeHostCalls() {
    // Calls saved from a replaced host come first, then the current recorder's, which keeps them
    // in the order they were made. Both sources are left empty.
    std::vector<std::string> calls = std::exchange(hostCalls_, {});
    if (recorder_) {
        const std::vector<std::string> recent = recorder_->takeCalls();
        calls.insert(calls.end(), recent.begin(), recent.end());
    }
    return calls;
}

} // namespace sim
