// The monkey's damaged level entries reach the runner whole: a '#' that would start a comment there is
// never part of one.
#include <gtest/gtest.h>

#include <sstream>

#include "tools/monkey/monkey_moves.h"
#include "tools/sim/script_parser.h"

namespace {

TEST(DamagedEntry, IsReadBackWholeByTheScriptReader) {
    // Such a '#' came up in a few entries in 10,000; 200,000 draws over many seeds find dozens.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        monkey::MonkeyMoves moves(seed);
        for (int i = 0; i < 1000; ++i) {
            const std::string lines = moves.damagedEntry();
            const std::string first = lines.substr(0, lines.find('\n'));
            std::istringstream words(first);
            std::string command, level, entry;
            words >> command >> level;
            std::getline(words >> std::ws, entry);
            entry.erase(entry.find_last_not_of(' ') + 1); // the reader drops blanks at the end
            const sim::ParsedLine parsed = sim::parseLine(first, 1);
            ASSERT_TRUE(parsed.command) << first << ": " << parsed.error;
            ASSERT_EQ(parsed.command->text, entry) << "seed " << seed << ": " << first;
        }
    }
}

} // namespace
