// A game as one JSON line, and the summary table over many.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/autoplay/game_player.h"

namespace autoplay {

// level, seed, strategy, result, score, stars, timed, limit, used, left, links; stall and replay when
// stalled.
nlohmann::ordered_json recordLine(const GameRecord& record, const std::string& replayPath);

// Per level: games, win %, mean stars of the wins, median share of the limit left at a win, stalls; then
// the totals with the CPU time the games took.
std::string summaryTable(const std::vector<nlohmann::ordered_json>& lines, double cpuSeconds);

} // namespace autoplay
