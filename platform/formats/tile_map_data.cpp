// Tile maps (TMX, orthogonal): map and tile sizes, tilesets and the gids of every tile layer.
#include "platform/formats/tile_map_data.h"

#include <cstring>

#include "platform/formats/content_path.h"
#include "platform/formats/format_fault.h"
#include "platform/formats/text_file.h"
#include "platform/formats/tile_data_decoding.h"
#include "platform/formats/xml_text.h"

namespace px {
namespace {

// 2048 x 2048 cells over all layers: far beyond a phone game's maps, and bounded for hostile files.
constexpr int64_t kMaxCells = int64_t(1) << 22;
// Bounds the recursion in readLayers, and with it the stack a file can use.
constexpr int kMaxGroupDepth = 32;

bool is(const pugi::xml_node& element, const char* name) {
    return std::strcmp(element.name(), name) == 0;
}

// Checks presence, not range: zero and negative values pass, and callers that need more test for
// it.
int requiredInt(const pugi::xml_node& element, const char* name) {
    auto value = intAttribute(element, name);
    if (!value) fail(std::string("<") + element.name() + "> has no " + name);
    return *value;
}

// Builds one TileMapData from a map element, in a single pass per object: read() moves the result
// out at the end, and the cell budget is never reset. Map sizes and the infinite flag are stored
// first because layers fall back on them, then tilesets are gathered, then layers are walked
// recursively. Any problem leaves as a FormatFault, with the tileset path or layer name put in
// front on the way out.
class MapReader {
  public:
    explicit MapReader(const TileMapFileReader& readFile) : readFile_(readFile) {}

    TileMapData read(const pugi::xml_node& map) {
        const std::string_view orientation = map.attribute("orientation").value();
        if (!orientation.empty() && orientation != "orthogonal")
            fail("unsupported orientation " + std::string(orientation));
        out_.width = requiredInt(map, "width");
        out_.height = requiredInt(map, "height");
        out_.tileSize = {static_cast<float>(requiredInt(map, "tilewidth")),
                         static_cast<float>(requiredInt(map, "tileheight"))};
        out_.infinite = intAttribute(map, "infinite").value_or(0) != 0;
        // An infinite map is exempt, since its cells are sized by their chunks and not by the map.
        if (!out_.infinite && (out_.width <= 0 || out_.height <= 0)) fail("map size is not positive");
        for (auto child = firstElement(map); child; child = nextElement(child)) {
            if (is(child, "tileset")) out_.tilesets.push_back(readTileset(child));
        }
        readLayers(map, 0);
        return std::move(out_);
    }

  private:
    // Cells are counted against one budget for the whole map before any is allocated.
    void claimCells(int width, int height) {
        // Signs are tested first because two negative sizes would multiply to a positive count,
        // and one negative size would hand budget back.
        if (width < 0 || height < 0) fail("negative layer size");
        // The product is formed in 64 bits, so two large ints cannot wrap below the limit. The
        // total runs across layers: a 1500 x 1500 layer takes 2,250,000 cells and passes, but a
        // second one brings the total to 4,500,000, above 4,194,304, and is refused.
        cells_ += int64_t(width) * height;
        if (cells_ > kMaxCells) fail("map too large (more than " + std::to_string(kMaxCells) + " cells)");
    }

    // The first gid is read from the map's own element even for an external tileset, because it
    // depends on the map that uses the tileset. The other fields come from whichever element holds
    // the body: this one, or the root of the named file.
    Tileset readTileset(const pugi::xml_node& element) {
        Tileset tileset;
        auto firstGid = unsignedAttribute(element, "firstgid");
        if (!firstGid || *firstGid == 0) fail("tileset without a firstgid of 1 or more");
        tileset.firstGid = *firstGid;
        const char* source = element.attribute("source").value();
        if (!*source) {
            readTilesetBody(element, "", tileset);
            return tileset;
        }
        // Resolved before the reader is called, so the reader is given the resolved path and not
        // the text written in the map.
        auto path = resolveInsideTree("", source);
        if (!path) fail(std::string("tileset source \"") + source + "\" is outside the map's folder");
        tileset.source = *path;
        if (!readFile_) fail(std::string("external tileset ") + source + " cannot be read here");
        std::string reason;
        auto text = readFile_(*path, reason);
        if (!text) fail("tileset " + *path + ": cannot read file (" + reason + ")");
        try {
            pugi::xml_document document;
            // Image paths in an external file are relative to that file, hence its folder instead
            // of the empty one used for inline tilesets. The document may end with this block
            // because the tileset keeps std::string copies, not pointers into it.
            readTilesetBody(loadXmlRoot(document, *text, "tileset"), folderOf(*path), tileset);
        } catch (const FormatFault& fault) {
            fail("tileset " + *path + ": " + fault.what());
        }
        return tileset;
    }

    // Tile sizes must be present, while the remaining numbers become 0 when absent. Without an
    // image element, imageSource stays empty and imageSize keeps its default.
    static void readTilesetBody(const pugi::xml_node& element, const std::string& folder, Tileset& tileset) {
        tileset.name = element.attribute("name").value();
        tileset.tileSize = {static_cast<float>(requiredInt(element, "tilewidth")),
                            static_cast<float>(requiredInt(element, "tileheight"))};
        tileset.spacing = intAttribute(element, "spacing").value_or(0);
        tileset.margin = intAttribute(element, "margin").value_or(0);
        tileset.tileCount = intAttribute(element, "tilecount").value_or(0);
        tileset.columns = intAttribute(element, "columns").value_or(0);
        if (const auto image = element.child("image")) {
            const char* source = image.attribute("source").value();
            if (!*source) fail("<image> has no source");
            auto path = resolveInsideTree(folder, source);
            if (!path) fail(std::string("image source \"") + source + "\" is outside the map's folder");
            tileset.imageSource = *path;
            tileset.imageSize = {static_cast<float>(intAttribute(image, "width").value_or(0)),
                                 static_cast<float>(intAttribute(image, "height").value_or(0))};
        }
    }

    // Flattens groups: layers at any depth are appended to the one list in document order, and
    // other elements are passed over. The map itself is depth 0, so 32 nested groups are accepted
    // and the 33rd fails.
    void readLayers(const pugi::xml_node& parent, int depth) {
        if (depth > kMaxGroupDepth) fail("groups nested deeper than " + std::to_string(kMaxGroupDepth));
        for (auto child = firstElement(parent); child; child = nextElement(child)) {
            if (is(child, "layer"))
                out_.layers.push_back(readLayer(child));
            else if (is(child, "group"))
                readLayers(child, depth + 1);
        }
    }

    TileLayer readLayer(const pugi::xml_node& element) {
        TileLayer layer;
        layer.name = element.attribute("name").value();
        layer.width = intAttribute(element, "width").value_or(out_.width);
        layer.height = intAttribute(element, "height").value_or(out_.height);
        layer.visible = intAttribute(element, "visible").value_or(1) != 0;
        layer.opacity = floatAttribute(element, "opacity").value_or(1);
        // Faults from here on, including those of the decoder and the cell budget, are raised
        // again with the layer's name, as the decoder does not know which layer it works on.
        try {
            const auto data = element.child("data");
            if (!data) fail("no data");
            if (out_.infinite) {
                // The chunks set the extent here; the layer's width and height are kept but not
                // used for decoding. A data element without chunks gives a layer that is empty
                // everywhere.
                for (auto chunk = data.child("chunk"); chunk; chunk = chunk.next_sibling("chunk"))
                    layer.chunks.push_back(
                        readChunk(data, chunk, requiredInt(chunk, "x"), requiredInt(chunk, "y")));
            } else {
                layer.chunks.push_back(readChunk(data, data, 0, 0, layer.width, layer.height));
            }
        } catch (const FormatFault& fault) {
            fail("layer \"" + layer.name + "\": " + fault.what());
        }
        return layer;
    }

    TileChunk readChunk(const pugi::xml_node& data, const pugi::xml_node& chunk, int x, int y) {
        return readChunk(data, chunk, x, y, requiredInt(chunk, "width"), requiredInt(chunk, "height"));
    }

    TileChunk readChunk(const pugi::xml_node& data, const pugi::xml_node& content, int x, int y, int width,
                        int height) {
        // Must come before the decoding: it rejects negative sizes, which the casts below would
        // turn into huge counts, and limits what the decoders may allocate.
        claimCells(width, height);
        const auto cellCount = static_cast<size_t>(width) * static_cast<size_t>(height);
        return {x, y, width, height, decodeTileData(data, content, cellCount)};
    }

    // Held by reference, so the reader has to outlive this object; parseTileMap creates and uses
    // the object within one expression.
    const TileMapFileReader& readFile_;
    TileMapData out_;
    int64_t cells_ = 0;
};

} // namespace

// The pointer leads into the layers vector, so it is valid only while that vector and the map stay
// in place.
const TileLayer* TileMapData::layer(std::string_view name) const {
    for (const auto& candidate : layers)
        if (candidate.name == name) return &candidate;
    return nullptr;
}

// Searches chunks in stored order, so the first one wins where two overlap. In a chunk at (-16, 0)
// that is 16 wide, cell (-3, 2) has index 2 * 16 + 13 = 45. The index stays in range because
// decoding made cells exactly width * height long.
TileCell tileAt(const TileLayer& layer, int x, int y) {
    for (const auto& chunk : layer.chunks) {
        // 64-bit sums: a chunk near INT_MAX must not wrap around.
        if (x >= chunk.x && y >= chunk.y && int64_t(x) < int64_t(chunk.x) + chunk.width &&
            int64_t(y) < int64_t(chunk.y) + chunk.height)
            return chunk.cells[size_t(y - chunk.y) * size_t(chunk.width) + size_t(x - chunk.x)];
    }
    return {};
}

std::optional<TileMapData> parseTileMap(std::string_view text, const std::string& nameForMessages,
                                        const TileMapFileReader& readFile) {
    return parseOrLog(nameForMessages, [&] {
        // Nodes are handles into this document, so it has to live until read() returns; the map it
        // returns holds its own strings.
        pugi::xml_document document;
        return MapReader(readFile).read(loadXmlRoot(document, text, "map"));
    });
}

std::optional<TileMapData> readTileMap(const std::filesystem::path& path) {
    const auto folder = path.parent_path();
    // Uses the loader that does not log, because the reason becomes part of the tileset fault.
    // With a bare file name the folder is empty, and the joined path is just the relative one.
    const TileMapFileReader readBeside = [&folder](const std::string& relative, std::string& reason) {
        return loadFileBytes(folder / relative, reason);
    };
    return readAndParse(path, [&](const std::string& text, const std::string& name) {
        return parseTileMap(text, name, readBeside);
    });
}

} // namespace px
