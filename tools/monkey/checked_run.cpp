// The checks made after each line of a monkey script.
#include "tools/monkey/checked_run.h"

#include "board/game_scene.h"
#include "launch/record/scene_query.h"
#include "platform/app/director.h"
#include "tools/monkey/legal_link.h"
#include "tools/sim/script_parser.h"

namespace monkey {
namespace {

// Nothing moving, the intro over: what a player sees as a board waiting for them.
bool atRest(const GameScene& board) {
    return board.busyCount <= 0 && board.clearing != 1 && !board.targetPanel;
}

// At rest, in play, with no dialog: a board that must take any legal link.
bool waitingForPlay(const GameScene& board) {
    return atRest(board) && !board.levelOver && sim::openDialogs().empty() && board.movesLeft >= 1;
}

bool inTutorial(const GameScene& board) {
    return board.level == 1 && board.movesLeft >= 19;
}

std::optional<Finding> boardState(const GameScene& board) {
    if (board.movesLeft < 0) return Finding{"negative-moves", std::to_string(board.movesLeft)};
    if (!atRest(board) || board.levelOver || !sim::openDialogs().empty()) return std::nullopt;
    if (board.movesLeft < 1 && board.selFruits.empty())
        return Finding{"open-at-zero", "the board rests at 0 moves or seconds with no dialog"};
    if (GameScene::blPause) return Finding{"blocked", "the board rests in play, blocked, with no dialog"};
    if (px::director().isPaused()) return Finding{"paused", "the engine is paused with no dialog open"};
    return std::nullopt;
}

} // namespace

CheckedRun::CheckedRun(const sim::SimOptions& options) : session_(options, dumps_) {}

std::optional<Finding> CheckedRun::run(const std::string& line) {
    const sim::ParsedLine parsed = sim::parseLine(line, 0);
    if (!parsed.error.empty()) return Finding{"malformed", parsed.error};
    if (!parsed.command) return std::nullopt;
    const sim::Command& command = *parsed.command;

    // A legal link drawn on a waiting board, no finger already on it, must be taken.
    const GameScene* before = px::director().getNextScene() ? nullptr : sim::runningBoard();
    const bool mustTake = command.name == "drag" && before && waitingForPlay(*before) &&
                          !inTutorial(*before) && !GameScene::blPause && !px::director().isPaused() &&
                          before->touchCount == 0 && before->selFruits.empty() &&
                          isLegalLink(*before, command.cells);
    const int scoreBefore = before ? before->score : 0;

    const auto problem = session_.run(command);
    dumps_.str({});
    if (problem && command.name == "settle") return Finding{"settle-limit", *problem};

    // A board on its way out (a dialog's button replaced the scene) is not checked.
    const GameScene* board = px::director().getNextScene() ? nullptr : sim::runningBoard();
    if (mustTake && board == before && !problem && board->score == scoreBefore)
        return Finding{"refused-link", "a legal link was not taken: " + line};
    if (board) return boardState(*board);
    return std::nullopt;
}

} // namespace monkey
