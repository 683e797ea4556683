#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace mw {

Collider::Collider() : state_(std::make_unique<detail::ColliderState>()) {}

Collider::~Collider() {
    if (state_->registered && world_) world_->Remove(*this);
}

void Collider::OnEnable() {
    world_ = &Engine::Get().GetSystem<PhysicsWorld>();
    world_->Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider::Changed() {
    if (state_->registered && world_)
        world_->Changed(*this);
    else
        state_->dirty = true;
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    Changed();
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    Changed();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    material_ = material;
    Changed();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (state_->registered && !state_->dirty) return state_->body;
    for (Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

int Collider::layer() const { return Physics::GetLayer(gameObject()); }

void SphereCollider::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    Changed();
}

detail::ShapeDesc SphereCollider::shape() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::Kind::Sphere;
    d.radius = radius_;
    return d;
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    Changed();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::max(height, 0.0f);
    Changed();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    Changed();
}

detail::ShapeDesc CapsuleCollider::shape() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::Kind::Capsule;
    d.radius = radius_;
    d.height = height_;
    d.axis = direction_;
    return d;
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = glm::max(size, glm::vec3(0.0f));
    Changed();
}

detail::ShapeDesc BoxCollider::shape() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::Kind::Box;
    d.size = size_;
    return d;
}

}  // namespace mw
