// Writes game records as JSON lines and folds the lines into a table a person reads.
#include "tools/autoplay/game_log.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace autoplay {
namespace {

// Turns finished games into JSON lines, and such lines back into a text table. The summary reads
// only the lines, by key and with defaults, so a key renamed in recordLine must be renamed there
// too. Each line is tallied twice, for its level and for the total, and the averages are worked
// out when the rows are printed.
struct LevelTally {
    int games = 0, wins = 0, stalls = 0, starSum = 0, threeStars = 0;
    std::vector<double> leftShares;
};

// Takes a copy because it sorts. The shares 0.1, 0.4, 0.2 and 0.3 give (0.2 + 0.3) / 2 = 0.25; no
// values give 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// snprintf cuts whatever exceeds 159 characters, and strings must be passed as C strings.
std::string formatted(const char* format, auto... values) {
    char line[160];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

} // namespace

nlohmann::ordered_json recordLine(const GameRecord& record, const std::string& replayPath) {
    nlohmann::ordered_json line;
    line["level"] = record.spec.level;
    line["seed"] = record.spec.seed;
    line["strategy"] = strategyName(record.spec.strategy);
    line["result"] = outcomeName(record.outcome);
    line["score"] = record.score;
    line["stars"] = record.stars;
    line["timed"] = record.timed;
    if (record.timed) line["think"] = {record.spec.think.spot, record.spec.think.perPiece};
    line["limit"] = record.limit;
    // playGame sets left to 0 unless the game was won, so other games show the whole limit as
    // used.
    line["used"] = record.limit - record.left;
    line["left"] = record.left;
    line["links"] = record.links;
    if (record.outcome == Outcome::Stalled) {
        line["stall"] = record.stall;
        line["replay"] = replayPath;
    }
    return line;
}

std::string summaryTable(const std::vector<nlohmann::ordered_json>& lines, double cpuSeconds) {
    std::map<int, LevelTally> levels;
    LevelTally all;
    for (const auto& line : lines) {
        for (LevelTally* tally : {&levels[line.value("level", 0)], &all}) {
            ++tally->games;
            const std::string result = line.value("result", "");
            if (result == "stalled" || result == "crashed") ++tally->stalls;
            // Losses and stalls count as games only; stars and shares left describe wins.
            if (result != "win") continue;
            ++tally->wins;
            const int stars = line.value("stars", 0);
            tally->starSum += stars;
            tally->threeStars += stars == 3;
            const int limit = line.value("limit", 0);
            if (limit > 0) tally->leftShares.push_back(static_cast<double>(line.value("left", 0)) / limit);
        }
    }
    const auto row = [](const std::string& name, const LevelTally& t) {
        // At least 1, so a level without wins shows 0 instead of dividing by zero.
        const double wins = t.wins ? t.wins : 1;
        return formatted("%-6s %6d %6.1f %6.2f %6.1f %6.1f %6d\n", name.c_str(), t.games,
                         t.games ? 100.0 * t.wins / t.games : 0.0, t.starSum / wins,
                         100.0 * t.threeStars / wins, 100 * median(t.leftShares), t.stalls);
    };
    std::string table = formatted("%-6s %6s %6s %6s %6s %6s %6s\n", "level", "games", "win %", "stars",
                                  "3st %", "left %", "stall");
    for (const auto& [level, tally] : levels)
        table += row(std::to_string(level), tally);
    table += row("all", all);
    // Also guards the division: 90 games in 30 s make 180 a minute.
    if (cpuSeconds > 0)
        table += formatted("%d games in %.2f CPU s: %.0f games per CPU-minute\n", all.games, cpuSeconds,
                           all.games * 60 / cpuSeconds);
    return table;
}

} // namespace autoplay
