// The booster-award flights of a clearing piece; they arrive with the booster rules, and until then a
// marked piece clears like any other.
#include "rules/award_flight.h"

void launchAwardFlights(GameScene&, FruitMode&) {}
