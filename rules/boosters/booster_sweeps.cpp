// The cells of each sweep shape, and what a booster met by a sweep fires as, from the kinds' rows.
#include "rules/boosters/booster_sweeps.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kSide = kBoardSize;

// A sweep visits `count` cells; cellAt names the i-th one from the booster's cell.
struct SweepShape {
    int count;
    BoardCell (*cellAt)(int i, int col, int row);
};

BoardCell alongRow(int i, int, int row) {
    return {i, row};
}
BoardCell alongColumn(int i, int col, int) {
    return {col, i};
}
BoardCell around(int i, int col, int row) {
    const BoardCell step = kNeighbourSteps[static_cast<size_t>(i)];
    return {col + step.col, row + step.row};
}
BoardCell anyCell(int i, int, int) {
    return {i / kSide, i % kSide};
}

// By BoosterSweep.
constexpr std::array<SweepShape, 5> kShapes = {{
    {0, nullptr},
    {kSide, alongRow},
    {kSide, alongColumn},
    {static_cast<int>(kNeighbourSteps.size()), around},
    {kSide * kSide, anyCell},
}};

bool inside(BoardCell cell) {
    return onBoard(cell.col, cell.row);
}

} // namespace

std::vector<BoardCell> sweptCells(FruitDaoJu kind, int col, int row) {
    std::vector<BoardCell> cells;
    const SweepShape& shape = kShapes[static_cast<size_t>(boosterKind(kind).sweep)];
    cells.reserve(static_cast<size_t>(shape.count));
    for (int i = 0; i < shape.count; ++i)
        if (const BoardCell cell = shape.cellAt(i, col, row); inside(cell)) cells.push_back(cell);
    return cells;
}

FruitDaoJu chainedKind(FruitDaoJu sweeping, FruitDaoJu carried) {
    const BoosterKind& met = boosterKind(carried);
    const BoosterKind& by = boosterKind(sweeping);
    if (met.chain == BoosterChain::AcrossBeams && by.beam) return by.across;
    return met.kind;
}
