#pragma once
#include "engine/core/Engine.h"

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

namespace mw {

class Collider2D;
class GameObject;
class PhysicsLayers;
class Rigidbody2D;

// The 2D physics system behind the Physics2D facade: one Box2D world per engine, made when the
// first 2D body or volume joins. Each fixed step (0.02 s of game time) it brings the world in
// line with the scene, steps it once, writes the bodies' poses back to their objects and then
// delivers the contact begins of the step. Layers are those of the 3D world (PhysicsLayers).
class PhysicsWorld2D final : public EngineSystem {
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

    void FixedStep() override;
    // Sets the render offsets of interpolated bodies for the frame about to be drawn.
    void EndOfFrame() override;
    int order() const override { return -999; }  // after the 3D world, before systems that read poses

    // Membership (OnEnable / OnDisable) and change notices.
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Changed(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Changed(Collider2D& collider);
    // The volumes of an object whose layer changed, or all of them after the layer table
    // changed, rejoin before the next step (pairs are filtered when they form).
    void LayerChanged(GameObject& object);
    void LayerTableChanged();

    glm::vec2 gravity() const { return gravity_; }
    void SetGravity(const glm::vec2& g);

    Collider2D* OverlapPoint(const glm::vec2& point, uint32_t layerMask);

    // Brings the Box2D world in line with the scene now (also done by every step and query).
    void Prepare();

    struct Impl;

private:
    void Step(float dt);
    void Deliver();

    std::unique_ptr<Impl> impl_;
    glm::vec2 gravity_{0.0f, -9.81f};
};

}  // namespace mw
