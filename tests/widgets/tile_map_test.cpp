// Tile maps: a layer with a non-ASCII name looked up by name, tile ids with rows from the top, faults.
#include "platform/tilemap/tile_map.h"

#include "platform/core/log.h"
#include "widget_test.h"

namespace {

// 9 x 3 tiles; the top row starts 1, 2, the bottom row ends 14.
const char* kSmallMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width="9" height="3" tilewidth="60"
     tileheight="64" infinite="0">
  <tileset firstgid="1" name="codes" tilewidth="60" tileheight="64" tilecount="16" columns="4">
    <image source="codes.png" width="240" height="256"/>
  </tileset>
  <layer id="1" name="背景" width="9" height="3">
    <data encoding="csv">9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9</data>
  </layer>
  <layer id="2" name="块层 1" width="9" height="3">
    <data encoding="csv">
1,2,0,0,0,0,0,0,0,
0,0,0,5,0,0,0,0,0,
0,0,0,0,0,0,0,0,14
</data>
  </layer>
</map>)";

// The map is loaded through the content root, so the file name is relative to the scratch folder.
// Indices are zero-based with y growing downwards, the order of the CSV text: the 5 in the second
// text row and fourth column is read at (3, 1).
TEST_F(WidgetTest, TileLayerByNameReadsIdsWithRowsFromTheTop) {
    writeContent("level/Lev001.tmx", kSmallMap);
    auto* map = px::TileMap::create("level/Lev001.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(px::takeLogLines().empty());
    EXPECT_EQ(map->getMapSize(), (px::Size{9, 3}));
    EXPECT_EQ(map->getTileSize(), (px::Size{60, 64}));

    auto* layer = map->getLayer("块层 1");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLayerSize(), (px::Size{9, 3}));
    struct Cell {
        float x, y;
        uint32_t gid;
    };
    // The first four cells hold tiles and (2, 0) is an empty cell inside the layer. The last three
    // lie just past the right, bottom and left edges, and must read as 0 too, so a caller can't
    // tell outside from empty.
    for (const Cell cell : {Cell{0, 0, 1}, Cell{1, 0, 2}, Cell{3, 1, 5}, Cell{8, 2, 14}, Cell{2, 0, 0},
                            Cell{9, 0, 0}, Cell{0, 3, 0}, Cell{-1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << cell.x << "," << cell.y);
        EXPECT_EQ(layer->getTileGIDAt({cell.x, cell.y}), cell.gid);
    }
    // The other layer has 0 at (4, 1), so a 9 shows that the name picked the layer.
    EXPECT_EQ(map->getLayer("背景")->getTileGIDAt({4, 1}), 9u);
    // Differs from a real name in its last character only, so a near match must not be enough.
    EXPECT_EQ(map->getLayer("块层 2"), nullptr);
}

TEST_F(WidgetTest, MissingOrMalformedMapsLogOneLineAndGiveNothing) {
    writeContent("broken.tmx", "<map width=\"9\"");
    // One name has no file, one has XML cut off inside a tag, and one climbs out of the content
    // folder. Each must give null, not a half-built map.
    for (const std::string name : {"absent.tmx", "broken.tmx", "../outside.tmx"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(px::TileMap::create(name), nullptr);
        // Taking the lines also empties the log, or the second name would find two lines here.
        const auto lines = px::takeLogLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(name), std::string::npos) << lines[0];
    }
}

} // namespace
