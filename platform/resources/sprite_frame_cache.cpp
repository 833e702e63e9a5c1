// Sprite frames by name, filled from sheet descriptions.
#include "platform/resources/sprite_frame_cache.h"

#include <filesystem>

#include "platform/core/log.h"
#include "platform/formats/content_path.h"
#include "platform/formats/sheet_description.h"
#include "platform/resources/content_files.h"
#include "platform/resources/texture_cache.h"

namespace px {
namespace {

// The texture a sheet names, beside the sheet; a sheet naming none goes with the picture of its own name.
std::optional<std::string> sheetTextureName(const std::string& plist, const SheetMetadata& metadata) {
    if (!metadata.textureFileName.empty())
        return resolveInsideTree(folderOf(plist), metadata.textureFileName);
    return std::filesystem::path(plist).replace_extension(".png").generic_string();
}

// The frame's rectangle (file pixels; rotated frames lie turned in the texture) within a texture of
// `units` design units at `perUnit` pixels each. A hundredth of a pixel is allowed for float round-off.
bool frameInside(Rect pixels, bool rotated, Size units, float perUnit) {
    constexpr float kSlack = 0.01f;
    const float wide = rotated ? pixels.size.height : pixels.size.width;
    const float high = rotated ? pixels.size.width : pixels.size.height;
    return pixels.origin.x >= 0 && pixels.origin.y >= 0 && wide >= 0 && high >= 0 &&
           pixels.origin.x + wide <= units.width * perUnit + kSlack &&
           pixels.origin.y + high <= units.height * perUnit + kSlack;
}

} // namespace

SpriteFrameCache::SpriteFrameCache(const ContentFiles& content, TextureCache& textures)
    : content_(content), textures_(textures) {}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture) {
    return addSheet(plist, texture, 0);
}

bool SpriteFrameCache::addSheet(const std::string& plist, Texture* texture, int depth) {
    // The description drawn at the same scale as the texture, from the same content set.
    const std::string file = textures_.pictureSet().locate(content_, plist).path;
    const auto text = content_.readText(file);
    if (!text) return false;
    const auto sheet = parseSheetDescription(*text, file);
    if (!sheet) return false;
    if (!texture) {
        const auto picture = sheetTextureName(plist, sheet->metadata);
        if (!picture) {
            log("%s: texture file \"%s\" lies outside the content folder", file.c_str(),
                sheet->metadata.textureFileName.c_str());
            return false;
        }
        texture = textures_.addImage(*picture);
        if (!texture) return false;
    }
    // Sheet rectangles are pixels of the file; frames are design units.
    const float perUnit = texture->pixelsPerUnit();
    const auto units = [perUnit](Rect r) {
        return Rect{{r.origin.x / perUnit, r.origin.y / perUnit},
                    {r.size.width / perUnit, r.size.height / perUnit}};
    };
    for (const auto& entry : sheet->frames) {
        // One frame outside its texture would make the renderer refuse every quad drawn from it.
        const bool inside = frameInside(entry.textureRect, entry.rotated, texture->size(), perUnit);
        if (!inside)
            log("%s: frame \"%s\" lies outside its texture; it draws nothing", file.c_str(),
                entry.name.c_str());
        auto* frame =
            SpriteFrame::create(texture, inside ? units(entry.textureRect) : Rect{}, entry.rotated,
                                {entry.offset.x / perUnit, entry.offset.y / perUnit},
                                {entry.sourceSize.width / perUnit, entry.sourceSize.height / perUnit});
        addSpriteFrame(frame, entry.name);
        for (const auto& alias : entry.aliases)
            addSpriteFrame(frame, alias);
    }
    bool all = true;
    for (const auto& page : sheet->metadata.pages) {
        const auto path = resolveInsideTree(folderOf(plist), page);
        if (!path || depth >= kMaxPages) {
            log("%s: page \"%s\" %s", file.c_str(), page.c_str(),
                path ? "is one page too many" : "lies outside the content folder");
            all = false;
            continue;
        }
        all = addSheet(*path, nullptr, depth + 1) && all;
    }
    return all;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

} // namespace px
