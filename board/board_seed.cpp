// The seed source of new boards: fixed by replays and tests, the clock otherwise.
#include "board/board_seed.h"

#include <chrono>
#include <optional>

#include "platform/app/engine.h"

namespace board_seed {
namespace {

struct FixedSeed {
    std::optional<uint32_t> next;
};

uint32_t clockMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace

void fixFirst(px::Engine& engine, uint32_t first) {
    engine.attached<FixedSeed>().next = first;
}

uint32_t next() {
    std::optional<uint32_t>& fixed = px::engine().attached<FixedSeed>().next;
    if (!fixed) return clockMilliseconds();
    return (*fixed)++;
}

} // namespace board_seed
