// One line of a scenario script, read and checked: the command word and its typed arguments.
#pragma once

#include <string>
#include <vector>

namespace sim {

// A board cell as scripts write it, "c,r": column from the left, row from the bottom.
struct Cell {
    int col = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

struct Command {
    int line = 0;
    std::string name;
    std::vector<Cell> cells;
    std::vector<double> numbers; // integers and seconds alike, in the order written
    std::string text;            // the word or the rest of the line, where the command takes one
};

} // namespace sim
