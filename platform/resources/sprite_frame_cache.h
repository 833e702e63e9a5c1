// Sprite frames by name, filled from sheet descriptions.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/core/ref.h"
#include "platform/scene/sprite_frame.h"

namespace px {

class ContentFiles;
class TextureCache;

class SpriteFrameCache {
  public:
    SpriteFrameCache(const ContentFiles& content, TextureCache& textures);

    // Registers every frame of the sheet on the given texture (or on its own texture file when null), and
    // the frames of the sheet's further pages on theirs. The description comes from the content set the
    // pictures do. False, with one log line, when a description is missing or malformed.
    bool addSpriteFramesWithFile(const std::string& plist, Texture* texture = nullptr);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    size_t size() const { return frames_.size(); }
    void removeAll() { frames_.clear(); }

  private:
    static constexpr int kMaxPages = 8;
    bool addSheet(const std::string& plist, Texture* texture, int depth);

    const ContentFiles& content_;
    TextureCache& textures_;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
};

} // namespace px
