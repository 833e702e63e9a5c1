// Quad bounds and batch counting of the frame's quads.
#include "platform/render/draw_list.h"

#include <algorithm>

namespace px {

// Derives from finished quads the bounds used for culling and changed areas, and the number of
// batches. Bounds grow from the first corner, so rotated or mirrored quads need no special case.
// Neither function alters a quad.
Rect quadBounds(const DrawQuad& quad) {
    float minX = quad.vertices[0].position.x, maxX = minX;
    float minY = quad.vertices[0].position.y, maxY = minY;
    for (const DrawVertex& v : quad.vertices) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

// Only neighbours are compared: textures A, A, B, A with one blend make 3.
size_t DrawList::batchCount() const {
    size_t batches = 0;
    for (size_t i = 0; i < quads_.size(); ++i)
        if (i == 0 || quads_[i].texture != quads_[i - 1].texture || quads_[i].blend != quads_[i - 1].blend)
            ++batches;
    return batches;
}

} // namespace px
