// The content-set rule and its hand-over to the engine.
#include "launch/content_set.h"

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/resources/content_files.h"
#include "platform/resources/texture_cache.h"

namespace launch {

px::PictureSet chooseContentSet(float pixelsPerUnit) {
    const px::ContentFiles& content = px::engine().content();
    std::optional<px::PictureSet> large;
    // The limit itself still takes the base pictures. The larger set counts as present only with
    // its `scales` entry, and an empty read also falls back to the base set.
    if (pixelsPerUnit > kLargeSetAbove && content.exists(std::string(kLargeSetFolder) + "/scales"))
        large = px::PictureSet::read(content, kLargeSetFolder);
    px::PictureSet set = large ? *large : px::PictureSet::base(content);
    // A zero or negative scale never becomes a reduction. At 0.5, a set of 1 pixel per unit gets
    // 0.5 / 1 = 0.5.
    if (pixelsPerUnit > 0 && pixelsPerUnit < kReduceBelow)
        set.setReduction(pixelsPerUnit / set.pixelsPerUnit());
    return set;
}

void useContentSetForFrame() {
    px::textures().usePictureSet(chooseContentSet(px::director().getContentScale()));
}

} // namespace launch
