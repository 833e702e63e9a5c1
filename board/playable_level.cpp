// The level select's check that a tapped level can be built into a board.
#include "board/playable_level.h"

#include "board/board_layout.h"
#include "board/level_record.h"
#include "content/levels/level_overrides.h"

bool levelCanBePlayed(int level) {
    return px::readLevelRecord(level, px::levelEntry(px::LevelTable::Data, level)) && readBoardLayout(level);
}
