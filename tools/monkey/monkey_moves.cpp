// What the monkey does: mostly real links and the buttons of the screen, with taps, stray drags, second
// fingers, the back key, host answers, waits and settles mixed in, and now and then a new screen or an
// odd stored value.
#include "tools/monkey/monkey_moves.h"

#include <array>
#include <string_view>
#include <vector>

#include "content/levels/level_tables.h"
#include "launch/record/scene_query.h"
#include "tools/monkey/legal_link.h"
#include "tools/sim/sim_command.h"

namespace monkey {
namespace {

constexpr std::array kButtons{"btPlay",     "btMore",  "btRate",      "btMusicOn", "btMusicOff", "btSoundOn",
                              "btSoundOff", "btPause", "btResume",    "btRestart", "btMenu",     "btNext",
                              "btRetry",    "btClose", "btPlayVideo", "btIcon"};
// The board three times as often as each other start.
constexpr std::array kScreens{sim::StartScreen::Game, sim::StartScreen::Game,   sim::StartScreen::Game,
                              sim::StartScreen::Menu, sim::StartScreen::Levels, sim::StartScreen::Boot};
// Stored values a player never writes but a broken or edited store may hold.
constexpr std::array kOddValues{-2147483647 - 1, -1, 0, 1, 2, 3, 9, 10, 181, 1 << 30, 2147483647};
constexpr std::array kStoredKeys{"PomelixCurrentLevel", "PomelixOverCountVideo", "PomelixOverCount%d",
                                 "PomelixXing%03dOld",  "PomelixScore%03d",      "PomelixBestScore%03d"};
constexpr size_t kLongestLink = 9;

std::string cellText(int col, int row) {
    return std::to_string(col) + "," + std::to_string(row);
}

// A script reads a '#' that starts a word as a comment, which would cut the entry short instead.
bool opensComment(std::string_view entry) {
    for (size_t i = 0; i < entry.size(); ++i)
        if (entry[i] == '#' && (i == 0 || entry[i - 1] == ' ')) return true;
    return false;
}

} // namespace

MonkeyMoves::MonkeyMoves(uint32_t seed) : random_(seed) {}

int MonkeyMoves::below(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

bool MonkeyMoves::chance(double p) {
    return std::bernoulli_distribution(p)(random_);
}

std::string MonkeyMoves::randomCell() {
    return cellText(below(9), below(9));
}

std::string MonkeyMoves::next() {
    // Fingers left down are lifted before long, as a hand would.
    if (firstDown_ && chance(0.4)) {
        firstDown_ = false;
        return "up";
    }
    if (secondDown_ && chance(0.4)) {
        secondDown_ = false;
        return "up2";
    }
    const bool board = sim::runningBoard() != nullptr;
    // Off the board the monkey soon starts one again, so that most of its time goes into play.
    if (chance(board ? 0.003 : 0.08)) return startSomething();
    if (board && sim::openDialogs().empty() && chance(0.8)) return onBoard();
    return anywhere();
}

// A shipped level entry with one character dropped, doubled or replaced, as a content mistake would.
std::string MonkeyMoves::damagedEntry() {
    const bool layout = chance(0.5);
    const int level = 2 + below(px::kSelectableLevelCount - 1);
    const std::string_view shipped = layout ? px::LevelTileData[static_cast<size_t>(level - 1)]
                                            : px::LevelData[static_cast<size_t>(level - 1)];
    constexpr std::string_view kNoise = "0123456789^#|@:,-x ";
    std::string entry;
    do {
        entry = shipped;
        const auto at = static_cast<size_t>(below(static_cast<int>(entry.size())));
        const int how = below(3);
        if (how == 0) entry.erase(at, 1);
        if (how == 1) entry.insert(at, 1, entry[at]);
        if (how == 2) entry[at] = kNoise[static_cast<size_t>(below(static_cast<int>(kNoise.size())))];
        if (entry.empty() || entry.find_first_not_of(' ') == std::string::npos) entry = "0";
    } while (opensComment(entry));
    return std::string(layout ? "layout " : "leveldata ") + std::to_string(level) + " " + entry + "\n" +
           "set PomelixCurrentLevel " + std::to_string(level);
}

std::string MonkeyMoves::startSomething() {
    if (chance(0.1)) return damagedEntry();
    if (chance(0.3)) {
        const int level = chance(0.9) ? 1 + below(px::kSelectableLevelCount)
                                      : kOddValues[static_cast<size_t>(below(kOddValues.size()))];
        return "set PomelixCurrentLevel " + std::to_string(level);
    }
    if (chance(0.2)) {
        char key[48];
        std::snprintf(key, sizeof key, kStoredKeys[static_cast<size_t>(below(kStoredKeys.size()))],
                      1 + below(px::kLevelCount));
        return std::string("set ") + key + " " +
               std::to_string(kOddValues[static_cast<size_t>(below(kOddValues.size()))]);
    }
    firstDown_ = secondDown_ = false;
    return "start " + std::string(sim::startWord(kScreens[static_cast<size_t>(below(kScreens.size()))]));
}

std::string MonkeyMoves::onBoard() {
    const GameScene* board = sim::runningBoard();
    const int pick = below(100);
    if (pick < 40 && !firstDown_) {
        if (const auto link =
                randomLegalLink(*board, random_, 3 + static_cast<size_t>(below(kLongestLink - 2)))) {
            std::string line = "drag";
            for (const sim::Cell cell : *link)
                line += " " + cellText(cell.col, cell.row);
            return line;
        }
    }
    if (pick < 52) return "settle";
    if (pick < 60 && !firstDown_) {
        // A stray stroke: any cells, on the board or off it.
        std::string line = "drag " + randomCell();
        for (int i = 0, n = 1 + below(5); i < n; ++i)
            line += " " + randomCell();
        return line;
    }
    if (pick < 66) {
        if (!firstDown_) {
            firstDown_ = true;
            return "down " + randomCell();
        }
        return "move " + randomCell();
    }
    if (pick < 70 && !secondDown_) {
        secondDown_ = true;
        return "down2 " + randomCell();
    }
    return anywhere();
}

std::string MonkeyMoves::anywhere() {
    const int pick = below(100);
    if (pick < 30) return std::string("click ") + kButtons[static_cast<size_t>(below(kButtons.size()))];
    if (pick < 45 && !firstDown_)
        return "tap " + std::to_string(below(520) - 20) + " " + std::to_string(below(900) - 50);
    if (pick < 52 && !firstDown_)
        return "swipe " + std::to_string(below(480)) + " " + std::to_string(below(800)) + " " +
               std::to_string(below(480)) + " " + std::to_string(below(800));
    if (pick < 58) return "key 6";
    if (pick < 62) return std::string("host hasVideo ") + (chance(0.5) ? "1" : "0");
    if (pick < 64) return "videook";
    if (pick < 66) return "dump";
    if (pick < 82) return "wait 0." + std::to_string(below(10)); // short: most of the clock goes in settles
    return "settle";
}

} // namespace monkey
