// The board's own random source, used like the C library's rand(): next() % choices.
#pragma once

#include <cstdint>
#include <random>

class BoardRandom {
  public:
    explicit BoardRandom(uint32_t seed = 0) : engine_(seed) {}
    void seed(uint32_t value) { engine_.seed(value); }
    // 0 to 2^31 - 1, like rand() with a large RAND_MAX; the same sequence on every platform.
    int next() { return static_cast<int>(engine_() & 0x7fffffffu); }

  private:
    std::mt19937 engine_;
};
