// Timed changes of position, scale, rotation and opacity.
#include "platform/actions/interval_actions.h"

#include <cmath>

#include "platform/scene/node.h"

namespace px {

// Changes one property of a node by interpolating between a value read at the start and a goal set
// at init. The start value is read in startWithTarget, not at init, so an action late in a
// sequence begins where the earlier ones left the node. Each update computes the value afresh from
// start and t, so rounding errors do not build up, and changes made to that property by other code
// meanwhile are overwritten.
bool MoveTo::init(float duration, Vec2 position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // From x = 10 to x = 50, t = 0.25 gives 20.
    if (Node* node = getTarget()) node->setPosition(start_ + (end_ - start_) * t);
}

bool MoveBy::init(float duration, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    // The goal depends on where the node stood at the start, so running the action twice moves it
    // twice as far.
    if (Node* node = getTarget()) node->setPosition(start_ + delta_ * t);
}

bool JumpTo::init(float duration, Vec2 position, float height, int jumps) {
    end_ = position;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    Node* node = getTarget();
    if (!node) return;
    // Progress within the current hop: with 2 jumps, t = 0.25 gives 0.5, the top of the first hop.
    const float hop = std::fmod(t * float(jumps_), 1.0f);
    const Vec2 delta = end_ - start_;
    // 4 * hop * (1 - hop) is 0 at both ends of a hop and 1 in the middle, so height_ is the peak
    // above the straight line. At t = 1 a whole number of jumps leaves hop at 0 and the node lands
    // on end_.
    node->setPosition(start_.x + delta.x * t, start_.y + delta.y * t + height_ * 4 * hop * (1 - hop));
}

bool ScaleTo::init(float duration, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (Node* node = getTarget())
        node->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

bool ScaleBy::init(float duration, float sx, float sy) {
    factorX_ = sx;
    factorY_ = sy;
    return initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float t) {
    // The factor itself grows from 1 to its goal: a scale of 2 with factor 3 is 4 at t = 0.5 and 6
    // at the end.
    if (Node* node = getTarget())
        node->setScale(startX_ * (1 + (factorX_ - 1) * t), startY_ * (1 + (factorY_ - 1) * t));
}

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // From 350 to 10 the plain difference is -340, which the remainder turns into a turn of +20.
    start_ = target->getRotation();
    // The signed difference in [-180, 180]: the short way round.
    delta_ = std::remainder(end_ - start_, 360.0f);
}

void RotateTo::update(float t) {
    // Lands on the asked angle itself, not an equivalent one, so later reads see what was asked.
    if (Node* node = getTarget()) node->setRotation(t >= 1 ? end_ : start_ + delta_ * t);
}

bool RotateBy::init(float duration, float degrees) {
    delta_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The angle is not reduced, so 720 degrees makes two full turns.
    if (Node* node = getTarget()) node->setRotation(start_ + delta_ * t);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // The difference is computed as int, so fading down gives a negative step. From 255 to 0, t =
    // 0.5 gives 127.5, which rounds to 128.
    if (Node* node = getTarget()) node->setOpacity(uint8_t(std::lround(start_ + (end_ - start_) * t)));
}

} // namespace px
