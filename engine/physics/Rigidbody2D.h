#pragma once
#include "engine/core/Component.h"

#include <memory>

#include <glm/glm.hpp>

namespace mw {

class PhysicsWorld2D;

namespace detail {
struct Body2DState;
struct PhysicsAccess;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: Δv = F·dt / mass over the next step; Impulse: Δv = J / mass at once.
enum class ForceMode2D { Force, Impulse };

// A 2D rigid body in the x/y plane (see Physics2D.h). Like the 3D body it takes its pose
// from the transform when code moves the object, and gives the object its pose after each
// step (z and the other rotation axes are left alone). It never falls asleep, so changing
// its gravity scale always takes effect.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

    float mass() const { return mass_; }
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // As a 3D body's: each step v *= max(0, 1 - drag·dt), before the step's gravity.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    glm::vec2 velocity() const;
    void SetVelocity(const glm::vec2& v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    void AddForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    void MovePosition(const glm::vec2& position);

    glm::vec2 position() const;
    float rotation() const;  // degrees

    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    // Drawn between steps, as a 3D body (Rigidbody::interpolate); on unless switched off.
    bool interpolate() const { return interpolate_; }
    void SetInterpolate(bool on) { interpolate_ = on; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::PhysicsAccess;
    void Changed();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool interpolate_ = true;
    PhysicsWorld2D* world_ = nullptr;
    std::unique_ptr<detail::Body2DState> state_;
};

}  // namespace mw
