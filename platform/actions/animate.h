// Frame-by-frame animation of a sprite, from sheet frames or picture files.
#pragma once

#include <string>
#include <vector>

#include "platform/actions/action.h"
#include "platform/scene/sprite_frame.h"

namespace px {

class Animation : public Ref {
  public:
    static Animation* create() { return make<Animation>(); }
    bool init() { return true; }

    void addSpriteFrame(SpriteFrame* frame);
    // Through the sprite-frame cache; a missing name is logged and skipped.
    void addSpriteFrameWithName(const std::string& frameName);
    // A picture file through the texture cache; a missing file is logged and skipped.
    void addSpriteFrameWithFile(const std::string& file);
    void setDelayPerUnit(float seconds) { delay_ = seconds; }
    float getDelayPerUnit() const { return delay_; }
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    bool getRestoreOriginalFrame() const { return restore_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    const std::vector<RefPtr<SpriteFrame>>& frames() const { return frames_; }
    float duration() const { return delay_ * float(frames_.size()) * float(loops_); }

  private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0.1f;
    bool restore_ = false;
    unsigned loops_ = 1;
};

// Shows frame i during [i, i+1) * delay; the first frame appears when the action starts.
// The target must be a Sprite.
class Animate : public IntervalAction {
  public:
    static Animate* create(Animation* animation) { return make<Animate>(animation); }
    bool init(Animation* animation);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> original_;
    int shown_ = -1;
};

} // namespace px
