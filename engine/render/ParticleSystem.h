#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererMember.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace mw {

class Texture;

// Bursts of camera-facing soft dots (confetti, a puff of dust). Particles fly from
// the object in a cone around its +y (or all ways), fall with gravity, and fade from
// startColor to endColor over their lifetime. Game time drives them.
class ParticleSystem : public RendererMember<ParticleSystem, Behaviour> {
public:
    float startLifetime = 1.5f;              // seconds; each particle's life is in [min, max] of
    float lifetimeVariation = 0.3f;          //   startLifetime × (1 ± variation)
    float startSpeed = 5.0f, speedVariation = 0.3f;
    float startSize = 0.2f, endSize = 0.1f;
    Color startColor = Color::White(), endColor = Color::White().WithAlpha(0.0f);
    bool randomHue = false;                  // each particle takes one of `palette`
    std::vector<Color> palette;
    float gravityModifier = 1.0f;            // × 9.81 down
    float coneAngle = 35.0f;                 // degrees around +y; 180 = every direction
    int burstCount = 40;                     // emitted by Play()
    int maxParticles = 500;
    bool playOnAwake = false;
    int layer = Layers::kDefault;
    std::shared_ptr<Texture> texture;        // null: a soft round dot

    void Play() { Emit(burstCount); }
    void Emit(int count);
    void Stop() { particles_.clear(); }
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    struct Particle {
        glm::vec3 position, velocity;
        float age, lifetime;
        Color tint;
    };
    const std::vector<Particle>& particles() const { return particles_; }
    // Colour and size of a particle now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Advances every particle by `dt` seconds (Update calls it with the frame's game time).
    void Simulate(float dt);

private:
    std::vector<Particle> particles_;
};

}  // namespace mw
