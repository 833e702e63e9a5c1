// The monkey's next script line, drawn at random from what a player could do on the screen shown now.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace monkey {

class MonkeyMoves {
  public:
    explicit MonkeyMoves(uint32_t seed);
    // One command line for the scenario runner (now and then two, joined by a newline).
    std::string next();
    // "leveldata N TEXT" or "layout N TEXT" with a shipped entry damaged, then the line that opens it.
    std::string damagedEntry();

  private:
    std::string onBoard();
    std::string anywhere();
    std::string startSomething();
    int below(int n);
    bool chance(double p);
    std::string randomCell();

    std::mt19937 random_;
    bool firstDown_ = false;
    bool secondDown_ = false;
};

} // namespace monkey
