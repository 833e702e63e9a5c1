// The seed source of new boards: fixed by replays and tests, the clock otherwise.
#include "board/board_seed.h"

#include <chrono>

#include "platform/app/engine.h"

namespace board_seed {
namespace {

uint32_t clockMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace

uint32_t next() {
    std::optional<uint32_t>& fixed = px::engine().hooks().firstSeed;
    if (!fixed) return clockMilliseconds();
    return (*fixed)++;
}

} // namespace board_seed
