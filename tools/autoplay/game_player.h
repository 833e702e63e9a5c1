// One game of one level, played through the scenario runner's touch commands like a person at the board.
#pragma once

#include <cstdint>
#include <string>

#include "tools/sim/sim_session.h"

namespace autoplay {

enum class Strategy { Greedy, Naive, Casual };
enum class Outcome { Win, Loss, Stalled };

const char* strategyName(Strategy strategy);
const char* outcomeName(Outcome outcome);

// Seconds a player spends on a timed level before a link clears: spotting it, then dragging over each piece.
struct ThinkTime {
    double spot = 1.0;
    double perPiece = 0.12;
    double secondsFor(size_t pieces) const { return spot + perPiece * static_cast<double>(pieces); }
};
// A practised player who spots a link in a second and traces about eight pieces a second, and one who
// looks twice as long and traces at five a second.
inline constexpr ThinkTime kFastThinker{1.0, 0.12};
inline constexpr ThinkTime kSlowThinker{2.0, 0.2};

struct GameSpec {
    int level = 1;
    uint32_t seed = 1; // the board's seed, as pomelix-sim --seed takes it
    Strategy strategy = Strategy::Greedy;
    ThinkTime think = kFastThinker; // charged before each move on a timed level
    // Entries standing in for the level's table entries (a trial of new tables); empty for the tables'.
    std::string levelEntry;
    std::string layoutEntry;
};

struct GameRecord {
    GameSpec spec;
    Outcome outcome = Outcome::Stalled;
    bool timed = false;
    int limit = 0; // moves or seconds at the start
    int left = 0;  // moves or seconds left when the goals were met; 0 on a loss
    int links = 0; // links the board took
    int score = 0;
    int stars = 0;      // 0 unless won
    std::string stall;  // what went wrong when the game neither won nor lost
    std::string script; // a scenario that replays the game with `pomelix-sim --seed <seed>`
};

// Plays on the session's engine; the session must have been made without --seed, the game fixes its own.
GameRecord playGame(sim::SimSession& session, const GameSpec& spec);

} // namespace autoplay
