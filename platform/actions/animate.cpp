// Frame animation of sprites.
#include "platform/actions/animate.h"

#include <algorithm>
#include <cmath>

#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "platform/scene/sprite.h"

namespace px {

// Fills an Animation with frames and plays them on a Sprite by turning the action's progress into
// a frame index. A null frame or an unknown name is logged and skipped, so it takes up no time.
// Animate reads the duration once, at init, but the frames, delay and loops on each update, so an
// Animation has to be filled before an Animate is made from it. Starting remembers the sprite's
// own frame, and stopping puts it back if the animation asks for that.
void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame)
        frames_.emplace_back(frame);
    else
        log("Animation: the sprite frame is null");
}

void Animation::addSpriteFrameWithName(const std::string& frameName) {
    if (SpriteFrame* frame = px::frames().getSpriteFrameByName(frameName))
        frames_.emplace_back(frame);
    else
        log("Animation: no sprite frame named \"%s\"", frameName.c_str());
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
    if (Texture* texture = textures().addImage(file))
        frames_.emplace_back(SpriteFrame::create(texture, {{0, 0}, texture->contentSize()}));
}

bool Animate::init(Animation* animation) {
    if (!animation) {
        log("Animate: the animation is null");
        return false;
    }
    animation_ = animation;
    return initWithDuration(animation->duration());
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) log("Animate: the target is not a sprite");
    original_ = sprite ? sprite->getSpriteFrame() : nullptr;
    // No index is -1, so update(0) sets a frame even when a restart begins on the index shown
    // last.
    shown_ = -1;
    update(0);
}

void Animate::stop() {
    // The target is read here, so the base stop has to come last.
    if (auto* sprite = dynamic_cast<Sprite*>(getTarget()); sprite && animation_->getRestoreOriginalFrame())
        sprite->setSpriteFrame(original_.get());
    original_.reset();
    IntervalAction::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const auto& frames = animation_->frames();
    const int shows = int(frames.size() * animation_->getLoops());
    if (!sprite || shows == 0) return;
    // Frame i covers [i, i+1) delays; the slack keeps a boundary frame from showing a frame late.
    const float time = t * getDuration();
    const float delay = animation_->getDelayPerUnit();
    // Four frames of 0.1 s at t = 1 give index 4, clamped to 3. Without a positive delay the last
    // frame shows at once.
    const int index = delay > 0 ? std::min(int((time + kTimeEpsilon) / delay), shows - 1) : shows - 1;
    if (index == shown_) return;
    shown_ = index;
    // The index runs on through the loops: with 3 frames, index 4 is frame 1 of the second loop.
    sprite->setSpriteFrame(frames[size_t(index) % frames.size()].get());
}

} // namespace px
