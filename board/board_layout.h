// The cells a level's board starts with: level 1 from its tile map, every other level from the table.
#pragma once

#include <optional>
#include <vector>

#include "board/level_record.h"

// nullopt, after one log line naming the file or the table entry, when the layout cannot be read.
std::optional<std::vector<px::LayoutCell>> readBoardLayout(int level);
