// A linked board with boosters put on exact cells, and what the preview shows, by cell.
#pragma once

#include <algorithm>
#include <ostream>
#include <vector>

#include "rules/link_board.h"

class BoosterBoardTest : public LinkBoardTest {
  protected:
    // A preview icon: the booster kind and the cell it fires from.
    struct Icon {
        int kind;
        Cell cell;
        bool operator==(const Icon&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Icon& icon) {
            return out << "kind " << icon.kind << " at " << icon.cell.first << "," << icon.cell.second;
        }
    };

    // The piece of the cell carries the booster from now on; its kind stays.
    void arm(Cell cell, FruitDaoJu kind) {
        board_editing::replacePiece(*board, cell.first, cell.second, piece(cell)->getType(), kind);
    }

    std::vector<Icon> icons() const {
        std::vector<Icon> out;
        for (const auto& icon : board->djIcons)
            out.push_back({icon->kind, {icon->col, icon->row}});
        return out;
    }

    // The cells of a list, sorted.
    static std::vector<Cell> cellsOf(const std::vector<px::RefPtr<FruitMode>>& pieces) {
        std::vector<Cell> cells;
        for (const auto& p : pieces)
            cells.emplace_back(p->col, p->row);
        std::sort(cells.begin(), cells.end());
        return cells;
    }

    // The cells under the turning rings, sorted.
    std::vector<Cell> ringedCells() const {
        std::vector<Cell> cells;
        for (const auto& ring : board->djMarks) {
            const px::Vec2 at = ring->getPosition();
            cells.emplace_back(static_cast<int>(at.x - static_cast<float>(board->boardOriginX)) / 60,
                               static_cast<int>(at.y - static_cast<float>(board->boardOriginY)) / 60);
        }
        std::sort(cells.begin(), cells.end());
        return cells;
    }

    // `count` cells from `first`, `step` apart, but those of `except`.
    static std::vector<Cell> line(Cell first, Cell step, int count, const std::vector<Cell>& except) {
        std::vector<Cell> cells;
        for (int i = 0; i < count; ++i) {
            const Cell cell{first.first + i * step.first, first.second + i * step.second};
            if (std::find(except.begin(), except.end(), cell) == except.end()) cells.push_back(cell);
        }
        return cells;
    }
    static std::vector<Cell> rowCells(int row, int cols, const std::vector<Cell>& except = {}) {
        return line({0, row}, {1, 0}, cols, except);
    }
    static std::vector<Cell> columnCells(int col, int rows, const std::vector<Cell>& except = {}) {
        return line({col, 0}, {0, 1}, rows, except);
    }

    static std::vector<Cell> merged(std::vector<Cell> a, const std::vector<Cell>& b) {
        a.insert(a.end(), b.begin(), b.end());
        std::sort(a.begin(), a.end());
        a.erase(std::unique(a.begin(), a.end()), a.end());
        return a;
    }
};
