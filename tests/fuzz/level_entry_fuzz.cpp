// Fuzz target: one level-table and one layout-table entry; whatever the readers keep must be playable.
#include <cstdlib>

#include "board/level_record.h"
#include "fuzz_input.h"

// Hands the same bytes to the level-table and layout-table readers. An empty result counts as a
// refusal and passes; a kept record or layout that breaks a rule below aborts, which the fuzzer
// reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    if (const auto record = px::readLevelRecord(2, input.text())) {
        if (record->kindCount < 1 || record->kindCount > 6 || record->limit < 1 || record->goals.empty())
            std::abort();
        // With 5 kinds, goal type 6 aborts, while type 15 is outside the kind range and passes.
        for (const px::LevelGoal& goal : record->goals)
            if (goal.type < 0 || goal.type > 20 || goal.count < 0 ||
                (goal.type >= 1 && goal.type <= 14 && goal.type > record->kindCount))
                std::abort();
    }
    if (const auto cells = px::readLevelLayout(2, input.text())) {
        bool playing = false;
        for (const px::LayoutCell& cell : *cells) {
            if (!onBoard(cell.x, cell.y) || cell.code < 1) std::abort();
            playing = playing || cell.code >= 2;
        }
        // A layout whose cells all have code 1 aborts here, as does an empty one.
        if (!playing) std::abort();
    }
    return 0;
}
