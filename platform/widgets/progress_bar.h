// The progress display of bar type: shows the part of a sprite's picture that its percentage uncovers.
#pragma once

#include "platform/scene/node.h"
#include "platform/scene/sprite.h"

namespace px {

class ProgressBar : public Node {
  public:
    // The sprite lends its picture, colour, opacity and blending; it is kept, not added as a child.
    static ProgressBar* create(Sprite* sprite) { return make<ProgressBar>(sprite); }
    // Fails (logged) without a sprite. Anchored at its centre, sized as the sprite, at 0 percent.
    bool init(Sprite* sprite);

    // The point the bar grows from, 0-1 of the content (y up): (0, y) with change rate (1, 0) fills from
    // the left edge and shrinks toward it.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 getMidpoint() const { return midpoint_; }
    // How far each axis follows the percentage: 1 fully, 0 not at all.
    void setBarChangeRate(Vec2 rate) { rate_ = rate; }
    Vec2 getBarChangeRate() const { return rate_; }
    // Clamped to 0-100.
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }
    Sprite* getSprite() const { return sprite_.get(); }

    void draw(DrawList& list, const Transform& toWorld, uint8_t opacity) override;

  private:
    RefPtr<Sprite> sprite_;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percent_ = 0;
};

} // namespace px
