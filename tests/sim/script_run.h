// Runs a scenario script in process and hands back its exit status, dump lines and error lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct ScriptRun {
    int status = 0;
    std::vector<std::string> dumps;
    std::vector<std::string> errors;

    nlohmann::json dump(size_t i) const { return nlohmann::json::parse(dumps.at(i)); }
};

// framesPerSecond: the display rate of the virtual clock; the game steps at 60 a second whatever it is.
// settings: a settings file read and written by the run; memory only without.
ScriptRun runScript(const std::string& script, std::optional<uint32_t> seed = 1, double framesPerSecond = 60,
                    const std::optional<std::filesystem::path>& settings = std::nullopt);
