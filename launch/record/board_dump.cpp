// Writes the members of a board scene that scenarios check: counters, grids, link, goals and HUD texts.
#include "launch/record/board_dump.h"

#include <cmath>

#include "board/game_scene.h"

namespace sim {
namespace {

using Json = nlohmann::ordered_json;

// A 9 x 9 array indexed [x][y], like the grids themselves.
template <class T, class Cell> Json grid(const BoardGrid<T>& cells, Cell cell) {
    // The outer array runs over x and the inner one over y, so the cell at x 2, y 5 is read back
    // as [2][5]; printed out, each inner array is a column of the board.
    Json columns = Json::array();
    for (const auto& column : cells) {
        Json rows = Json::array();
        for (const T& value : column)
            rows.push_back(cell(value));
        columns.push_back(std::move(rows));
    }
    return columns;
}

Json piece(const FruitMode* piece) {
    // An empty cell becomes null and is not left out, so the entries after it keep their index.
    if (!piece) return nullptr;
    return {{"type", piece->type},
            {"daoJu", piece->daoJu},
            {"locked", piece->locked},
            {"visible", piece->isVisible()}};
}

Json block(const FruitBlock* block) {
    if (!block) return nullptr;
    // Used for both the blocks and the floor blocks, so a field added here appears in both grids.
    return {{"type", block->type}, {"count", block->count}};
}

Json labelText(const px::DigitLabel* label) {
    // A hidden label gives null just as a missing one does, so a text left over in a label that is
    // not shown never reaches the dump.
    if (!label || !label->isVisible()) return nullptr;
    return label->getString();
}

} // namespace

// Only reads the board. The JSON type keeps keys in the order they are first assigned, so moving a
// line here changes the text of the dump even when the values are the same.
void addBoardFields(Json& dump, const GameScene& board) {
    dump["level"] = board.level;
    dump["score"] = board.score;
    dump["movesLeft"] = board.movesLeft;
    dump["moveMode"] = board.moveMode;
    dump["targetScore"] = board.targetScore;
    dump["starScore"] = board.starScore;
    dump["stars"] = board.stars;
    dump["levelOver"] = board.levelOver;
    dump["busyCount"] = board.busyCount;
    // A static member, so the value belongs to the class and not to this board alone.
    dump["blPause"] = GameScene::blPause;
    dump["clearing"] = board.clearing;
    dump["fruitKinds"] = board.fruitKinds;

    Json goals = Json::array();
    for (const FruitMuBiao* counter : board.muBiaoVec)
        goals.push_back({{"type", counter->type}, {"count", counter->count}, {"win", counter->IsWin()}});
    dump["goals"] = std::move(goals);

    dump["cellKinds"] = grid(board.cellKinds, [](int kind) { return Json(kind); });
    dump["pieces"] = grid(board.pieces, piece);
    dump["blocks"] = grid(board.blocks, block);
    dump["floorBlocks"] = grid(board.floorBlocks, block);

    Json link = Json::array();
    // Two integers in braces make a JSON array, here [col, row], while the string-keyed pairs used
    // for the goals make an object. The entries keep the order of selFruits.
    for (const auto& linked : board.selFruits)
        link.push_back({linked->col, linked->row});
    dump["link"] = std::move(link);

    // Two decimals: the bar's float percentage would otherwise print as 33.33333206176758.
    const auto percent = [](float p) { return std::round(static_cast<double>(p) * 100) / 100; };
    // The key is written even without a bar, as null, so board lines have the same fields either
    // way.
    dump["progress"] = board.progressBar ? Json(percent(board.progressBar->getPercentage())) : Json(nullptr);
    dump["labels"] = {{"score", labelText(board.scoreLabel)},
                      {"moves", labelText(board.moveLabel)},
                      {"target", labelText(board.targetLabel)}};
}

} // namespace sim
