// The text splitter of the level tables, as the board scene exposes it.
#include "board/game_scene.h"
#include "board/level_record.h"

std::vector<std::string> GameScene::split(std::string text, std::string separator) {
    return px::splitText(std::move(text), std::move(separator));
}

std::vector<std::string> GameScene::split(std::string text, std::string first, std::string second) {
    return px::splitBetween(std::move(text), std::move(first), std::move(second));
}
