#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Physics.h"

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mw {

class PhysicsWorld;

namespace detail {
struct BodyState;
struct PhysicsAccess;
}

// Axis locks, combined as bits.
enum RigidbodyConstraints : uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

// How a body finds what it runs into. Discrete bodies are tested where each step leaves
// them, so a body that moves further than about its own size in one step can pass through a
// thin bar. A continuous body's sphere volumes are swept along the step's path before the
// step: a hit stops the body at the touching point, where the step's own contact bounces it
// (the rest of the step's time is then spent on the bounce). Meant for small fast spheres;
// other volume shapes of the body stay discrete, and it costs a sweep only in steps where the
// body moves more than half a sphere's radius.
enum class CollisionDetection { Discrete, Continuous };

// A 3D rigid body. The volumes on its object (solid ones) make its shape. Each physics step
// the body takes its pose from the transform if code moved the object, and after the step
// the object takes the body's pose. Bodies never fall asleep, so a body in flight keeps
// flying whatever its speed.
//
// Drag is a fraction of the velocity lost per second: each step v *= max(0, 1 - drag·dt),
// before the step's gravity; 2D bodies use the same rule. Angular drag likewise.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }

    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on) { useGravity_ = on; }

    CollisionDetection collisionDetection() const { return collisionDetection_; }
    void SetCollisionDetection(CollisionDetection mode) { collisionDetection_ = mode; }

    // Drawn between steps (on unless switched off). Steps come every 0.02 s of game time, not
    // every frame, so a body drawn where the last step left it stutters; an interpolated body
    // (and everything below it) is drawn at the pose blended between the last two steps by how
    // far the frame is into the next one, about one step behind. Only drawing changes: the
    // transform keeps the stepped pose for game code. Motion the step makes is blended, and so
    // is a kinematic body's motion made in FixedUpdate or by MovePosition. A pose set by code
    // anywhere else, and any pose set on a dynamic body (MovePosition included), is a jump:
    // the body is drawn there at once and blends on from there.
    bool interpolate() const { return interpolate_; }
    void SetInterpolate(bool on) { interpolate_ = on; }

    // A kinematic body is moved only by code (transform, MovePosition) but still pushes
    // dynamic bodies and enters triggers. Making a body dynamic again starts it at rest.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);

    // World velocity (units/s) and angular velocity (radians/s about each world axis).
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);

    // Applied over the next physics step; see ForceMode. Ignored while the body is kinematic
    // or switched off.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // Moves the body in the next step: a kinematic body travels there (and pushes what is in
    // the way), a dynamic one is placed there.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    // The body's pose as the physics world has it.
    glm::vec3 position() const;
    glm::quat rotation() const;

    bool freezeRotation() const { return (constraints_ & kFreezeRotation) == kFreezeRotation; }
    void SetFreezeRotation(bool freeze);
    uint32_t constraints() const { return constraints_; }
    void SetConstraints(uint32_t constraints);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::PhysicsAccess;
    void Changed();
    bool SwitchedOn() const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    CollisionDetection collisionDetection_ = CollisionDetection::Discrete;
    bool interpolate_ = true;
    uint32_t constraints_ = kFreezeNone;
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<detail::BodyState> state_;
};

}  // namespace mw
