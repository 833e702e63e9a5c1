// Collecting the textures the scene graph and the frame hold, then the cached ones outside them.
#include "platform/resources/unused_textures.h"

#include <unordered_set>

#include "platform/resources/texture_cache.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"

namespace px {
namespace {

// Walks the tree depth first through the unsorted child list, as order doesn't matter to a set and
// sortedChildren() can't be called on a const node.
void collectHeld(const Node& node, std::unordered_set<const Texture*>& held) {
    if (auto* sprite = dynamic_cast<const Sprite*>(&node))
        if (const Texture* texture = sprite->getTexture()) held.insert(texture);
    for (const auto& child : node.getChildren())
        collectHeld(*child, held);
}

} // namespace

std::vector<Texture*> unusedTextures(const TextureCache& cache, const Scene* running, const Scene* next,
                                     const DrawList& frame) {
    std::unordered_set<const Texture*> held;
    for (const Scene* scene : {running, next})
        if (scene) collectHeld(*scene, held);
    // Catches textures drawn by nodes that aren't Sprites, which the walk above passes over.
    for (const DrawQuad& quad : frame.quads())
        held.insert(quad.texture);
    std::vector<Texture*> unused;
    cache.forEachTexture([&](Texture& texture) {
        // Matched by address, so a texture referenced just by cached sprite frames counts as
        // unused. The pointers are borrowed: emptying the cache may leave them dangling.
        if (!held.count(&texture)) unused.push_back(&texture);
    });
    return unused;
}

} // namespace px
