// Where the host's report of a watched rewarded video goes: the continue offer on screen, if any.
#pragma once

// Declared beside the bridge that receives the report and defined by the offer's screen, so that the
// bridge includes no screen. An offer that has already gone ignores it: no offer, no reward.
void reportVideoWatched();
