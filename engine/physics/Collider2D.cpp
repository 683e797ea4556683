/*
 * Holds the settings of the 2D volumes. Offset and shape setters only mark the volume dirty, while
 * material changes are written to its Box2D fixtures at once, and point tests ask those same
 * fixtures.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace mw {

void Collider2D::SetOffset(const glm::vec2& offset) {
    offset_ = offset;
    Changed();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    // Changed is not called, so a new material rebuilds no shape; with no fixtures yet, only the
    // stored material changes.
    for (b2Fixture* f : detail::StateOf(*this).fixtures) {
        f->SetFriction(material_.friction);
        f->SetRestitution(material_.bounciness);
    }
}

void Collider2D::SetBounciness(float bounciness) {
    PhysicsMaterial2D m = material_;
    m.bounciness = bounciness;
    SetMaterial(m);
}

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
    const detail::Collider2DState& s = detail::StateOf(*this);
    // The fixtures may lag behind setters that only marked the volume dirty, so the world prepares
    // before they are tested.
    if (world() && s.registered) world()->Prepare();
    for (const b2Fixture* f : s.fixtures)
        if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
    return false;
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    Changed();
}

void BoxCollider2D::SetSize(const glm::vec2& size) {
    size_ = glm::max(size, glm::vec2(0.0f));
    Changed();
}

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    Changed();
}

}  // namespace mw
