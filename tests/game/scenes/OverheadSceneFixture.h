#pragma once
// Plays the real overhead, header and volley scenes through injected pointer input: the
// slingshot pull on the delivered ball aimed at a point with a chosen power, and the tap on the
// spin stage's small ball at a chosen offset from its middle.
#include "SkillSceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "game/scenes/finish/OverHeadBallController.h"
#include "game/scenes/finish/FinishScenes.h"
#include "game/scenes/finish/OverheadBallController.h"
#include "game/scenes/goal/GoalKeeperController.h"
#include "game/scenes/kick/NpcManager.h"
#include "game/scenes/kick/PassSceneLevelManager.h"
#include "game/scenes/kick/SpinController.h"

#include <glm/glm.hpp>

namespace finishtest {

class FinishSceneFixture : public scenetest::SkillSceneFixture {
protected:
    SceneNameEnum scene = SceneNameEnum::Overhead;

    mw::GameObject& BallObject() { return NpcManager::Instance()->ballTransform->gameObject(); }
    OverheadBallController* Hanging() { return BallObject().GetComponent<OverheadBallController>(); }
    OverHeadBallController* Delivered() { return BallObject().GetComponent<OverHeadBallController>(); }
    mw::Rigidbody& Body() { return *BallObject().GetComponent<mw::Rigidbody>(); }
    SpinController& Spin() { return Hanging() ? *Hanging()->spinController : *Delivered()->spinController; }
    mw::Camera& Cam() { return *mw::GameObject::FindWithTag("MainCamera")->GetComponent<mw::Camera>(); }
    mw::Transform& KickPoint() { return *mw::GameObject::Find("Player")->transform().Find("Kicker/Kick point"); }
    mw::Animator& Kicker() { return *mw::GameObject::Find("Player")->transform().Find("Kicker")->gameObject().GetComponent<mw::Animator>(); }
    PassSceneStates State() { return PassSceneLevelManager::Instance()->state; }
    GoalKeeperController& Keeper() { return *mw::GameObject::Find("Keeper")->GetComponent<GoalKeeperController>(); }

    glm::vec3 Centre() { return Hanging() ? Hanging()->Centre() : Delivered()->Centre(); }
    float MaxPull() { return Hanging() ? Hanging()->maximumForceVectorMag : Delivered()->maxVectorMag; }
    bool Delivering() { return Hanging() ? Hanging()->delivering() : Delivered()->delivering(); }
    // Gravity comes on at the kick and only then.
    bool Kicked() { return Body().useGravity(); }

    glm::vec2 Screen(const glm::vec3& world) { return glm::vec2(Cam().WorldToScreenPoint(world)); }

    void Open(SceneNameEnum s, uint64_t seed = 1) {
        scene = s;
        OpenScene(s, seed);
    }

    // Runs until the ball has arrived at the kick point.
    bool WaitForDelivery() { return driver.RunUntil([&] { return !Delivering(); }, 400); }

    // The pull, in the plane the pointer moves in at the ball's depth, that sends the ball
    // over the ground towards `target` with `power` (0..1) of the longest aim.
    glm::vec3 PullFor(const glm::vec3& target, float power) {
        const mw::Transform& t = Cam().transform();
        const glm::vec3 right = t.right(), up = t.up();
        const glm::vec2 want = glm::normalize(glm::vec2(target.x, target.z) - glm::vec2(Centre().x, Centre().z));
        const glm::vec2 r{right.x, right.z}, u{up.x, up.z};
        const float det = r.x * u.y - r.y * u.x;
        const float a = (want.x * u.y - want.y * u.x) / det, b = (r.x * want.y - r.y * want.x) / det;
        glm::vec3 aim = right * a + up * b;
        aim *= power * MaxPull() / glm::length(aim);
        return -aim;
    }

    void Pull(const glm::vec3& pull) { driver.Drag(Screen(Centre()), Screen(Centre() + pull), 8); }

    void TapSpin(glm::vec2 offset) { SkillSceneFixture::TapSpin(Spin(), offset); }

    // The whole kick from the aim to the strike.
    bool Kick(const glm::vec3& target, float power, glm::vec2 spinOffset = {0, 0}) {
        Pull(PullFor(target, power));
        driver.Step(5);
        if (State() != PassSceneStates::spinStage) return false;
        TapSpin(spinOffset);
        return driver.RunUntil([&] { return Kicked(); }, 300);
    }
};

}  // namespace finishtest
