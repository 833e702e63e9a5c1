// The board scene's state as JSON fields of a dump line.
#pragma once

#include <nlohmann/json.hpp>

class GameScene;

namespace sim {

// Appends level, counters, goals, the grids, the link, the progress and the HUD texts, in that order.
void addBoardFields(nlohmann::ordered_json& dump, const GameScene& board);

} // namespace sim
