// One dump line: the screen, its dialogs, the clock, the board, and what happened since the last dump.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace px {
class Engine;
struct SettingsWrite;
} // namespace px

namespace sim {

// Fields in the order docs/scenario-runner.md gives. Takes the sounds and log lines gathered since the
// last dump; `hostCalls` are the host calls since then and `settings` every key written with its last value.
nlohmann::ordered_json dumpLine(px::Engine& engine, const std::vector<std::string>& hostCalls,
                                const std::map<std::string, int>& settings);

// The last value of every key in the writes.
std::map<std::string, int> latestSettings(const std::vector<px::SettingsWrite>& writes);

} // namespace sim
