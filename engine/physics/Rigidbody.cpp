/*
 * Holds a component's settings beside a Bullet body that lives as long as the component, in or out
 * of the physics world. Velocities are read from and written to that body directly, while forces,
 * torques and move requests gather in the shared state for the next step. OnEnable looks up the
 * world and joins it, and OnDisable leaves it. A new mass or kinematic flag is reported to the
 * world if the body is registered, and otherwise marks the state dirty.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace mw {

detail::BodyState::BodyState() {
    // A handful of children at most: a flat list beats an AABB tree.
    compound = std::make_unique<btCompoundShape>(false, 0);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound.get(), btVector3(0.1f, 0.1f, 0.1f));
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    body = std::make_unique<btRigidBody>(info);
    // Gravity and drag are applied by the physics world itself, per body.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Without the flag above, adding the body to a Bullet dynamics world would replace this zero
    // with the world's gravity.
    body->setGravity(btVector3(0, 0, 0));
    body->forceActivationState(DISABLE_DEACTIVATION);
    body->setUserPointer(&link);
    children.reserve(8);  // rebuilt in play (a volume switched on) without the heap
}

Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>()) { state_->link.body = this; }

Rigidbody::~Rigidbody() {
    if (state_->registered && world_) world_->Remove(*this);
}

void Rigidbody::OnEnable() {
    world_ = &Engine::Get().GetSystem<PhysicsWorld>();
    world_->Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

// Also true between creation and the first OnEnable, so forces added then are kept.
bool Rigidbody::SwitchedOn() const { return enabled() && gameObject().activeInHierarchy(); }

void Rigidbody::Changed() {
    if (state_->registered && world_)
        world_->Changed(*this);
    else
        state_->dirty = true;
}

void Rigidbody::SetMass(float mass) {
    // Bullet takes a mass of 0 to mean a static body, so zero and negative values are raised to
    // 1e-6.
    mass_ = std::max(mass, 1e-6f);
    Changed();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again must not reach the reset below, or a dynamic body in flight
    // would stop.
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (!kinematic) {
        // The velocity a kinematic body had was only its scripted motion.
        state_->body->setLinearVelocity(btVector3(0, 0, 0));
        state_->body->setAngularVelocity(btVector3(0, 0, 0));
    }
    Changed();
}

glm::vec3 Rigidbody::velocity() const { return detail::ToGlm(state_->body->getLinearVelocity()); }

void Rigidbody::SetVelocity(const glm::vec3& v) { state_->body->setLinearVelocity(detail::ToBt(v)); }

glm::vec3 Rigidbody::angularVelocity() const { return detail::ToGlm(state_->body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    // The angular factor is 0 on a frozen axis and 1 on a free one: with Y frozen, (1, 2, 3) is
    // stored as (1, 0, 3).
    state_->body->setAngularVelocity(detail::ToBt(w) * state_->body->getAngularFactor());
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    // A switched-off body is out of the world: forces then would pile up for its return.
    if (isKinematic_ || !SwitchedOn()) return;
    auto& s = *state_;
    switch (mode) {
        case ForceMode::Force: s.force += force; break;
        // Turned into a velocity change at the call, with no mass involved: 10 units/s² over a
        // 0.02 s step adds 0.2 units/s.
        case ForceMode::Acceleration: s.velocityChange += force * Time::fixedDeltaTime(); break;
        case ForceMode::Impulse: s.impulse += force; break;
        case ForceMode::VelocityChange: s.velocityChange += force; break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (isKinematic_ || !SwitchedOn()) return;
    auto& s = *state_;
    switch (mode) {
        case ForceMode::Force: s.torque += torque; break;
        case ForceMode::Acceleration: s.angularVelocityChange += torque * Time::fixedDeltaTime(); break;
        case ForceMode::Impulse: s.angularImpulse += torque; break;
        case ForceMode::VelocityChange: s.angularVelocityChange += torque; break;
    }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    state_->hasMovePosition = true;
    state_->movePosition = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    state_->hasMoveRotation = true;
    state_->moveRotation = rotation;
}

glm::vec3 Rigidbody::position() const {
    // Outside the Bullet world the body's own pose may be stale, so the transform answers instead.
    if (!state_->inWorld) return transform().position();
    return detail::ToGlm(state_->body->getWorldTransform().getOrigin());
}

glm::quat Rigidbody::rotation() const {
    if (!state_->inWorld) return transform().rotation();
    return detail::ToGlm(state_->body->getWorldTransform().getRotation());
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Position locks survive both ways: X position (2) plus all rotations (112) gives 114, and
    // clearing the rotations leaves 2.
    SetConstraints(freeze ? (constraints_ | kFreezeRotation) : (constraints_ & ~uint32_t(kFreezeRotation)));
}

void Rigidbody::SetConstraints(uint32_t constraints) {
    constraints_ = constraints;
    auto axis = [&](uint32_t bit) { return (constraints_ & bit) ? 0.0f : 1.0f; };
    const btVector3 linear(axis(kFreezePositionX), axis(kFreezePositionY), axis(kFreezePositionZ));
    const btVector3 angular(axis(kFreezeRotationX), axis(kFreezeRotationY), axis(kFreezeRotationZ));
    btRigidBody& b = *state_->body;
    b.setLinearFactor(linear);
    b.setAngularFactor(angular);
    // The factors scale only what forces and contacts add from now on, so speed already held along
    // a newly frozen axis must be removed here or the body would keep drifting. Unfreezing the
    // axis later does not bring that speed back.
    b.setLinearVelocity(b.getLinearVelocity() * linear);
    b.setAngularVelocity(b.getAngularVelocity() * angular);
}

}  // namespace mw
