// Whether a level's entries leave something to play, asked before a board is opened for it.
#pragma once

// Reads the level's two entries as the board set-up does (the reader logs every fault it meets).
bool levelCanBePlayed(int level);
