// The loop of a game: wait for the board to rest, look, choose, think on a timed level, drag, until a dialog
// ends it.
#include "tools/autoplay/game_player.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "board/board_seed.h"
#include "board/game_scene.h"
#include "launch/record/scene_query.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/frame_loop.h"
#include "screens/game_over.h"
#include "screens/play_video_layer.h"
#include "screens/win_layer.h"
#include "tools/autoplay/board_view.h"
#include "tools/autoplay/casual_link.h"
#include "tools/autoplay/link_search.h"

namespace autoplay {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr long kSettleLimit = 120L * kFramesPerSecond; // as the runner's settle
constexpr long kEndGrace = 3L * kFramesPerSecond;      // an exhausted board gets this long to end the level
constexpr long kGameLimit = 2L * 3600 * kFramesPerSecond;
constexpr int kRefusedLinks = 3;
constexpr int kMaxTurns = 1000; // looks at the board; no level takes nearly as many moves

// Every dialog opens over the dimmer, which is cheap to test at each step; the intro shows it too.
bool dialogShown() {
    return GameScene::spdlgbk && GameScene::spdlgbk->isVisible() && !sim::openDialogs().empty();
}

sim::Command command(std::string name, std::vector<sim::Cell> cells, std::vector<double> numbers,
                     std::string text) {
    sim::Command c;
    c.name = std::move(name);
    c.cells = std::move(cells);
    c.numbers = std::move(numbers);
    c.text = std::move(text);
    return c;
}

std::string cellText(sim::Cell cell) {
    return std::to_string(cell.col) + "," + std::to_string(cell.row);
}

class GamePlayer {
  public:
    GamePlayer(sim::SimSession& session, const GameSpec& spec)
        : session_(session), random_(spec.seed * 2654435761u + static_cast<uint32_t>(spec.level)) {
        record_.spec = spec;
    }

    GameRecord play() {
        const GameSpec& spec = record_.spec;
        script("# pomelix-autoplay: level " + std::to_string(spec.level) + ", seed " +
               std::to_string(spec.seed) + ", " + strategyName(spec.strategy));
        script("# replay: pomelix-sim --seed " + std::to_string(spec.seed) + " THIS_FILE");
        const std::string level = std::to_string(spec.level);
        run(command("set", {}, {static_cast<double>(spec.level)}, "PomelixCurrentLevel"),
            "set PomelixCurrentLevel " + level);
        // Failures of earlier games would add moves (ten failures) or offer a video.
        run(command("set", {}, {0}, "PomelixOverCount" + level), "set PomelixOverCount" + level + " 0");
        run(command("set", {}, {0}, "PomelixOverCountVideo"), "set PomelixOverCountVideo 0");
        if (!spec.levelEntry.empty())
            run(command("leveldata", {}, {static_cast<double>(spec.level)}, spec.levelEntry),
                "leveldata " + level + " " + spec.levelEntry);
        if (!spec.layoutEntry.empty())
            run(command("layout", {}, {static_cast<double>(spec.level)}, spec.layoutEntry),
                "layout " + level + " " + spec.layoutEntry);
        board_seed::fixFirst(px::Engine::current(), spec.seed);
        run(command("start", {}, {}, "game"), "start game");
        if (GameScene* board = sim::runningBoard()) {
            record_.timed = !board->moveMode;
            record_.limit = board->movesLeft;
            playBoard();
        } else {
            record_.stall = "no board scene after start game";
        }
        flushWait();
        script("dump");
        return record_;
    }

  private:
    void playBoard() {
        int refused = 0;
        for (int turn = 0; turn < kMaxTurns && frames_ < kGameLimit; ++turn) {
            if (!settle()) return;
            if (ended()) return;
            GameScene* board = sim::runningBoard();
            if (board->movesLeft < 1 && !board->levelOver) {
                stepWhile(kEndGrace, [] { return !dialogShown(); });
                if (ended()) return;
                record_.stall = "at rest with no moves or seconds left and no dialog";
                return;
            }
            if (board->levelOver) {
                record_.stall = "goals met, board at rest, no win dialog";
                return;
            }
            const Link link = choose(viewOf(*sim::runningBoard()));
            if (link.empty()) {
                record_.stall = "no link on a board at rest";
                return;
            }
            if (record_.timed) {
                const double seconds = record_.spec.think.secondsFor(link.size());
                stepWhile(std::lround(seconds * kFramesPerSecond), [] { return !dialogShown(); });
                if (ended()) return;
            }
            if (drag(link)) {
                refused = 0;
                ++record_.links;
            } else if (++refused >= kRefusedLinks) {
                record_.stall = "the board took no link";
                return;
            }
        }
        record_.stall = "no end after " + std::to_string(kMaxTurns) + " turns or two hours of play";
    }

    Link choose(const BoardView& view) {
        switch (record_.spec.strategy) {
        case Strategy::Greedy:
            return longestLink(view);
        case Strategy::Casual:
            return casualLink(view, random_);
        default:
            return randomLink(view, random_);
        }
    }

    // Steps until the board rests (no animation, clear or intro) or a dialog opens; false after the limit.
    bool settle() {
        const bool rested = !stepWhile(kSettleLimit, [] {
            if (dialogShown()) return false;
            const GameScene* board = sim::runningBoard();
            return board && (board->busyCount > 0 || board->clearing == 1 || board->targetPanel);
        });
        if (!rested) record_.stall = "the board was still busy after 120 s";
        return rested;
    }

    // Whether a dialog ended the game, with its result noted.
    bool ended() {
        const GameScene* board = sim::runningBoard();
        for (px::Node* dialog : sim::openDialogs()) {
            if (dynamic_cast<WinLayer*>(dialog)) {
                record_.outcome = Outcome::Win;
                record_.stars = board ? board->stars : 0;
            } else if (dynamic_cast<GameOver*>(dialog) || dynamic_cast<PlayVideoLayer*>(dialog)) {
                record_.outcome = Outcome::Loss;
                record_.left = 0;
            } else {
                record_.stall = "an unexpected dialog " + sim::className(*dialog);
            }
            if (board) record_.score = board->score;
            return true;
        }
        return false;
    }

    // A drag from the first cell to the last; true when the board took it as a move.
    bool drag(const Link& link) {
        flushWait();
        std::string line = "drag";
        for (const sim::Cell cell : link)
            line += " " + cellText(cell);
        const GameScene* before = sim::runningBoard();
        const int movesBefore = before->movesLeft;
        // Play never depends on drawing, so the steps skip it; one drawing before each touch leaves the
        // board as a screen shows it when the finger comes down.
        px::director().drawFrame();
        run(command("drag", link, {}, ""), line);
        const GameScene* board = sim::runningBoard();
        noteGoalsMet(movesBefore);
        return board != before || board->clearing == 1 || board->busyCount > 0 ||
               board->movesLeft != movesBefore || dialogShown();
    }

    // Steps frame by frame while `going` holds, at most `frames`; true when the limit came first.
    template <class Going> bool stepWhile(long frames, Going going) {
        for (long i = 0; i < frames; ++i) {
            if (!going()) return false;
            const int movesBefore = sim::runningBoard() ? sim::runningBoard()->movesLeft : 0;
            px::director().update(static_cast<float>(px::FrameLoop::kStepSeconds));
            ++frames_;
            ++pendingFrames_;
            noteGoalsMet(movesBefore);
        }
        return going();
    }

    // The moves or seconds the counter showed when the goals were met, before the payout takes them.
    void noteGoalsMet(int movesBefore) {
        const GameScene* board = sim::runningBoard();
        if (goalsMet_ || !board || !board->levelOver) return;
        goalsMet_ = true;
        record_.left = movesBefore;
    }

    void run(const sim::Command& command, const std::string& line) {
        flushWait();
        if (auto problem = session_.run(command)) script("# " + *problem);
        script(line);
    }

    void flushWait() {
        if (pendingFrames_ == 0) return;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.4f",
                      static_cast<double>(pendingFrames_) / kFramesPerSecond);
        pendingFrames_ = 0;
        script(std::string("wait ") + seconds);
    }

    void script(const std::string& line) { record_.script += line + "\n"; }

    sim::SimSession& session_;
    std::mt19937 random_;
    GameRecord record_;
    long frames_ = 0;
    long pendingFrames_ = 0;
    bool goalsMet_ = false;
};

} // namespace

const char* strategyName(Strategy strategy) {
    switch (strategy) {
    case Strategy::Greedy:
        return "greedy";
    case Strategy::Casual:
        return "casual";
    default:
        return "naive";
    }
}

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Win:
        return "win";
    case Outcome::Loss:
        return "loss";
    default:
        return "stalled";
    }
}

GameRecord playGame(sim::SimSession& session, const GameSpec& spec) {
    GameRecord record = GamePlayer(session, spec).play();
    if (record.outcome == Outcome::Stalled && record.stall.empty()) record.stall = "no end";
    if (record.outcome != Outcome::Win) record.left = 0;
    return record;
}

} // namespace autoplay
