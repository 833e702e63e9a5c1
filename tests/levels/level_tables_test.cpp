// Every entry of the level and layout tables against the shipped ranges and the fit of goals to boards.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/fruit_types.h"
#include "board/layout_codes.h"
#include "board/level_record.h"
#include "content/levels/level_tables.h"
#include "level1_map.h"
#include "platform/core/log.h"

namespace px {
namespace {

// Runs every level's record and layout entry through the level readers, then checks the record
// alone, the layout alone, and the goals against the board that is played. Faults are collected as
// text rather than asserted one by one, so a single run reports them all. Log lines written while
// reading join the same list, which is why the log is emptied before the loop. Level 1 has its
// goals checked against the map layout instead of its table entry. The number of timed levels is
// compared last.
constexpr int kTimedLevels = 24;
// The score, the first three fruits, and the collectible and obstacle goals.
const std::set<int> kShippedGoalTypes = {kGoalTypeScore, 1, 2, 3, FruitTypeMao, FruitTypeLand, FruitTypeIce,
                                         FruitTypeNiKuan};
// The combined land-and-ice codes stand in this set and in the ice set, so one such cell can
// satisfy both goals.
const std::set<int> kLandCodes = {kLayoutLand1,     kLayoutLand2,     kLayoutLand1Ice1,
                                  kLayoutLand2Ice1, kLayoutLand1Ice2, kLayoutLand2Ice2};
const std::set<int> kIceCodes = {kLayoutIce1,      kLayoutIce2,      kLayoutLand1Ice1,
                                 kLayoutLand2Ice1, kLayoutLand1Ice2, kLayoutLand2Ice2};
constexpr int kMudCode = kLayoutMud;
constexpr int kCollectibleCode = kLayoutCollectible;

using Violations = std::vector<std::string>;

// Files each fault under its level.
struct Faults {
    int level;
    // Held by reference, so the list must outlive this object; it is also what lets the const call
    // operator append.
    Violations& out;
    void operator()(const std::string& what) const {
        out.push_back("level " + std::to_string(level) + ": " + what);
    }
};

bool hasCode(const std::vector<LayoutCell>& cells, const std::set<int>& codes) {
    return std::any_of(cells.begin(), cells.end(),
                       [&](const LayoutCell& c) { return codes.count(c.code) > 0; });
}

// A collectible can only come down a column whose cells form one run.
bool columnsUnbroken(const std::vector<LayoutCell>& cells) {
    std::map<int, std::set<int>> rows;
    for (const LayoutCell& c : cells)
        rows[c.x].insert(c.y);
    return std::all_of(rows.begin(), rows.end(), [](const auto& column) {
        const auto& [x, ys] = column;
        // Distinct rows form one run exactly when their span equals their number: rows 2, 3 and 5
        // span 4 but are 3, so there is a hole. A column is in the map only once it has a cell, so
        // both ends exist.
        return *ys.rbegin() - *ys.begin() + 1 == static_cast<int>(ys.size());
    });
}

void checkRecord(std::string_view entry, const LevelRecord& r, const Faults& fault) {
    // The caret is part of the prefix because the number alone is ambiguous: "10^20#4" also starts
    // with "1".
    if (!entry.starts_with(std::to_string(fault.level) + "^"))
        fault("entry does not start with its level number");
    if (r.limit < 9 || r.limit > 180) fault("limit " + std::to_string(r.limit) + " outside 9 to 180");
    if (r.kindCount < 3 || r.kindCount > 6) fault("kinds " + std::to_string(r.kindCount) + " outside 3 to 6");
    // The scale is fitted to the winning scores, bonus payout included.
    if (r.starScale < 1000 || r.starScale > 20000) fault("star scale " + std::to_string(r.starScale));
    if (r.goals.empty() || r.goals.size() > 3) fault(std::to_string(r.goals.size()) + " goals");
    std::set<int> types;
    for (const LevelGoal& g : r.goals) {
        const std::string goal = std::to_string(g.type) + ":" + std::to_string(g.count);
        if (!kShippedGoalTypes.count(g.type)) fault("goal type of " + goal + " not shipped");
        if (!types.insert(g.type).second) fault("goal type of " + goal + " repeated");
        // Types from 18 up must carry a count of zero, as in "18:0", since their number comes from
        // the board; the types below need a positive count, as in "1:30".
        const bool countedOnBoard = g.type >= 18;
        if (countedOnBoard ? g.count != 0 : g.count <= 0) fault("count of goal " + goal);
        if (g.type >= 1 && g.type <= 14 && g.type > r.kindCount)
            fault("goal " + goal + " names a kind not in play");
    }
    // The set holds distinct types, so a score goal given twice is not caught here but by the
    // repeat check in the loop.
    if (types.count(0) && types.size() > 1) fault("score goal mixed with others");
}

void checkLayout(const std::vector<LayoutCell>& cells, const Faults& fault) {
    if (cells.size() < 25 || cells.size() > 64) fault(std::to_string(cells.size()) + " cells");
    std::set<std::pair<int, int>> seen;
    for (const LayoutCell& c : cells) {
        const std::string cell =
            std::to_string(c.x) + "|" + std::to_string(c.y) + "|" + std::to_string(c.code);
        if (c.x > 7) fault("cell " + cell + " beyond column 7");
        // Level 1 is exempt because its tutorial board uses codes 13 and 14.
        if (c.code > kLayoutLand2Ice2 && fault.level != 1) fault("cell " + cell + " has a code above 12");
        // Only the position is the key, so one cell listed with two different codes is a fault
        // too.
        if (!seen.insert({c.x, c.y}).second) fault("cell " + cell + " listed twice");
    }
}

void checkFit(const LevelRecord& r, const std::vector<LayoutCell>& cells, const Faults& fault) {
    int collectibleGoal = 0;
    for (const LevelGoal& g : r.goals) {
        if (g.type == 18 && !hasCode(cells, kLandCodes)) fault("land goal without land tiles");
        if (g.type == 19 && !hasCode(cells, kIceCodes)) fault("ice goal without ice");
        if (g.type == 20 && !hasCode(cells, {kMudCode})) fault("mud goal without mud");
        // Stays zero without such a goal, and the checks after the loop read zero as "no
        // collectible wanted".
        if (g.type == FruitTypeMao) collectibleGoal = g.count;
    }
    const auto onBoard =
        std::count_if(cells.begin(), cells.end(), [](auto& c) { return c.code == kCollectibleCode; });
    // The refill drops one collectible fewer than the goal asks for: the board holds the first and only
    // that one, or more come down in all than the goal asks for.
    if (collectibleGoal > 0 && onBoard != 1)
        fault(std::to_string(onBoard) + " collectibles on the board, not 1");
    if (collectibleGoal == 0 && onBoard > 0) fault("collectibles on the board without a collectible goal");
    if (collectibleGoal > 0 && !columnsUnbroken(cells)) fault("a collectible could stall above a hole");
}

TEST(LevelTables, EveryEntryKeepsTheShippedRules) {
    takeLogLines();
    Violations violations;
    int timed = 0;
    const auto mapLayout = readLevelLayout(1, levelOneMapLayout());
    for (int level = 1; level <= kLevelCount; ++level) {
        // Levels count from 1 and the tables from 0. An entry that yields no value skips its
        // checks, so only lines logged while reading it can report it.
        const auto record = readLevelRecord(level, LevelData[level - 1]);
        const auto cells = readLevelLayout(level, LevelTileData[level - 1]);
        const Faults fault{level, violations};
        if (record) checkRecord(LevelData[level - 1], *record, fault);
        if (cells) checkLayout(*cells, fault);
        const auto& played = level == 1 ? mapLayout : cells;
        if (record && played) checkFit(*record, *played, fault);
        timed += record && record->timed;
    }
    for (const std::string& line : takeLogLines())
        violations.push_back(line);
    if (timed != kTimedLevels) violations.push_back(std::to_string(timed) + " timed levels");

    std::string report;
    for (const std::string& v : violations)
        report += v + "\n";
    EXPECT_TRUE(violations.empty()) << report;
}

} // namespace
} // namespace px
