// Keeps a stored level number inside the level tables.
#include "board/playable_level.h"

#include <algorithm>

#include "content/levels/level_tables.h"
#include "platform/core/log.h"

int playableLevel(int stored) {
    const int level = std::clamp(stored, 1, px::kLevelCount);
    if (level != stored) px::log("PomelixCurrentLevel %d is not a level; playing level %d", stored, level);
    return level;
}
