#pragma once
// A scripted player for the dribbling scene, for tests and the playtest tool (never game code).
// Each frame it looks at the tacklers still in front of the ball, decides which way to steer
// away from the nearest, and works the on-screen stick with a finger as a person would: the
// stick it holds now is the decision it made `reactionSeconds` ago.
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/dribbling/DripplingLevelManager.h"
#include "game/scenes/dribbling/OpponentPlayerController.h"
#include "game/scenes/dribbling/PlayerController.h"
#include "game/scenes/dribbling/PoolSystem.h"

#include <glm/glm.hpp>

namespace dribbletest {

class ScriptedDribbler {
public:
    explicit ScriptedDribbler(float reactionSeconds) : reaction_(reactionSeconds) {}

    // The stick this player wants now, from what is on the pitch now.
    static glm::vec2 Decide() {
        mw::GameObject* ballGo = mw::GameObject::FindWithTag("ball");
        if (!ballGo) return {0, 0};
        const glm::vec3 ball = ballGo->transform().position();
        float best = std::numeric_limits<float>::max();
        glm::vec3 threat{0.0f};
        for (mw::GameObject* go : Tacklers()) {
            const glm::vec3 p = go->transform().position();
            if (p.z < ball.z - 0.3f) continue;  // beaten: behind the ball
            const float d = glm::length(glm::vec2(p.x - ball.x, p.z - ball.z));
            if (d < best) best = d, threat = p;
        }
        if (best > 7.5f) {
            // Nothing close: drift back towards the middle, where there is room either side.
            if (std::abs(ball.x) < 1.0f) return {0, 0};
            return glm::normalize(glm::vec2(ball.x > 0 ? -0.6f : 0.6f, 1.0f));
        }
        float side = ball.x - threat.x;
        if (std::abs(side) < 0.2f) side = ball.x > 0 ? -1.0f : 1.0f;  // head for the open middle
        return glm::normalize(glm::vec2(side > 0 ? 1.0f : -1.0f, 0.55f));
    }

    // One frame: records the decision and moves the finger to the one of `reaction` ago.
    void Step(mw::HeadlessDriver& driver) {
        const double now = mw::Time::unscaledTime();
        history_.push_back({now, Decide()});
        glm::vec2 apply{0, 0};
        while (history_.size() > 1 && history_[1].at <= now - reaction_) history_.pop_front();
        if (history_.front().at <= now - reaction_) apply = history_.front().stick;
        const mw::ui::Joystick* stick = Stick();
        if (!stick) {
            driver.Step();
            return;
        }
        const auto& rect = static_cast<const mw::ui::RectTransform&>(stick->transform()).rect();
        const glm::vec2 centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
        const float radius = 0.5f * std::min(rect.w, rect.h) * stick->handleRange;
        const glm::vec2 at = centre + glm::vec2(apply.x, -apply.y) * radius * 0.9f;
        const bool hold = apply.x != 0.0f || apply.y != 0.0f;
        if (hold && !down_) {
            driver.PointerDown(at);
            down_ = true;
        } else if (hold) {
            driver.PointerMove(at);
        } else if (down_) {
            driver.PointerUp(at);
            down_ = false;
        } else {
            driver.Step();
        }
    }

    // Plays until the scene has decided (the level manager has ended) or `maxSeconds` passed.
    void Play(mw::HeadlessDriver& driver, double maxSeconds = 20.0) {
        const double until = mw::Time::unscaledTime() + maxSeconds;
        while (mw::Time::unscaledTime() < until) {
            DripplingLevelManager* level = DripplingLevelManager::Instance();
            if (level && level->gameState == DripplingGameState::End) break;
            Step(driver);
        }
        if (down_) {
            driver.PointerUp({0, 0});
            down_ = false;
        }
    }

    static mw::ui::Joystick* Stick() {
        mw::GameObject* player = mw::GameObject::FindWithTag("player");
        auto* pc = player ? player->GetComponent<Drippling::PlayerController>() : nullptr;
        return pc ? pc->joystick.get() : nullptr;
    }

    static std::vector<mw::GameObject*> Tacklers() {
        std::vector<mw::GameObject*> out;
        mw::GameObject* root = mw::GameObject::Find("Dribbling");
        if (!root) return out;
        for (mw::Transform* c : root->transform().children())
            if (c->gameObject().activeInHierarchy() && c->gameObject().GetComponent<Drippling::OpponentPlayerController>())
                out.push_back(&c->gameObject());
        return out;
    }

private:
    struct Decision {
        double at;
        glm::vec2 stick;
    };
    float reaction_;
    std::deque<Decision> history_;
    bool down_ = false;
};

}  // namespace dribbletest
