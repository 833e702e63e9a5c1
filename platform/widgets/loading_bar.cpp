// The node files' bar widget.
#include "platform/widgets/loading_bar.h"

#include <algorithm>

#include "platform/widgets/bar_region.h"
#include "platform/widgets/frame_quad.h"
#include "platform/widgets/picture_frame.h"

namespace px {

// Shows a picture cut to a percentage, growing from one side. The percentage is clamped when set,
// and drawing turns it into a visible region of the picture. A picture that is not found still
// gives a bar, which draws nothing.
bool LoadingBar::init(const std::string& image, float percent) {
    picture_ = findPictureFrame(image);
    setAnchorPoint({0.5f, 0.5f});
    if (picture_) setContentSize(picture_->originalSize());
    setPercent(percent);
    return true;
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::draw(DrawList& list, const Transform& toWorld, uint8_t opacity) {
    if (!picture_) return;
    // The midpoint sits on the edge the bar grows from: at 25 percent, Left shows 0 to 0.25 of the
    // width, otherwise 0.75 to 1.
    const Vec2 end{direction_ == Direction::Left ? 0.0f : 1.0f, 0.5f};
    addBarQuad(list, *picture_, barRegion(end, {1, 0}, percent_ / 100), toWorld,
               drawColor(getColor(), opacity));
}

} // namespace px
