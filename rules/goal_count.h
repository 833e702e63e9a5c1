// Counting one unit of a goal on every top-bar counter of that type.
#pragma once

#include <vector>

#include "board/fruit_mu_biao.h"

inline void countGoal(const std::vector<FruitMuBiao*>& counters, int type) {
    for (FruitMuBiao* counter : counters)
        if (counter->type == type) counter->SetAddFen();
}
