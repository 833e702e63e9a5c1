// The post-win bonus between its flights: what follows once no ring is left in the air.
#pragma once

class GameScene;

// Sets off the boosters on the board; when none goes off, the level's end goes on at once (further
// payouts or the win dialog), so that a payout with nowhere to land never stalls the win.
void afterBonusFlights(GameScene& scene);
