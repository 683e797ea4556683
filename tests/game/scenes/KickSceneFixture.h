#pragma once
// Plays the real pass and shoot scenes through injected pointer input: the slingshot pull on
// the ball aimed at a point of the pitch with a chosen power, and the tap on the spin stage's
// small ball at a chosen offset from its middle.
#include "SkillSceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/scenes/goal/GoalKeeperController.h"
#include "game/scenes/kick/NPCController.h"
#include "game/scenes/kick/NpcManager.h"
#include "game/scenes/kick/PassBall.h"
#include "game/scenes/kick/PassSceneLevelManager.h"
#include "game/scenes/kick/SpinController.h"

#include <glm/glm.hpp>

#include <vector>

namespace kickscenetest {

class KickSceneFixture : public scenetest::SkillSceneFixture {
protected:
    PassBall& Ball() { return *NpcManager::Instance()->ballTransform->gameObject().GetComponent<PassBall>(); }
    SpinController& Spin() { return *Ball().spinController; }
    mw::Camera& Cam() { return *Ball().mainCamera; }
    PassSceneStates State() { return PassSceneLevelManager::Instance()->state; }
    GoalKeeperController* Keeper() {
        mw::GameObject* k = mw::GameObject::Find("Keeper");
        return k ? k->GetComponent<GoalKeeperController>() : nullptr;
    }
    std::vector<NPCController*> Footballers(NPCTYPE type) {
        std::vector<NPCController*> out;
        mw::GameObject* players = mw::GameObject::Find("Players");
        if (!players) return out;
        for (NPCController* npc : players->GetComponentsInChildren<NPCController>())
            if (npc->type == type) out.push_back(npc);
        return out;
    }

    // The attacked goal line's z: the scene's "Goal" object, or 0 when it has none.
    float GoalLineZ() {
        mw::GameObject* goal = mw::GameObject::Find("Goal");
        return goal ? goal->transform().position().z : 0.0f;
    }

    glm::vec2 Screen(const glm::vec3& world) { return glm::vec2(Cam().WorldToScreenPoint(world)); }

    // The pull (from the ball's centre, in the plane the pointer moves in at the ball's depth)
    // that kicks the ball along the ground towards `target` with `power` (0..1) of the longest aim.
    glm::vec3 PullFor(const glm::vec3& target, float power) {
        const mw::Transform& t = Cam().transform();
        const glm::vec3 right = t.right(), up = t.up();
        const glm::vec2 want = glm::normalize(glm::vec2(target.x, target.z) - glm::vec2(Ball().Centre().x, Ball().Centre().z));
        // The horizontal parts of the two directions the pointer can move along.
        const glm::vec2 r{right.x, right.z}, u{up.x, up.z};
        const float det = r.x * u.y - r.y * u.x;
        const float a = (want.x * u.y - want.y * u.x) / det, b = (r.x * want.y - r.y * want.x) / det;
        glm::vec3 aim = right * a + up * b;
        aim *= power * Ball().maxVectorMag / glm::length(aim);
        return -aim;  // the ball goes the opposite way to the pull
    }

    // Press on the ball, pull and release.
    void Pull(const glm::vec3& pull) {
        const glm::vec2 from = Screen(Ball().Centre()), to = Screen(Ball().Centre() + pull);
        driver.Drag(from, to, 8);
    }

    void TapSpin(glm::vec2 offset) { SkillSceneFixture::TapSpin(Spin(), offset); }

    // The whole kick, run until the force has been applied.
    bool Kick(const glm::vec3& target, float power, glm::vec2 spinOffset = {0, 0}) {
        Pull(PullFor(target, power));
        driver.Step(10);
        if (State() != PassSceneStates::spinStage) return false;
        TapSpin(spinOffset);
        return driver.RunUntil([&] { return Ball().isForceApplied; }, 300);
    }
};

}  // namespace kickscenetest
