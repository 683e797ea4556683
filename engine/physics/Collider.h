#pragma once
#include "engine/physics/ColliderBase.h"

#include <cstdint>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

namespace mw {

class Collider;
class PhysicsWorld;
class Rigidbody;

namespace detail {
struct ColliderState;
// What a volume looks like, in its object's local space before scaling.
struct ShapeDesc {
    enum class Kind { Sphere, Capsule, Box } kind = Kind::Sphere;
    float radius = 0.5f;
    float height = 2.0f;  // capsule: end to end, caps included
    int axis = 1;         // capsule: 0 x, 1 y, 2 z
    glm::vec3 size{1.0f};  // box: full edge lengths
};
}  // namespace detail

// How two surfaces mix their friction or bounciness: the higher of the two modes wins.
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;  // 0 no bounce, 1 full bounce
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

// A 3D volume. On an object with a Rigidbody (or below one) a solid volume moves with the
// body; without a body it is static (it still follows its transform when code moves it).
// A trigger volume never pushes anything; it reports volumes that enter it.
// Volumes join the physics world in OnEnable and leave it in OnDisable.
extern template class ColliderBase<Collider, PhysicsWorld, Rigidbody, detail::ColliderState>;

class Collider : public ColliderBase<Collider, PhysicsWorld, Rigidbody, detail::ColliderState> {
public:
    ~Collider() override { LeaveWorld(); }
    // Offset of the volume in the object's local space.
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    const PhysicMaterial& material() const { return material_; }
    void SetMaterial(const PhysicMaterial& material);

    // Whether pointer presses land on this volume. Solid volumes take them unless switched
    // off; trigger volumes (zones, reach volumes) let them through unless switched on.
    bool takesPointer() const { return takesPointer_.value_or(!isTrigger()); }
    void SetTakesPointer(bool takes) { takesPointer_ = takes; }

    virtual detail::ShapeDesc shape() const = 0;

protected:
    Collider() = default;

private:
    std::optional<bool> takesPointer_;  // unset: solid volumes take presses, triggers do not
    glm::vec3 center_{0.0f};
    PhysicMaterial material_;
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    detail::ShapeDesc shape() const override;

private:
    float radius_ = 0.5f;
};

// A capsule along one local axis; height counts both caps, so it is at least 2 × radius.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }  // 0 x, 1 y, 2 z
    void SetDirection(int axis);
    detail::ShapeDesc shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);
    detail::ShapeDesc shape() const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace mw
