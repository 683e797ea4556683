/*
 * Holds the settings of the 3D volumes and packs the dimensions into a ShapeDesc on request.
 * Setters clamp sizes and the axis, store the value and mark the volume dirty through Changed;
 * they touch no Bullet object themselves.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace mw {

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    Changed();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    material_ = material;
    Changed();
}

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
    // An axis out of range goes to the nearest valid one: 5 becomes 2 (z), -1 becomes 0 (x).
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
    // Each edge is clamped on its own, so (2, -1, 3) is stored as (2, 0, 3).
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
