// A particle emitter node: emission, motion and drawing of its particles.
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/app/engine.h"
#include "platform/particles/particle_cache.h"

namespace px {
namespace {

// Loading takes a shared description and texture from the engine's particle cache, derives the
// blend mode, position type and emission rate from it, and schedules advance(). A call to
// advance() emits first, then ages particles and erases the dead, then moves the survivors; draw()
// turns those into quads without changing them. A particle keeps its birth origin apart from its
// offset, so move() works on the offset alone, while emitterOrigin() and spaceToWorld() must agree
// on the space both are in. Randomness comes through spread(), so the order of draws in emit()
// decides what a seed produces.
constexpr float kKeepStartSize = -1;
constexpr int kGlOne = 1; // the additive destination factor of the files' blend functions

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

ParticleSystem::PositionType positionTypeOf(int written) {
    switch (written) {
    case 1:
        return ParticleSystem::PositionType::Relative;
    case 2:
        return ParticleSystem::PositionType::Grouped;
    default:
        return ParticleSystem::PositionType::Free;
    }
}

} // namespace

bool ParticleSystem::init(const std::string& plist) {
    const ParticleCache::Entry* cached = engine().particles().get(plist);
    if (!cached) return false;
    d_ = cached->description;
    texture_ = cached->texture;
    blend_ = d_->blendFuncDestination == kGlOne ? BlendMode::Additive : BlendMode::Alpha;
    positionType_ = positionTypeOf(d_->positionType);
    // The rate that just keeps a full system full: 100 particles living 2 seconds give 50 a
    // second. A lifespan of zero or less gives rate 0, and advance() then emits nothing.
    emissionRate_ = d_->particleLifespan > 0 ? float(d_->maxParticles) / d_->particleLifespan : 0;
    // A negative maximum is raised to 0 first, since as a size_t it would become an enormous
    // reservation; advance() limits emission by the same expression.
    particles_.reserve(size_t(std::max(d_->maxParticles, 0)));
    setPosition(d_->sourcePosition);
    schedule("particles", [this](float dt) { advance(dt); });
    return true;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
}

float ParticleSystem::spread() {
    // The generator's output is fixed by the standard, unlike its distributions: the same on every platform.
    return float(random_()) / float(std::mt19937::max()) * 2 - 1;
}

// Gives the emitter's place in the space its particles live in: world, parent or the node itself,
// where it is simply the zero point.
Vec2 ParticleSystem::emitterOrigin() const {
    switch (positionType_) {
    case PositionType::Free:
        return convertToWorldSpace({0, 0});
    case PositionType::Relative:
        return nodeToParentTransform().apply({0, 0});
    case PositionType::Grouped:
        break;
    }
    return {};
}

// The counterpart of emitterOrigin(). Free particles are already in world space and need no
// transform. For Relative ones, the inverse strips the node's own transform from toWorld, leaving
// parent to world.
Transform ParticleSystem::spaceToWorld(const Transform& toWorld) const {
    switch (positionType_) {
    case PositionType::Free:
        return {};
    case PositionType::Relative:
        return toWorld * nodeToParentTransform().inverse();
    case PositionType::Grouped:
        break;
    }
    return toWorld;
}

void ParticleSystem::emit() {
    Particle p{};
    p.life = vary(d_->particleLifespan, d_->particleLifespanVariance);
    // The variance can push a life to zero or below. Such a particle is dropped here, before the
    // divisions by life, though advance() still charges an interval for it.
    if (p.life <= 0) return;
    p.origin = emitterOrigin();
    p.offset = {d_->sourcePositionVariance.x * spread(), d_->sourcePositionVariance.y * spread()};

    const ParticleColor& s = d_->startColor;
    const ParticleColor& sv = d_->startColorVariance;
    const ParticleColor& e = d_->finishColor;
    const ParticleColor& ev = d_->finishColorVariance;
    // Braced initialisers are evaluated left to right, so the random draws keep a fixed order; as
    // function arguments their order would be unspecified and a seed could give different colours.
    const float start[4] = {vary(s.r, sv.r), vary(s.g, sv.g), vary(s.b, sv.b), vary(s.a, sv.a)};
    const float end[4] = {vary(e.r, ev.r), vary(e.g, ev.g), vary(e.b, ev.b), vary(e.a, ev.a)};
    for (int i = 0; i < 4; ++i) {
        p.color[i] = std::clamp(start[i], 0.0f, 1.0f);
        // Both ends are clamped before the rate is taken, so the change spreads over the whole
        // life: from 0.2 to an end of 1.4, cut to 1, over 2 seconds is 0.4 a second.
        p.colorDelta[i] = (std::clamp(end[i], 0.0f, 1.0f) - p.color[i]) / p.life;
    }

    p.size = std::max(0.0f, vary(d_->startParticleSize, d_->startParticleSizeVariance));
    // When the size is to stay, sizeDelta keeps the zero from the initialiser and no random number
    // is drawn.
    if (d_->finishParticleSize != kKeepStartSize)
        p.sizeDelta =
            (std::max(0.0f, vary(d_->finishParticleSize, d_->finishParticleSizeVariance)) - p.size) / p.life;
    p.rotation = vary(d_->rotationStart, d_->rotationStartVariance);
    p.rotationDelta = (vary(d_->rotationEnd, d_->rotationEndVariance) - p.rotation) / p.life;

    const float angle = radians(vary(d_->angle, d_->angleVariance));
    if (d_->emitterType == EmitterType::Gravity) {
        const float speed = vary(d_->speed, d_->speedVariance);
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.radialAccel = vary(d_->radialAcceleration, d_->radialAccelVariance);
        p.tangentialAccel = vary(d_->tangentialAcceleration, d_->tangentialAccelVariance);
        // atan2 measures counter-clockwise, hence the minus: a velocity straight up is 90 degrees
        // and is stored as a rotation of -90.
        if (d_->rotationIsDir)
            p.rotation = -std::atan2(p.velocity.y, p.velocity.x) * 180 / std::numbers::pi_v<float>;
    } else {
        p.radius = vary(d_->maxRadius, d_->maxRadiusVariance);
        p.radiusDelta = (vary(d_->minRadius, d_->minRadiusVariance) - p.radius) / p.life;
        p.angle = angle;
        p.angleDelta = radians(vary(d_->rotatePerSecond, d_->rotatePerSecondVariance));
    }
    particles_.push_back(p);
}

void ParticleSystem::move(Particle& p, float dt) const {
    if (d_->emitterType == EmitterType::Gravity) {
        const float length = std::hypot(p.offset.x, p.offset.y);
        // A particle exactly at its origin has no outward direction; the zero vector avoids
        // dividing by zero and leaves only gravity acting on it.
        const Vec2 outward = length > 0 ? p.offset * (1 / length) : Vec2{};
        const Vec2 tangent{-outward.y, outward.x};
        // Velocity changes before the offset does, so this step's acceleration already counts in
        // this step's movement.
        p.velocity = p.velocity + (outward * p.radialAccel + tangent * p.tangentialAccel + d_->gravity) * dt;
        p.offset = p.offset + p.velocity * dt;
    } else {
        p.angle += p.angleDelta * dt;
        p.radius += p.radiusDelta * dt;
        p.offset = Vec2{std::cos(p.angle), std::sin(p.angle)} * p.radius;
    }
    for (int i = 0; i < 4; ++i)
        p.color[i] = std::clamp(p.color[i] + p.colorDelta[i] * dt, 0.0f, 1.0f);
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
}

void ParticleSystem::advance(float dt) {
    const RefPtr<Node> keepAlive(this); // auto-removal may drop the last reference
    if (active_ && emissionRate_ > 0) {
        const float interval = 1 / emissionRate_;
        emitDebt_ += dt;
        // At 50 a second the interval is 0.02, so a step of 0.05 emits two particles and carries
        // 0.01 over. The debt falls even when emit() adds nothing, so the loop ends.
        while (particles_.size() < size_t(std::max(d_->maxParticles, 0)) && emitDebt_ > interval) {
            emit();
            emitDebt_ -= interval;
        }
        emitDebt_ = std::min(emitDebt_, interval); // a full system does not save up a burst
        elapsed_ += dt;
        // A negative duration never stops the emission.
        if (d_->duration >= 0 && elapsed_ > d_->duration) stopSystem();
    }
    for (Particle& p : particles_)
        p.life -= dt;
    // The dead go before the move, so no particle is moved or drawn past its life; ones born in
    // this step have been aged by dt too.
    std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
    for (Particle& p : particles_)
        move(p, dt);
    if (!active_ && particles_.empty() && autoRemove_) removeFromParent();
}

void ParticleSystem::draw(DrawList& list, const Transform& toWorld, uint8_t opacity) {
    const Transform toScreen = spaceToWorld(toWorld);
    // One quad is refilled for each particle; its texture and blend stay the same, so the run
    // counts as one batch in DrawList::batchCount().
    DrawQuad quad;
    quad.texture = texture_.get();
    quad.blend = blend_;
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}}; // bl, br, tr, tl with v down
    const Vec2 corner[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Particle& p : particles_) {
        const float half = p.size / 2;
        const float turn = -radians(p.rotation); // clockwise degrees, y up
        // Half the size is folded into the cosine and sine, so the unit corners below are turned
        // and scaled at once. With size 10 and rotation 90, c is 0 and s is -5, and corner (-1,
        // -1) lands at (-5, 5), a clockwise quarter turn.
        const float c = std::cos(turn) * half, s = std::sin(turn) * half;
        const Vec2 centre = p.origin + p.offset;
        for (int i = 0; i < 4; ++i) {
            const Vec2 local{centre.x + corner[i].x * c - corner[i].y * s,
                             centre.y + corner[i].x * s + corner[i].y * c};
            quad.vertices[i] = {toScreen.apply(local), uv[i]};
        }
        // The node's opacity scales alpha alone: a particle alpha of 0.5 under opacity 200 gives
        // 100. The clamps in emit() and move() keep each product within a byte.
        quad.color = {uint8_t(std::lround(p.color[0] * 255)), uint8_t(std::lround(p.color[1] * 255)),
                      uint8_t(std::lround(p.color[2] * 255)),
                      uint8_t(std::lround(p.color[3] * float(opacity)))};
        list.add(quad);
    }
}

} // namespace px
