// The text splitter of the level tables, as the board scene exposes it.
#include "board/game_scene.h"
#include "board/level_record.h"

std::vector<std::string> GameScene::split(std::string text, const std::string& separator) {
    return px::splitText(std::move(text), separator);
}

std::vector<std::string> GameScene::split(const std::string& text, const std::string& first,
                                          const std::string& second) {
    return px::splitBetween(text, first, second);
}
