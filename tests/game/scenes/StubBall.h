#pragma once
// A ball for the goal and keeper tests: the ball interface only, recording what was asked of
// it, on a light dynamic sphere that the test moves by hand or sets flying.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/scenes/kick/IBall.h"

#include <optional>

namespace kickscenetest {

class StubBall : public mw::Behaviour, public IBall {
public:
    int stops = 0, catches = 0;
    mw::Transform* hand = nullptr;
    std::optional<glm::vec3> rayPoint;  // what GetRayPoint answers; none: along the velocity

    void StopTheBall() override {
        ++stops;
        if (auto* rb = GetComponent<mw::Rigidbody>()) rb->SetVelocity(glm::vec3(0.0f));
    }
    void CatchTheBall() override {
        StopTheBall();
        ++catches;
    }
    void SetKeeperHandPos(mw::Transform* handPos) override { hand = handPos; }
    glm::vec3 GetRayPoint(float distance) override {
        if (rayPoint) return *rayPoint;
        const glm::vec3 p = transform().position();
        const auto* rb = GetComponent<mw::Rigidbody>();
        const glm::vec3 v = rb ? rb->velocity() : glm::vec3(0.0f);
        return glm::length(v) > 0.0f ? p + glm::normalize(v) * distance : p;
    }

    static StubBall& Create(const glm::vec3& at, bool gravity = false) {
        auto& go = mw::GameObject::Create("Stub ball");
        go.transform().SetPosition(at);
        auto& rb = go.AddComponent<mw::Rigidbody>();
        rb.SetMass(0.15f);
        rb.SetUseGravity(gravity);
        go.AddComponent<mw::SphereCollider>().SetRadius(0.15f);
        return go.AddComponent<StubBall>();
    }
};

}  // namespace kickscenetest
