// Looking up the picture a widget names: a frame of a loaded sheet first, a picture file otherwise.
#include "platform/widgets/picture_frame.h"

#include "platform/app/engine.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"

namespace px {

SpriteFrame* findPictureFrame(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto* frame = frames().getSpriteFrameByName(name)) return frame;
    auto* texture = textures().addImage(name);
    if (!texture) return nullptr;
    return SpriteFrame::create(texture, {{0, 0}, texture->contentSize()});
}

} // namespace px
