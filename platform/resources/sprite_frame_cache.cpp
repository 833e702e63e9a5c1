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

} // namespace

SpriteFrameCache::SpriteFrameCache(const ContentFiles& content, TextureCache& textures)
    : content_(content), textures_(textures) {}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture) {
    const auto text = content_.readText(plist);
    if (!text) return false;
    const auto sheet = parseSheetDescription(*text, plist);
    if (!sheet) return false;
    if (!texture) {
        const auto file = sheetTextureName(plist, sheet->metadata);
        if (!file) {
            log("%s: texture file \"%s\" lies outside the content folder", plist.c_str(),
                sheet->metadata.textureFileName.c_str());
            return false;
        }
        texture = textures_.addImage(*file);
        if (!texture) return false;
    }
    for (const auto& entry : sheet->frames) {
        auto* frame =
            SpriteFrame::create(texture, entry.textureRect, entry.rotated, entry.offset, entry.sourceSize);
        addSpriteFrame(frame, entry.name);
        for (const auto& alias : entry.aliases)
            addSpriteFrame(frame, alias);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

} // namespace px
