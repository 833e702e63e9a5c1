// TMX tile maps: every encoding of the real maps, infinite chunks, flips, groups, paths and faults.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "format_test_support.h"
#include "platform/formats/tile_map_data.h"

namespace px {
namespace {

// Checks that TMX maps give the same cells whichever way the tile data is stored, and that bad
// data or paths are refused with a log line. readTileMap starts from a file, while parseTileMap
// takes text, a name and optionally a reader that supplies external tilesets. The tests then look
// a layer up by name and query cells through gidAt, or through tileAt when flip flags matter.
// allGids flattens a layer over the map's width and height for whole-layer comparison. mapText and
// layerText build the small maps used for single faults.
std::vector<uint32_t> allGids(const TileMapData& map, const TileLayer& layer) {
    std::vector<uint32_t> gids;
    // Rows form the outer loop, so cell (x, y) lands at index y * width + x, the order in which
    // the CSV lists the cells.
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            gids.push_back(gidAt(layer, x, y));
    return gids;
}

// The default size is 2 by 2, so tile data has to hold four cells. A caller can replace the whole
// size string to leave an attribute out or to add one such as infinite.
std::string mapText(const std::string& inside, const std::string& size = "width=\"2\" height=\"2\"") {
    return "<map orientation=\"orthogonal\" " + size + " tilewidth=\"8\" tileheight=\"8\">" + inside +
           "</map>";
}

// The layer states no size of its own, so the number of cells expected comes from the map.
std::string layerText(const std::string& dataAttributes, const std::string& data) {
    return "<layer name=\"L\"><data " + dataAttributes + ">" + data + "</data></layer>";
}

TEST(TileMapData, EveryEncodingOfTheSameMapGivesTheSameGids) {
    SKIP_WITHOUT_TESTDATA();
    const auto csv = readTileMap(testdataPath("tmx/rs-tiled/tiled_csv.tmx"));
    ASSERT_TRUE(csv);
    EXPECT_EQ(csv->width, 100);
    EXPECT_EQ(csv->tileSize, (Size{32, 32}));
    ASSERT_EQ(csv->tilesets.size(), 1u);
    EXPECT_EQ(csv->tilesets[0].imageSource, "tilesheet.png");
    EXPECT_EQ(csv->tilesets[0].columns, 14);
    const auto* layer = csv->layer("Tile Layer 1");
    ASSERT_TRUE(layer);
    // The CSV map serves as the reference for the other encodings. The checks that follow pin it
    // to known numbers, so that a mistake shared by the decoders is not mistaken for agreement.
    const auto expected = allGids(*csv, *layer);
    EXPECT_EQ(std::count_if(expected.begin(), expected.end(), [](uint32_t g) { return g != 0; }), 161);
    // max_element returns an iterator that may be dereferenced because the list is not empty, as
    // the map is 100 cells wide.
    EXPECT_EQ(*std::max_element(expected.begin(), expected.end()), 47u);
    EXPECT_EQ(std::vector<uint32_t>(expected.begin(), expected.begin() + 4),
              (std::vector<uint32_t>{35, 35, 35, 35}));
    EXPECT_EQ(gidAt(*layer, 0, 1), 17u) << "y counts rows from the top";

    for (const char* name : {"tiled_base64.tmx", "tiled_base64_zlib.tmx", "tiled_base64_gzip.tmx",
                             "tiled_base64_zstandard.tmx"}) {
        const auto map = readTileMap(testdataPath(std::string("tmx/rs-tiled/") + name));
        ASSERT_TRUE(map) << name;
        ASSERT_TRUE(map->layer("Tile Layer 1")) << name;
        // Comparing the whole lists catches shifted, missing and byte-swapped gids alike, not just
        // a wrong total.
        EXPECT_EQ(allGids(*map, *map->layer("Tile Layer 1")), expected) << name;
    }
}

TEST(TileMapData, TileElementsWithEmptyCells) {
    SKIP_WITHOUT_TESTDATA();
    const auto map = readTileMap(testdataPath("tmx/rs-tiled/tiled_xml.tmx"));
    ASSERT_TRUE(map);
    const auto& layer = *map->layer("Tile Layer 1");
    EXPECT_EQ(gidAt(layer, 0, 0), 30u);
    EXPECT_EQ(gidAt(layer, 10, 0), 0u) << "<tile/> is an empty cell";
    EXPECT_EQ(gidAt(layer, 3, 2), 74u);
    const auto gids = allGids(*map, layer);
    // The number of filled cells would change if empty tile elements were skipped or read as
    // tiles.
    EXPECT_EQ(std::count_if(gids.begin(), gids.end(), [](uint32_t g) { return g != 0; }), 70);
}

TEST(TileMapData, InfiniteMapOfChunksWithAnExternalTileset) {
    SKIP_WITHOUT_TESTDATA();
    const auto map = readTileMap(testdataPath("tmx/rs-tiled/tiled_base64_zlib_infinite.tmx"));
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->infinite);
    ASSERT_EQ(map->layers.size(), 3u);
    // Asserted because the second tileset is indexed next.
    ASSERT_EQ(map->tilesets.size(), 2u);
    // The first gid of an external tileset belongs to the map, since the same tileset file can be
    // used by several maps with different numbering. Its name and image come from the tileset
    // file.
    EXPECT_EQ(map->tilesets[1].firstGid, 85u);
    EXPECT_EQ(map->tilesets[1].source, "tilesheet.tsx");
    EXPECT_EQ(map->tilesets[1].name, "tilesheet");
    EXPECT_EQ(map->tilesets[1].imageSource, "tilesheet.png");
    const auto& background = *map->layer("Background");
    EXPECT_EQ(background.chunks.size(), 4u);
    // Cells left of the origin have negative coordinates. Both -16 and -17 lie in the chunk that
    // starts at -32, one filled and the other empty, while -33 lies before it. Both kinds of
    // emptiness read as 0.
    EXPECT_EQ(gidAt(background, -16, 0), 18u) << "the chunk at x = -32";
    EXPECT_EQ(gidAt(background, -17, 0), 0u);
    EXPECT_EQ(gidAt(background, -33, 0), 0u) << "left of every chunk";
    // The gid belongs to the tileset that starts at 85, so it is that tileset's tile 90 - 85 = 5.
    EXPECT_EQ(gidAt(*map->layer("Ground"), 14, 8), 90u) << "a gid of the external tileset";
    EXPECT_EQ(gidAt(*map->layer("Ground"), 5, 32), 61u);
    EXPECT_EQ(gidAt(*map->layer("Overlay"), 3, 13), 31u);
    EXPECT_EQ(gidAt(*map->layer("Overlay"), 3, 64), 0u);
}

TEST(TileMapData, FlipFlagsAreMaskedAndKept) {
    SKIP_WITHOUT_TESTDATA();
    const auto map = readTileMap(testdataPath("tmx/rs-tiled/tiled_flipped.tmx"));
    ASSERT_TRUE(map);
    const auto& layer = map->layers.at(0);
    // The four cells hold the same tile, gid 3, with different flags. The flags must be removed
    // from the number, or the gid would point far past the tilesets, and must be returned beside
    // it for drawing.
    EXPECT_EQ(tileAt(layer, 0, 0), (TileCell{3, TileFlipHorizontal | TileFlipVertical | TileFlipDiagonal}));
    EXPECT_EQ(tileAt(layer, 1, 0), (TileCell{3, TileFlipVertical}));
    EXPECT_EQ(tileAt(layer, 0, 1), (TileCell{3, TileFlipHorizontal}));
    EXPECT_EQ(tileAt(layer, 1, 1), (TileCell{3, TileFlipDiagonal}));

    // 268435457 is 2 to the power of 28 plus 1: the flag is bit 28, and gid 1 remains once it is
    // masked off.
    const auto hex = parseTileMap(mapText(layerText("encoding=\"csv\"", "268435457,0,0,0")), "hex.tmx");
    ASSERT_TRUE(hex);
    EXPECT_EQ(tileAt(hex->layers[0], 0, 0), (TileCell{1, TileRotatedHex120}));
}

TEST(TileMapData, LayersInsideGroupsAreFoundByName) {
    SKIP_WITHOUT_TESTDATA();
    const auto map = readTileMap(testdataPath("tmx/rs-tiled/tiled_group_layers.tmx"));
    ASSERT_TRUE(map);
    // Asserted together because the lookups that follow dereference the pointers, and layer gives
    // null for a name it does not find.
    ASSERT_TRUE(map->layer("tile-1") && map->layer("tile-2") && map->layer("tile-3"));
    EXPECT_EQ(gidAt(*map->layer("tile-2"), 3, 3), 6u);
    EXPECT_EQ(gidAt(*map->layer("tile-3"), 5, 2), 78u) << "two groups deep";
    EXPECT_EQ(map->layer("group-1"), nullptr) << "a group is not a tile layer";
}

TEST(TileMapData, TheEditorsExamples) {
    SKIP_WITHOUT_TESTDATA();
    const auto desert = readTileMap(testdataPath("tmx/tiled/examples/desert.tmx"));
    ASSERT_TRUE(desert);
    ASSERT_EQ(desert->tilesets.size(), 1u);
    EXPECT_EQ(desert->tilesets[0].spacing, 1);
    EXPECT_EQ(desert->tilesets[0].margin, 1);
    EXPECT_EQ(desert->tilesets[0].imageSource, "tmw_desert_spacing.png");
    EXPECT_EQ(desert->tilesets[0].imageSize, (Size{265, 199}));
    EXPECT_EQ(gidAt(*desert->layer("Ground"), 0, 0), 30u);

    const auto island = readTileMap(testdataPath("tmx/tiled/examples/rpg/island.tmx"));
    ASSERT_TRUE(island);
    EXPECT_EQ(island->width, 58);
    EXPECT_EQ(island->height, 47);
    EXPECT_EQ(island->layers.size(), 3u);
    EXPECT_EQ(tileAt(*island->layer("Ground"), 22, 18), (TileCell{371, TileFlipVertical | TileFlipDiagonal}));
    // This is the last cell of the 58 by 47 map, so the final row and column are reached.
    EXPECT_EQ(gidAt(*island->layer("Ground"), 57, 46), 149u);
    // An index computed without a bounds check would wrap x = 58 round to the first cell of the
    // next row.
    EXPECT_EQ(gidAt(*island->layer("Ground"), 58, 0), 0u) << "outside the map";
    EXPECT_EQ(gidAt(*island->layer("Ground"), 0, -1), 0u);

    const auto formosa = readTileMap(testdataPath("tmx/pytmx/formosa-base64.tmx"));
    ASSERT_TRUE(formosa);
    EXPECT_EQ(formosa->tilesets.size(), 2u);
    // A second tileset that starts at 337 leaves gids 1 to 336 for the first.
    EXPECT_EQ(formosa->tilesets[1].firstGid, 337u);
    EXPECT_EQ(gidAt(*formosa->layer("Grass and Water"), 0, 0), 18u);
    EXPECT_EQ(gidAt(*formosa->layer("Tile Layer 1"), 3, 2), 264u);
}

TEST(TileMapData, NonAsciiLayerNameFromFilesOnDisk) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "tmx-utf8";
    // Creates both levels at once. Folders left by an earlier run are no error, and the streams
    // below overwrite the old files.
    std::filesystem::create_directories(folder / "sets");
    // The unnamed stream closes at the end of the statement, so the tileset is on disk before the
    // map that refers to it is read.
    std::ofstream(folder / "sets" / "blocks.tsx")
        << R"(<tileset name="blocks" tilewidth="60" tileheight="60" tilecount="2" columns="2">
             <image source="../art/blocks.png" width="120" height="60"/></tileset>)";
    std::ofstream(folder / "Lev001.tmx") << mapText(R"(<tileset firstgid="1" source="sets/blocks.tsx"/>
        <layer name="块层 1" width="3" height="2"><data encoding="csv">1,0,2,
        0,2,1</data></layer>)",
                                                    "width=\"3\" height=\"2\"");
    const auto map = readTileMap(folder / "Lev001.tmx");
    ASSERT_TRUE(map);
    // The name is looked up as UTF-8 text and must come through the XML reader unchanged.
    const auto* layer = map->layer("块层 1");
    ASSERT_TRUE(layer);
    EXPECT_EQ(gidAt(*layer, 0, 0), 1u);
    EXPECT_EQ(gidAt(*layer, 2, 0), 2u);
    // The CSV has a line break and blanks after its third cell. Had they disturbed the count, this
    // cell of the second row would not be 2.
    EXPECT_EQ(gidAt(*layer, 1, 1), 2u);
    EXPECT_EQ(gidAt(*layer, 3, 0), 0u);
    EXPECT_EQ(map->tilesets[0].source, "sets/blocks.tsx");
    // The image path is resolved from the folder of the tileset file: sets/../art/blocks.png
    // shortens to art/blocks.png.
    EXPECT_EQ(map->tilesets[0].imageSource, "art/blocks.png")
        << "relative to the tileset, kept inside the map folder";
}

TEST(TileMapData, PathsOutsideTheMapFolderAreRefused) {
    std::set<std::string> requested;
    // Stands in for the disk and records the paths it is asked for, so the test can tell a path
    // refused beforehand from one that was opened. It answers with a valid tileset whatever the
    // path.
    const TileMapFileReader reader = [&](const std::string& path,
                                         std::string&) -> std::optional<std::string> {
        requested.insert(path);
        // For a/inner.tsx the image climbs two levels from a folder one level deep and so ends
        // outside the map's folder. Other tilesets get a harmless image beside them.
        return "<tileset name=\"t\" tilewidth=\"8\" tileheight=\"8\"><image source=\"" +
               std::string(path == "a/inner.tsx" ? "../../up.png" : "t.png") + "\"/></tileset>";
    };
    const auto withTileset = [](const std::string& source) {
        return mapText("<tileset firstgid=\"1\" source=\"" + source + "\"/>" +
                       layerText("encoding=\"csv\"", "0,0,0,0"));
    };
    // The paths climb out directly, climb out after entering a folder, start at the root, name a
    // drive, and use backslashes as separators. For example, a/../../outside.tsx shortens to
    // ../outside.tsx.
    for (const char* refused :
         {"../outside.tsx", "a/../../outside.tsx", "/etc/passwd", "C:/tiles.tsx", "a\\..\\..\\x.tsx"}) {
        // Emptied on each pass, since onlyLogLine has to see the report for this path alone.
        takeLogLines();
        EXPECT_FALSE(parseTileMap(withTileset(refused), "map.tmx", reader)) << refused;
        EXPECT_NE(onlyLogLine().find("is outside the map's folder"), std::string::npos) << refused;
    }
    EXPECT_TRUE(requested.empty()) << "a refused path is never opened";

    EXPECT_TRUE(parseTileMap(withTileset("a/../b/./t.tsx"), "map.tmx", reader));
    // The reader gets the shortened path: a/.. cancels out and the dot is dropped, which leaves
    // b/t.tsx. A path may therefore contain dots as long as it stays inside.
    EXPECT_EQ(requested, (std::set<std::string>{"b/t.tsx"}));
    takeLogLines();
    // Here the tileset's own path is acceptable and the reader does supply it; the refusal comes
    // from the image named inside it.
    EXPECT_FALSE(parseTileMap(withTileset("a/inner.tsx"), "map.tmx", reader))
        << "an image climbing out of the tree";
    EXPECT_NE(onlyLogLine().find("tileset a/inner.tsx: image source \"../../up.png\""), std::string::npos);
    takeLogLines();
    // Without a reader, an external tileset makes the whole map fail instead of being left out.
    EXPECT_FALSE(parseTileMap(withTileset("t.tsx"), "map.tmx"));
    EXPECT_NE(onlyLogLine().find("cannot be read here"), std::string::npos);
}

// In the base64 rows, AQAAAA== decodes to the four bytes 1, 0, 0, 0, a single little-endian gid
// where four are expected, and AQAAAAI= decodes to five bytes, which leaves one over. With a
// compression named, the same four bytes are not a valid stream.
TEST(TileMapData, Faults) {
    const std::string csv = "encoding=\"csv\"";
    // 4294967296 is 2 to the power of 32, one more than a 32-bit gid can hold. The 5000 by 5000
    // layer asks for 25 million cells and must be refused for its size, not for holding a single
    // one. The last row shows that a chunk is counted against its own size, here one cell.
    expectRefused(
        {
            {"<map", "malformed XML"},
            {"<tileset/>", "expected a <map> document"},
            {mapText("", "width=\"2\""), "<map> has no height"},
            {mapText("", "width=\"2\" height=\"x\""), "malformed number in <map height=\"x\">"},
            {mapText("", "width=\"0\" height=\"2\""), "map size is not positive"},
            {"<map orientation=\"isometric\" width=\"2\" height=\"2\" tilewidth=\"8\" tileheight=\"8\"/>",
             "unsupported orientation isometric"},
            {mapText("<layer name=\"L\"/>"), "layer \"L\": no data"},
            {mapText(layerText(csv, "1,2,3")), "layer \"L\": tile data holds 3 cells, expected 4"},
            {mapText(layerText(csv, "1,2,3,4,5")), "more than the 4 cells"},
            {mapText(layerText(csv, "1,2,x,4")), "malformed gid \"x\""},
            {mapText(layerText(csv, "1,2,-3,4")), "malformed gid"},
            {mapText(layerText(csv, "1,2,4294967296,4")), "malformed gid"},
            {mapText(layerText("", "<tile/><tile/><tile gid=\"3\"/>")), "holds 3 cells"},
            {mapText(layerText("", "<tile/><tile/><tile/><tile gid=\"a\"/>")),
             "malformed number in <tile gid=\"a\">"},
            {mapText(layerText("", "<tile/><tile/><tile/><chunk/>")), "unexpected <chunk>"},
            {mapText(layerText("encoding=\"base64\"", "AQAAAA==")), "holds 1 cells, expected 4"},
            {mapText(layerText("encoding=\"base64\"", "AQAAAAI=")), "not a whole number of gids"},
            {mapText(layerText("encoding=\"base64\"", "!!!!")), "malformed base64"},
            {mapText(layerText("encoding=\"base64\" compression=\"zlib\"", "AQAAAA==")),
             "zlib tile data: corrupt"},
            {mapText(layerText("encoding=\"base64\" compression=\"zstd\"", "AQAAAA==")),
             "zstd tile data: corrupt"},
            {mapText(layerText("encoding=\"base64\" compression=\"lzma\"", "AQAAAA==")),
             "unsupported compression lzma"},
            {mapText(layerText("encoding=\"csv\" compression=\"zlib\"", "0,0,0,0")), "without base64"},
            {mapText(layerText("encoding=\"hex\"", "0")), "unknown tile data encoding hex"},
            {mapText("<tileset firstgid=\"0\" name=\"t\" tilewidth=\"8\" tileheight=\"8\"/>"), "firstgid"},
            {mapText("<tileset firstgid=\"1\" name=\"t\" tilewidth=\"8\"/>"), "<tileset> has no tileheight"},
            {mapText(
                 "<layer name=\"L\" width=\"5000\" height=\"5000\"><data encoding=\"csv\">0</data></layer>"),
             "map too large"},
            {mapText(
                 "<layer name=\"L\"><data><chunk x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></data></layer>",
                 "width=\"2\" height=\"2\" infinite=\"1\""),
             "holds 0 cells, expected 1"},
        },
        "bad.tmx", [](const std::string& text, const std::string& name) {
            // The lambda leaves the reader out and reduces the result to whether there is a map.
            return parseTileMap(text, name).has_value();
        });
}

} // namespace
} // namespace px
