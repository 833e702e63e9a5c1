// A particle emitter node from a particle description: gravity or radial emission, drawn as textured quads.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/formats/particle_description.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace px {

class ParticleSystem : public Node {
  public:
    // Where live particles stay: Free in the world where they were born (a trail behind a moving
    // emitter), Relative in the emitter's parent, Grouped moving with the emitter.
    enum class PositionType { Free, Relative, Grouped };

    static constexpr uint32_t kDefaultSeed = 1;

    // A description under the content folder; nullptr, with one log line, when it is missing or malformed.
    // The description's source position becomes the node's position. Advanced every frame by the
    // scheduler while in the running scene.
    static ParticleSystem* create(const std::string& plist) { return make<ParticleSystem>(plist); }
    bool init(const std::string& plist);

    // Restarts the random source: the same seed and the same frames give the same particles.
    void setRandomSeed(uint32_t seed) { random_.seed(seed); }
    // Stops emitting; live particles run out their lives.
    void stopSystem() { active_ = false; }
    // Drops every particle and emits again from the start of its duration.
    void resetSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    // Removes itself from its parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    Texture* getTexture() const { return texture_.get(); }
    BlendMode getBlendMode() const { return blend_; }

    // Emits and moves particles by dt seconds (the scheduler's call-back).
    void advance(float dt);
    void draw(DrawList& list, const Transform& toWorld, uint8_t opacity) override;

  private:
    struct Particle {
        Vec2 origin; // the emitter's place at birth, in the space of the position type
        Vec2 offset; // from the origin
        float color[4], colorDelta[4];
        float size, sizeDelta;
        float rotation, rotationDelta; // degrees, clockwise
        float life;
        // Gravity emitters.
        Vec2 velocity;
        float radialAccel, tangentialAccel;
        // Radial emitters.
        float angle, angleDelta; // radians
        float radius, radiusDelta;
    };

    // Uniform in [-1, 1], from the system's own source.
    float spread();
    float vary(float value, float variance) { return value + variance * spread(); }
    Vec2 emitterOrigin() const;
    Transform spaceToWorld(const Transform& toWorld) const;
    void emit();
    void move(Particle& p, float dt) const;

    std::shared_ptr<const ParticleDescription> d_; // shared by every system of its file
    RefPtr<Texture> texture_;
    BlendMode blend_ = BlendMode::Alpha;
    PositionType positionType_ = PositionType::Free;
    std::mt19937 random_{kDefaultSeed};
    std::vector<Particle> particles_;
    float emissionRate_ = 0; // particles per second
    float emitDebt_ = 0;
    float elapsed_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
};

} // namespace px
