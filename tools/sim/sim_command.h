// One line of a scenario script, read and checked: the command word and its typed arguments.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

// What a script's `start` opens: the start-up routine, or one screen directly.
enum class StartScreen { Game, Boot, Menu, Levels };

// The words that name them, in the order the runner's usage lists them.
inline constexpr std::array<std::pair<std::string_view, StartScreen>, 4> kStartScreens{{
    {"game", StartScreen::Game},
    {"boot", StartScreen::Boot},
    {"menu", StartScreen::Menu},
    {"levels", StartScreen::Levels},
}};

constexpr std::string_view startWord(StartScreen screen) {
    for (const auto& [word, named] : kStartScreens)
        if (named == screen) return word;
    return {};
}

constexpr std::optional<StartScreen> startScreenNamed(std::string_view word) {
    for (const auto& [name, screen] : kStartScreens)
        if (name == word) return screen;
    return std::nullopt;
}

// A board cell as scripts write it, "c,r": column from the left, row from the bottom.
struct Cell {
    int col = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

struct Command {
    int line = 0;
    std::string name;
    std::vector<Cell> cells;
    std::vector<double> numbers; // integers and seconds alike, in the order written
    std::string text;            // the word or the rest of the line, where the command takes one
};

} // namespace sim
