/*
 * Passes a component's settings and velocities on to a b2Body that may not exist yet, so the
 * methods that use it test the pointer first. Without one, velocities are kept in the shared state
 * and poses come from the transform, but forces are dropped. Mass and body type changes go through
 * Changed, which tells the world only while the body is registered. Angles are degrees outside and
 * radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

namespace mw {

namespace {
constexpr float kDegrees = 57.29577951308232f;
}

Rigidbody2D::Rigidbody2D() : state_(std::make_unique<detail::Body2DState>()) { state_->link.body = this; }

Rigidbody2D::~Rigidbody2D() {
    if (state_->registered && world_) world_->Remove(*this);
}

void Rigidbody2D::OnEnable() {
    world_ = &Engine::Get().GetSystem<PhysicsWorld2D>();
    world_->Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Rigidbody2D::Changed() {
    if (state_->registered && world_) world_->Changed(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    Changed();
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = std::max(mass, 1e-6f);
    Changed();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = state_->body) b->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
}

glm::vec2 Rigidbody2D::velocity() const {
    if (const b2Body* b = state_->body) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return state_->velocity;
}

void Rigidbody2D::SetVelocity(const glm::vec2& v) {
    // Stored even when there is no b2Body, so that velocity() can return it. Once a body exists
    // the getter reads the body instead, since stepping changes its velocity and not this copy.
    state_->velocity = v;
    if (b2Body* b = state_->body) b->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
    if (const b2Body* b = state_->body) return b->GetAngularVelocity() * kDegrees;
    return state_->angularVelocity * kDegrees;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Kept in radians per second, as Box2D wants it: 90 degrees per second is stored as about
    // 1.571.
    state_->angularVelocity = degreesPerSecond / kDegrees;
    if (b2Body* b = state_->body) b->SetAngularVelocity(state_->angularVelocity);
}

void Rigidbody2D::AddForce(const glm::vec2& force, ForceMode2D mode) {
    b2Body* b = state_->body;
    if (!b || bodyType_ != RigidbodyType2D::Dynamic) return;
    // A force waits in Box2D's accumulator until the step, while an impulse shows in velocity() at
    // once.
    if (mode == ForceMode2D::Force)
        b->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    else
        b->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = state_->body;
    if (!b || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force)
        b->ApplyTorque(torque, true);
    else
        b->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::MovePosition(const glm::vec2& position) {
    state_->hasMovePosition = true;
    state_->movePosition = position;
}

glm::vec2 Rigidbody2D::position() const {
    if (const b2Body* b = state_->body) return {b->GetPosition().x, b->GetPosition().y};
    const glm::vec3 p = transform().position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    if (const b2Body* b = state_->body) return b->GetAngle() * kDegrees;
    const glm::vec3 right = transform().right();
    // The angle of the object's right axis in the x/y plane: a quarter turn makes it (0, 1), which
    // gives 90. This stays within -180 to 180, whereas the b2Body's angle above keeps counting
    // past a full turn.
    return std::atan2(right.y, right.x) * kDegrees;
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (b2Body* b = state_->body) {
        b->SetFixedRotation(freeze);
        if (freeze) b->SetAngularVelocity(0);
        // Fixing the rotation resets the mass; put ours back.
        Changed();
    }
}

}  // namespace mw
