/*
 * Supplies what the physics tests share: a component that records notifications and a fixture that
 * owns an engine and steps it. Tests build objects through the fixture's helpers, add a Recorder
 * where they want to listen, step the driver, and compare the logs. Optional callbacks on the
 * Recorder let a test act in the middle of event delivery.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace mw::test {

// Writes down every physics notification its object receives.
class Recorder : public Behaviour {
public:
    std::vector<std::string> triggers;  // names of the other objects
    std::vector<Collision> collisions;
    std::vector<std::string> collisionNames;
    std::vector<Collision2D> collisions2D;
    std::function<void(Collider&)> onTrigger;
    std::function<void(const Collision&)> onCollision;
    std::function<void(const Collision2D&)> onCollision2D;

    void OnTriggerEnter(Collider& other) override {
        triggers.push_back(other.gameObject().name());
        // The entry is logged before the callback runs and no member is used after it, so a
        // callback may remove this very object and the entry still counts.
        if (onTrigger) onTrigger(other);
    }
    void OnCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        // Names are kept as strings so that they can still be compared once the other object has
        // been destroyed.
        collisionNames.push_back(c.gameObject->name());
        if (onCollision) onCollision(c);
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        collisions2D.push_back(c);
        if (onCollision2D) onCollision2D(c);
    }
};

// One engine per test, one physics step per frame.
class PhysicsTest : public ::testing::Test {
protected:
    Engine engine;
    // Declared after the engine because it is built from it. Each frame lasts 0.02 s, so Step(50)
    // is one second.
    HeadlessDriver driver{engine, 0.02};

    GameObject& Make(const std::string& name, glm::vec3 position) {
        GameObject& g = GameObject::Create(name);
        g.transform().SetPosition(position);
        return g;
    }
    template <class C>
    C& Volume(const std::string& name, glm::vec3 position, bool trigger = false) {
        GameObject& g = Make(name, position);
        C& c = g.AddComponent<C>();
        c.SetIsTrigger(trigger);
        return c;
    }
    Rigidbody& Body(GameObject& g, bool kinematic, bool gravity = false) {
        Rigidbody& rb = g.AddComponent<Rigidbody>();
        rb.SetIsKinematic(kinematic);
        rb.SetUseGravity(gravity);
        return rb;
    }
};

}  // namespace mw::test
