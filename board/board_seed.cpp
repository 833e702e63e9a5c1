// The seed source of new boards: fixed by replays and tests, the clock otherwise.
#include "board/board_seed.h"

#include <chrono>

namespace board_seed {
namespace {

std::optional<uint32_t> fixedNext;

uint32_t clockMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace

void fix(uint32_t first) {
    fixedNext = first;
}

void unfix() {
    fixedNext.reset();
}

uint32_t next() {
    if (!fixedNext) return clockMilliseconds();
    return (*fixedNext)++;
}

} // namespace board_seed
