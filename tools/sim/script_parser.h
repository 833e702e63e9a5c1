// Reads one line of a scenario script into a command, or says what is wrong with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/sim/sim_command.h"

namespace sim {

struct ParsedLine {
    std::optional<Command> command; // empty for a blank line, a comment or an error
    std::string error;              // what is wrong, without the line number
};

ParsedLine parseLine(std::string_view line, int lineNumber);

} // namespace sim
