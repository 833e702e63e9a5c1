// The recorder's lines are written with one write() each, so a crash loses nothing before it, and the
// signal handler can still add its own lines with calls that are safe there.
#include "launch/record/session_recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>

#include "board/board_seed.h"
#include "host/host_call_text.h"
#include "launch/record/session_dump.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/render_view.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings_store.h"

namespace sim {
namespace {

// Answers the replay's host must give; the others are ignored by the game.
constexpr const char* kAnsweredMethods[] = {"hasNative", "hasVideo", "hasMore"};

// Faults are caught whoever else handles them (a sanitizer's report follows ours); a request to stop only
// where nobody does, since SDL turns it into a quit that ends the recording well.
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kStopSignals[] = {SIGTERM, SIGINT};
constexpr int kSignalSlots = 65;

// What each caught signal did before, restored before it is raised again.
struct sigaction previousActions[kSignalSlots];
bool caught[kSignalSlots];

// What the signal handler needs; only plain loads and write() happen there.
int signalFd = -1;
const px::Director* signalDirector = nullptr;
// The step the file has already reached; a kill before the next frame must not write an earlier one.
std::atomic<uint64_t> signalLastAt{0};

// Decimal digits of `value` into `out`; returns the count. Safe in a signal handler.
size_t digits(uint64_t value, char* out) {
    char reversed[24];
    size_t n = 0;
    do {
        reversed[n++] = char('0' + value % 10);
        value /= 10;
    } while (value);
    for (size_t i = 0; i < n; ++i)
        out[i] = reversed[n - 1 - i];
    return n;
}

void append(char* buffer, size_t& used, const char* text) {
    const size_t n = std::strlen(text);
    std::copy_n(text, n, buffer + used);
    used += n;
}

// The file stays a script that replays up to the step the run reached, then says why it stops there.
void onFatalSignal(int signal) {
    if (signalFd >= 0) {
        char buffer[256];
        size_t used = 0;
        const uint64_t step = signalDirector ? signalDirector->getFrameCount() : 0;
        if (step > signalLastAt.load()) {
            append(buffer, used, "at ");
            used += digits(step, buffer + used);
            append(buffer, used, "\n");
        }
        append(buffer, used, "dump\n# the recorded run was ended by signal ");
        used += digits(uint64_t(signal), buffer + used);
        append(buffer, used, " (");
        append(buffer, used, sigabbrev_np(signal) ? sigabbrev_np(signal) : "?");
        append(buffer, used, ") after step ");
        used += digits(step, buffer + used);
        append(buffer, used, "; what it did up to there replays\n");
        [[maybe_unused]] const ssize_t written = ::write(signalFd, buffer, used);
    }
    sigaction(signal, &previousActions[signal], nullptr);
    caught[signal] = false;
    std::raise(signal);
}

void catchSignal(int signal, bool alwaysOn) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    if (!alwaysOn && current.sa_handler != SIG_DFL) return;
    struct sigaction ours {};
    ours.sa_handler = onFatalSignal;
    sigemptyset(&ours.sa_mask);
    sigaction(signal, &ours, &previousActions[signal]);
    caught[signal] = true;
}

void catchFatalSignals(bool on) {
    if (!on) {
        for (int signal = 1; signal < kSignalSlots; ++signal)
            if (caught[signal]) sigaction(signal, &previousActions[signal], nullptr), caught[signal] = false;
        return;
    }
    for (const int signal : kFaultSignals)
        catchSignal(signal, true);
    for (const int signal : kStopSignals)
        catchSignal(signal, false);
}

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

const char* phase(px::InputEvent::Kind kind) {
    switch (kind) {
    case px::InputEvent::Kind::Began:
        return "began";
    case px::InputEvent::Kind::Moved:
        return "moved";
    case px::InputEvent::Kind::Ended:
        return "ended";
    case px::InputEvent::Kind::Cancelled:
        return "cancelled";
    case px::InputEvent::Kind::KeyReleased:
        break;
    }
    return "";
}

} // namespace

// Passes every call on and tells the recorder what was called and answered.
class SessionRecorder::WatchedHost final : public px::StaticMethods {
  public:
    WatchedHost(std::unique_ptr<px::StaticMethods> host, SessionRecorder& recorder)
        : host_(std::move(host)), recorder_(recorder) {}

    std::optional<int> call(const std::string& classPath, const std::string& method,
                            const std::string& descriptor, const std::vector<px::HostArg>& args) override {
        const std::optional<int> answer = host_->call(classPath, method, descriptor, args);
        if (!answer) return answer;
        recorder_.hostAnswered(method, *answer);
        recorder_.hostCalled(formatHostCall(method, args));
        return answer;
    }

  private:
    std::unique_ptr<px::StaticMethods> host_;
    SessionRecorder& recorder_;
};

std::unique_ptr<SessionRecorder> SessionRecorder::create(const std::filesystem::path& file,
                                                         std::string& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write the recording \"" + file.string() + "\": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<SessionRecorder>(new SessionRecorder(fd));
}

SessionRecorder::SessionRecorder(int fd) : fd_(fd) {
    for (const char* method : kAnsweredMethods)
        answers_[method] = 0; // the runner's test host answers 0 until told
}

SessionRecorder::~SessionRecorder() {
    if (signalFd == fd_) {
        catchFatalSignals(false);
        signalFd = -1;
        signalDirector = nullptr;
    }
    ::close(fd_);
}

std::unique_ptr<px::StaticMethods> SessionRecorder::watchHost(std::unique_ptr<px::StaticMethods> host) {
    return std::make_unique<WatchedHost>(std::move(host), *this);
}

void SessionRecorder::begin(px::Engine& engine, uint32_t firstSeed, bool withHost) {
    engine_ = &engine;
    board_seed::fixFirst(engine, firstSeed);
    startSettings_ = engine.settings().values();
    line("# A session recorded by pomelix; replay it with: pomelix-sim FILE (or pomelix-sim --window FILE)");
    line("# Steps are game steps of 1/60 s; each 'expect' is the state the recorded run showed there.");
    line("seed " + std::to_string(firstSeed));
    for (const auto& [key, value] : startSettings_)
        line("set " + key + " " + std::to_string(value));
    // The frame the screens are laid out in: a replay takes the same, whatever size its own window or
    // headless frame would have (a window shrunk to fit its display included).
    if (const px::RenderView* view = engine.director().getView()) {
        const px::Size frame = view->frameSize();
        line("frame " + std::to_string(int(frame.width)) + "x" + std::to_string(int(frame.height)));
    }
    if (!withHost) line("host none");
    line("start boot");
    lastAt_ = 1; // where the replay's start leaves it
    signalLastAt = lastAt_;
    signalFd = fd_;
    signalDirector = &engine.director();
    catchFatalSignals(true);
    engine.events().setInputObserver([this](const px::InputEvent& event) { input(event); });
}

void SessionRecorder::line(const std::string& text) {
    const std::string whole = text + "\n";
    [[maybe_unused]] const ssize_t written = ::write(fd_, whole.data(), whole.size());
}

uint64_t SessionRecorder::steps() const {
    return engine_ ? engine_->director().getFrameCount() : 0;
}

void SessionRecorder::advanceTo(uint64_t step) {
    if (step <= lastAt_) return;
    lastAt_ = step;
    signalLastAt = step;
    line("at " + std::to_string(step));
}

void SessionRecorder::input(const px::InputEvent& event) {
    advanceTo(steps());
    if (event.kind == px::InputEvent::Kind::KeyReleased) {
        line("key " + std::to_string(event.id));
    } else {
        line(std::string("touch ") + phase(event.kind) + " " + std::to_string(event.id) + " " +
             number(event.world.x) + " " + number(event.world.y));
    }
    // A new screen gets its checkpoint once play on it has begun.
    const px::Scene* scene = engine_->director().getRunningScene();
    if (scene != lastScene_) {
        lastScene_ = scene;
        checkpoint();
    }
}

void SessionRecorder::hostAnswered(const std::string& method, int answer) {
    const auto known = answers_.find(method);
    if (known == answers_.end() || known->second == answer) return;
    known->second = answer;
    // Called inside step N + 1 or between steps at N: either way the answer must be in place at N.
    advanceTo(steps());
    line("host " + method + " " + std::to_string(answer));
}

void SessionRecorder::hostCalled(std::string call) {
    hostCalls_.push_back(std::move(call));
}

void SessionRecorder::videoWatched() {
    // Reported inside a step: the replay reports it right after that step.
    advanceTo(steps() + 1);
    line("videook");
}

void SessionRecorder::checkpoint() {
    std::map<std::string, int> settings = startSettings_;
    for (const auto& [key, value] : latestSettings(engine_->settings().writes()))
        settings[key] = value;
    nlohmann::ordered_json dump = dumpLine(*engine_, std::exchange(hostCalls_, {}), settings);
    // Platform lines (the window, the audio device, the stand-in host) differ from a headless replay's.
    dump.erase("log");
    line("dump");
    line("expect " + dump.dump());
}

void SessionRecorder::end() {
    if (ended_ || !engine_) return;
    ended_ = true;
    advanceTo(steps());
    checkpoint();
    line("# the recording ends here, after step " + std::to_string(steps()));
    engine_->events().setInputObserver({});
}

} // namespace sim
