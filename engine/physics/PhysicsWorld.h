#pragma once
#include "engine/core/Engine.h"

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

namespace mw {

class Collider;
class Collider2D;
class GameObject;
class Rigidbody;
class Rigidbody2D;
struct RaycastHit;

// Which volumes a ray of the physics world may stop at.
enum class RayTargets {
    Solids,            // solid volumes only
    SolidsAndTriggers, // every volume
    PointerTargets,    // volumes that take pointer presses (Collider::takesPointer)
};

// The physics system behind the Physics / Physics2D facades: one Bullet world and one Box2D
// world per engine. Each fixed step (0.02 s of game time) it brings both worlds in line with
// the scene (volumes that joined, left or changed, objects moved by code), steps each world
// exactly once by the fixed step, writes the bodies' poses back to their objects and then
// delivers the trigger and contact begins collected during the step.
//
// Volumes on a body: solid volumes on the body's object or on its children make the body's
// shape; trigger volumes (on the body or its children) follow the body's object and report
// as part of it. A volume with no body above it is static.
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep() override;
    // Sets the render offsets of interpolated bodies for the frame about to be drawn.
    void EndOfFrame() override;
    int order() const override { return -1000; }  // before systems that read poses

    // 3D membership (OnEnable / OnDisable) and change notices.
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Changed(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Changed(Collider& collider);

    // 2D membership and change notices.
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Changed(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Changed(Collider2D& collider);

    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& g) { gravity_ = g; }
    glm::vec2 gravity2D() const { return gravity2D_; }
    void SetGravity2D(const glm::vec2& g);

    int LayerOf(const GameObject& object) const;
    void SetLayer(GameObject& object, int layer);
    bool LayersMeet(int a, int b) const { return (layerMasks_[a & 31] >> (b & 31)) & 1u; }
    void IgnoreLayerCollision(int a, int b, bool ignore);

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                 uint32_t layerMask, RayTargets targets);
    Collider2D* OverlapPoint(const glm::vec2& point, uint32_t layerMask);

    // Brings the Bullet and Box2D worlds in line with the scene now (also done by every step
    // and every query).
    void Prepare();

    struct Impl;

private:
    void Step3D(float dt);
    void Step2D(float dt);
    void Deliver();

    std::unique_ptr<Impl> impl_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    glm::vec2 gravity2D_{0.0f, -9.81f};
    uint32_t layerMasks_[32];
};

}  // namespace mw
