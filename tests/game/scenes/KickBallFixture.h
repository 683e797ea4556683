#pragma once
// Plays the test kick scene through injected pointer input: presses on the ball, pulls back,
// releases, taps the small ball of the spin stage.
#include "KickBallScene.h"
#include "SkillSceneFixture.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace kicktest {

class KickBallFixture : public scenetest::SkillSceneFixture {
protected:
    void OpenKickScene(bool withGround = true, KickRigTuning tuning = {}, uint64_t seed = 1) {
        Register(withGround, tuning);
        mw::Random::InitState(seed);
        mw::SceneManager::LoadSceneNow(kSceneIndex);
        driver.Step();
    }

    KickRig& Rig() { return Current().rig; }
    PassBall& Ball() { return *Current().rig.ball; }
    SpinController& Spin() { return *Current().rig.spin; }
    mw::Camera& Cam() { return *Current().camera; }
    PassSceneStates State() { return PassSceneLevelManager::Instance()->state; }

    glm::vec2 Screen(const glm::vec3& world) { return glm::vec2(Cam().WorldToScreenPoint(world)); }
    glm::vec2 BallScreen() { return Screen(Ball().Centre()); }
    // The screen point whose world point (at the ball's depth) is the ball's centre + offset, the
    // offset given along the camera's right and up: the drag vector is exactly that offset.
    glm::vec2 AimScreen(float right, float up) {
        const mw::Transform& t = Cam().transform();
        return Screen(Ball().Centre() + t.right() * right + t.up() * up);
    }
    glm::vec3 AimWorld(float right, float up) {
        const mw::Transform& t = Cam().transform();
        return t.right() * right + t.up() * up;
    }

    // Press on the ball, drag to the aim point, and release there.
    void DragAndRelease(float right, float up) { driver.Drag(BallScreen(), AimScreen(right, up), 8); }
    void DragOnly(float right, float up) {
        driver.PointerDown(BallScreen());
        const glm::vec2 from = BallScreen(), to = AimScreen(right, up);
        for (int i = 1; i <= 8; ++i) driver.PointerMove(from + (to - from) * (static_cast<float>(i) / 8.0f));
    }

    // The small ball's middle on the screen (engine pixels, origin top left).
    glm::vec2 SpinBallScreen() {
        return glm::vec2(Rig().spinCamera->WorldToScreenPoint(Spin().midOfBallPointer->position()));
    }
    // Holds the small ball still (so a tap lands where it is aimed) and taps it at an offset
    // from its middle in engine pixels (+x right, +y down).
    void TapSpinBall(glm::vec2 offset) {
        mw::Rigidbody2D& body = *Spin().rb;
        body.SetGravityScale(0.0f);
        body.SetVelocity({0.0f, 0.0f});
        driver.Step(2);
        driver.Tap(SpinBallScreen() + offset);
    }

    // The whole kick: pull back, release, tap, then run until the kick has been applied and
    // the ball has had `flightSteps` frames of flight.
    void Kick(float right, float up, glm::vec2 tapOffset, int flightFrames = 3) {
        DragAndRelease(right, up);
        driver.Step(20);
        TapSpinBall(tapOffset);
        ASSERT_TRUE(driver.RunUntil([&] { return Ball().isForceApplied; }, 300));
        driver.Step(flightFrames);
    }
};

}  // namespace kicktest
