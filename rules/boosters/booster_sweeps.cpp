// The sweep shapes and the chain table of the boosters, as data.
#include "rules/boosters/booster_sweeps.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kSide = kBoardSize;
constexpr int kKinds = DaoJuTongSe + 1;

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

// By booster kind; the row-and-column picture sweeps nothing.
constexpr std::array<SweepShape, kKinds> kShapes = {{
    {0, nullptr},
    {kSide, alongRow},
    {kSide, alongColumn},
    {0, nullptr},
    {static_cast<int>(kNeighbourSteps.size()), around},
    {kSide * kSide, anyCell},
}};

// [sweeping][carried]: what the met booster fires as.
constexpr std::array<std::array<FruitDaoJu, kKinds>, kKinds> kChain = {{
    {},
    {DaoJuNone, DaoJuShu, DaoJuShu, DaoJuHengShu, DaoJuZhouWei, DaoJuTongSe},
    {DaoJuNone, DaoJuHeng, DaoJuHeng, DaoJuHengShu, DaoJuZhouWei, DaoJuTongSe},
    {},
    {DaoJuNone, DaoJuHeng, DaoJuShu, DaoJuHengShu, DaoJuZhouWei, DaoJuTongSe},
    {DaoJuNone, DaoJuHeng, DaoJuShu, DaoJuHengShu, DaoJuZhouWei, DaoJuTongSe},
}};

bool knownKind(int kind) {
    return kind >= 0 && kind < kKinds;
}

bool inside(BoardCell cell) {
    return onBoard(cell.col, cell.row);
}

} // namespace

std::vector<BoardCell> sweptCells(FruitDaoJu kind, int col, int row) {
    std::vector<BoardCell> cells;
    if (!knownKind(kind)) return cells;
    const SweepShape& shape = kShapes[static_cast<size_t>(kind)];
    cells.reserve(static_cast<size_t>(shape.count));
    for (int i = 0; i < shape.count; ++i)
        if (const BoardCell cell = shape.cellAt(i, col, row); inside(cell)) cells.push_back(cell);
    return cells;
}

FruitDaoJu chainedKind(FruitDaoJu sweeping, FruitDaoJu carried) {
    if (!knownKind(sweeping) || !knownKind(carried)) return DaoJuNone;
    return kChain[static_cast<size_t>(sweeping)][static_cast<size_t>(carried)];
}
