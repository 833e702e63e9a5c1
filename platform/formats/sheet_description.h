// Sprite-sheet descriptions: the frames of one texture as texture packers write them (plist formats 0 to 3).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace px {

// A format-3 polygon mesh. Vertices are pixels in the trimmed frame (origin top-left); verticesUV are
// pixels in the texture; triangles index both lists, three per triangle.
struct SheetPolygon {
    std::vector<Vec2> vertices;
    std::vector<Vec2> verticesUV;
    std::vector<uint16_t> triangles;
};

struct SheetFrame {
    std::string name;
    // Pixels in the texture, origin top-left. The size is the frame's upright size, as it is drawn: a
    // rotated frame is stored turned 90 degrees clockwise, so its pixels cover textureFootprint() instead.
    Rect textureRect;
    bool rotated = false;
    // Centre of the trimmed image relative to the centre of the original, y up.
    Vec2 offset;
    // Size of the image before trimming.
    Size sourceSize;
    // Where the trimmed pixels sit in the original image (origin top-left); derived from offset and sizes
    // for the formats that do not write it.
    Rect sourceColorRect;
    // Further names of the same frame (format 3).
    std::vector<std::string> aliases;
    std::optional<SheetPolygon> polygon;

    // The texture region the pixels occupy: textureRect with width and height exchanged when rotated.
    Rect textureFootprint() const;
};

struct SheetMetadata {
    int format = 0;
    // As written in the description; empty when it names none.
    std::string textureFileName;
    // Zero when the description does not give it.
    Size textureSize;
    // Descriptions of further textures of the same sheet, for sheets larger than one texture.
    std::vector<std::string> pages;
};

struct SheetDescription {
    SheetMetadata metadata;
    std::vector<SheetFrame> frames; // in file order
};

std::optional<SheetDescription> parseSheetDescription(std::string_view text,
                                                      const std::string& nameForMessages);
std::optional<SheetDescription> readSheetDescription(const std::filesystem::path& path);

} // namespace px
