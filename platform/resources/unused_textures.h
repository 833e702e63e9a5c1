// The cached textures nothing on the screen can draw: held by no node of the scenes, used by no quad.
#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace px {

class Scene;
class TextureCache;

// The textures of the cache that no sprite under the scenes (the running one with its open dialogs, and
// the one coming in; either may be null), visible or not, is made from, and that no quad of the frame
// draws. Their uploads may go until they are drawn again.
std::vector<Texture*> unusedTextures(const TextureCache& cache, const Scene* running, const Scene* next,
                                     const DrawList& frame);

} // namespace px
