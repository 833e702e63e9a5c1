// The node files' bar widget: a picture uncovered from one end by its percent.
#pragma once

#include <string>

#include "platform/scene/node.h"
#include "platform/scene/sprite_frame.h"

namespace px {

class LoadingBar : public Node {
  public:
    // Left: the bar fills from its left end (and empties toward it); Right: from its right end.
    enum class Direction { Left, Right };

    // The picture by name: a frame of a loaded sheet first, a picture file otherwise (logged when missing;
    // the bar then draws nothing). Anchored at its centre, sized as the picture.
    static LoadingBar* create(const std::string& image, float percent = 0) {
        return make<LoadingBar>(image, percent);
    }
    bool init(const std::string& image, float percent);

    // Clamped to 0-100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    void draw(DrawList& list, const Transform& toWorld, uint8_t opacity) override;

  private:
    RefPtr<SpriteFrame> picture_;
    float percent_ = 0;
    Direction direction_ = Direction::Left;
};

} // namespace px
