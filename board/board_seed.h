// Where each new board gets its random seed: the clock, or the fixed start in the engine's run hooks.
#pragma once

#include <cstdint>

namespace board_seed {

// The seed for the board being set up: the next fixed value (replays and tests set the first one), or
// the clock in milliseconds (seconds * 1000 + microseconds / 1000, truncated to 32 bits).
uint32_t next();

} // namespace board_seed
