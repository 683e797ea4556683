#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace mw {

Collider2D::Collider2D() : state_(std::make_unique<detail::Collider2DState>()) {}

Collider2D::~Collider2D() {
    if (state_->registered && world_) world_->Remove(*this);
}

void Collider2D::OnEnable() {
    world_ = &Engine::Get().GetSystem<PhysicsWorld>();
    world_->Add(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider2D::Changed() {
    if (state_->registered && world_)
        world_->Changed(*this);
    else
        state_->dirty = true;
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    Changed();
}

void Collider2D::SetOffset(const glm::vec2& offset) {
    offset_ = offset;
    Changed();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    for (b2Fixture* f : state_->fixtures) {
        f->SetFriction(material_.friction);
        f->SetRestitution(material_.bounciness);
    }
}

void Collider2D::SetBounciness(float bounciness) {
    PhysicsMaterial2D m = material_;
    m.bounciness = bounciness;
    SetMaterial(m);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (state_->registered && !state_->dirty) return state_->body;
    for (Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

int Collider2D::layer() const { return Physics::GetLayer(gameObject()); }

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
    if (world_ && state_->registered) world_->Prepare();
    for (const b2Fixture* f : state_->fixtures)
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
