// Batch counting of the frame's quads.
#include "platform/render/draw_list.h"

namespace px {

size_t DrawList::batchCount() const {
    size_t batches = 0;
    for (size_t i = 0; i < quads_.size(); ++i)
        if (i == 0 || quads_[i].texture != quads_[i - 1].texture || quads_[i].blend != quads_[i - 1].blend)
            ++batches;
    return batches;
}

} // namespace px
