// The level a board plays, kept inside the tables whatever the settings hold.
#pragma once

// The stored level when it is 1 to 180; otherwise the nearest of those, with one log line.
int playableLevel(int stored);
