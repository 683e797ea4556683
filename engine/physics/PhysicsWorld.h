#pragma once
#include "engine/core/Engine.h"

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

namespace mw {

class Collider;
class GameObject;
class Rigidbody;
struct RaycastHit;

// Which volumes a ray of the physics world may stop at.
enum class RayTargets {
    Solids,            // solid volumes only
    SolidsAndTriggers, // every volume
    PointerTargets,    // volumes that take pointer presses (Collider::takesPointer)
};

// The 3D physics system behind the Physics facade: one Bullet world per engine. Each fixed
// step (0.02 s of game time) it brings the world in line with the scene (volumes that joined,
// left or changed, objects moved by code), steps it exactly once by the fixed step, writes the
// bodies' poses back to their objects and then delivers the trigger and contact begins
// collected during the step. The 2D world is its own system (PhysicsWorld2D); both read the
// layers of PhysicsLayers.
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

    // Membership (OnEnable / OnDisable) and change notices.
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Changed(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Changed(Collider& collider);
    // The volumes and bodies of an object whose layer changed, or all of them after the layer
    // table changed, rejoin before the next step (pairs are filtered when they form).
    void LayerChanged(GameObject& object);
    void LayerTableChanged();

    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& g) { gravity_ = g; }

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                 uint32_t layerMask, RayTargets targets);

    // Brings the Bullet world in line with the scene now (also done by every step and query).
    void Prepare();

    struct Impl;

private:
    void Step(float dt);
    void Deliver();

    std::unique_ptr<Impl> impl_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace mw
