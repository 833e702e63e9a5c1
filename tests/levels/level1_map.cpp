// The layout text of the level-1 tile map shipped in content/, read the way the board set-up reads it.
#include "level1_map.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "board/level_record.h"

namespace px {
namespace {

// Only what this one map needs: the named layer's width and its CSV gids, flip flags masked off.
std::vector<int> layerGids(const std::string& map, const std::string& layerName, int& width) {
    const size_t layer = map.find(" name=\"" + layerName + "\"");
    const size_t widthAt = map.find("width=\"", layer);
    const size_t data = map.find("<data encoding=\"csv\">", layer);
    if (layer == std::string::npos || widthAt == std::string::npos || data == std::string::npos) return {};
    width = leadingInt(map.substr(widthAt + 7));
    std::istringstream csv(map.substr(data + 21, map.find("</data>", data) - data - 21));
    std::vector<int> gids;
    for (std::string cell; std::getline(csv, cell, ',');) {
        gids.push_back(static_cast<int>(static_cast<unsigned>(leadingInt(cell)) & 0x1FFFFFFFu));
    }
    return gids;
}

} // namespace

std::string levelOneMapLayout() {
    std::ifstream file(std::string(POMELIX_CONTENT_DIR) + "/level/Lev001.tmx", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    int width = 0;
    const std::vector<int> gids = layerGids(text.str(), "块层 1", width);
    if (width < kGridSize || gids.size() < static_cast<size_t>(width * kGridSize)) return {};
    return layoutTextFromTiles([&](int x, int yFromTop) { return gids[yFromTop * width + x]; });
}

} // namespace px
