#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

// A component owning a plain value, like a UI image's fill amount or colour.
struct Gauge : mw::Component {
    float fill = 1.0f;
    mw::Color color = mw::Color::White();
};

class TweenTest : public ::testing::Test {
protected:
    mw::Engine engine;
    mw::HeadlessDriver driver{engine};  // 1/60 s frames

    static mw::GameObject& Spawn(const glm::vec3& at = glm::vec3(0.0f), const char* name = "object") {
        mw::GameObject& go = mw::GameObject::Create(name);
        go.transform().SetPosition(at);
        return go;
    }

    static mw::TweenHandle FillTo(Gauge& g, float to, float duration) {
        return mw::Tween::Float(
            g, [&g] { return g.fill; },
            [&g](float v) { g.fill = v; },
            to, duration);
    }

    // Frames of 1/60 s for `seconds` of game time at time scale 1.
    void Seconds(double seconds) { driver.RunFor(seconds); }
};

inline void ExpectVecNear(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Angle between two rotations in degrees.
inline float AngleBetween(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}
