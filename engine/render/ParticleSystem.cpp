#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace mw {

namespace {
// Cosmetic draws use their own generator, so a burst of confetti never shifts the game's
// seeded random sequence.
std::minstd_rand& Cosmetic() {
    static std::minstd_rand rng(20240601u);
    return rng;
}
float Uniform(float a, float b) { return std::uniform_real_distribution<float>(std::min(a, b), std::max(a, b))(Cosmetic()); }
size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(Cosmetic()); }
}  // namespace

void ParticleSystem::Awake() { particles_.reserve(static_cast<size_t>(std::max(0, maxParticles))); }

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Emit(int count) {
    const glm::vec3 origin = transform().position();
    const glm::quat rot = transform().rotation();
    const float cone = glm::radians(std::clamp(coneAngle, 0.0f, 180.0f));
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // A direction within the cone around +y, even over the cap's area.
        const float cosT = Uniform(std::cos(cone), 1.0f);
        const float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
        const float phi = Uniform(0.0f, glm::two_pi<float>());
        const glm::vec3 dir = rot * glm::vec3(sinT * std::cos(phi), cosT, sinT * std::sin(phi));
        Particle p;
        p.position = origin;
        p.velocity = dir * startSpeed * (1 + Uniform(-speedVariation, speedVariation));
        p.age = 0;
        p.lifetime = std::max(0.05f, startLifetime * (1 + Uniform(-lifetimeVariation, lifetimeVariation)));
        p.tint = randomHue && !palette.empty() ? palette[Pick(palette.size())]
                                                : Color::White();
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    const glm::vec3 g(0, -9.81f * gravityModifier, 0);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return Lerp(startColor, endColor, t) * p.tint;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return startSize + (endSize - startSize) * t;
}

}  // namespace mw
