#pragma once
#include "engine/physics/ColliderBase.h"

#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace mw {

class Collider2D;
class PhysicsWorld2D;
class Rigidbody2D;

namespace detail {
struct Collider2DState;
}

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

// A 2D volume. With a Rigidbody2D on its object (or a parent) it moves with the body,
// otherwise it is static and follows its transform when code moves it. A trigger (sensor)
// volume never pushes; it is found by Physics2D::OverlapPoint but reports no contacts.
extern template class ColliderBase<Collider2D, PhysicsWorld2D, Rigidbody2D, detail::Collider2DState>;

class Collider2D : public ColliderBase<Collider2D, PhysicsWorld2D, Rigidbody2D, detail::Collider2DState> {
public:
    ~Collider2D() override { LeaveWorld(); }
    const glm::vec2& offset() const { return offset_; }
    void SetOffset(const glm::vec2& offset);
    const PhysicsMaterial2D& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial2D& material);
    float bounciness() const { return material_.bounciness; }
    void SetBounciness(float bounciness);

    // Whether a world point lies inside this volume (as the physics world has it).
    bool OverlapPoint(const glm::vec2& point) const;

protected:
    Collider2D() = default;

private:
    glm::vec2 offset_{0.0f};
    PhysicsMaterial2D material_;
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
public:
    const glm::vec2& size() const { return size_; }
    void SetSize(const glm::vec2& size);

private:
    glm::vec2 size_{1.0f};
};

// A chain of two-sided segments through the points (local space); at least two points.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();
    const std::vector<glm::vec2>& points() const { return points_; }
    void SetPoints(std::vector<glm::vec2> points);

private:
    std::vector<glm::vec2> points_;
};

}  // namespace mw
