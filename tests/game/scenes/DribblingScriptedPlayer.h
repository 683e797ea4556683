#pragma once
// A scripted player for the dribbling scene, for tests and the playtest tool (never game code).
// Each frame it looks at the tacklers still in front of the ball, decides which way to steer
// away from the nearest, and works the on-screen stick with a finger as a person would: the
// stick it holds now is the decision it made `reactionSeconds` ago.
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/data/PlayerSettings.h"
#include "game/scenes/dribbling/DripplingLevelManager.h"
#include "game/scenes/dribbling/OpponentPlayerController.h"
#include "game/scenes/dribbling/OpponentPlayerCreator.h"
#include "game/scenes/dribbling/PlayerController.h"
#include "game/scenes/dribbling/PoolSystem.h"

#include <glm/glm.hpp>

namespace dribbletest {

class ScriptedDribbler {
public:
    explicit ScriptedDribbler(float reactionSeconds) : reaction_(reactionSeconds) {}

    // The stick this player wants now, from what is on the pitch now: of a few ways to push
    // the ball, the one that leaves it furthest from every tackler still in front, a moment on.
    glm::vec2 Decide() {
        mw::GameObject* ballGo = mw::GameObject::FindWithTag("ball");
        if (!ballGo) return {0, 0};
        const glm::vec3 ball = ballGo->transform().position();
        std::vector<glm::vec2> threats;
        for (mw::GameObject* go : Tacklers()) {
            const glm::vec3 p = go->transform().position();
            if (p.z < ball.z - 0.5f) continue;  // beaten: behind the ball
            if (glm::length(glm::vec2(p.x - ball.x, p.z - ball.z)) > 9.0f) continue;
            threats.push_back({p.x, p.z});
        }
        if (threats.empty()) {
            choice_ = {0, 0};
            // Nothing close: drift back towards the middle, where there is room either side.
            if (std::abs(ball.x) < 1.5f) return {0, 0};
            return glm::normalize(glm::vec2(ball.x > 0 ? -0.5f : 0.5f, 1.0f));
        }
        const Drippling::PlayerController* pc = Player();
        const float push = pc ? pc->forcingValue : 2.7f;
        const float drift = pc && pc->playerSettings ? pc->playerSettings->Speed() : 3.0f;
        const glm::vec2 options[] = {{0, 0}, {1, 0}, {-1, 0}, {1, 0.6f}, {-1, 0.6f}, {1, 1.5f}, {-1, 1.5f}};
        glm::vec2 best{0, 0};
        float bestScore = -std::numeric_limits<float>::max();
        const glm::vec2 from{ball.x, ball.z};
        for (glm::vec2 o : options) {
            const glm::vec2 dir = (o.x == 0 && o.y == 0) ? glm::vec2(0, 1) : glm::normalize(o);
            // The closest any tackler would come over the next second if the ball went that way.
            float score = std::numeric_limits<float>::max();
            for (float t = 0.15f; t <= 1.2f; t += 0.15f) {
                const float u = std::min(t / 0.8f, 1.0f);
                const glm::vec2 at = from + dir * push * (1.0f - (1.0f - u) * (1.0f - u)) + glm::vec2(0, drift * t);
                for (glm::vec2 th : threats) {
                    const glm::vec2 toward = from - th;
                    const float len = glm::length(toward);
                    const glm::vec2 there = th + (len > 0 ? toward / len * std::min(len, 1.6f * t) : glm::vec2(0));
                    score = std::min(score, glm::length(at - there));
                }
            }
            score -= 0.03f * std::abs(from.x + dir.x * push);  // a little preference for the middle
            if (o == choice_) score += 0.25f;                 // a person keeps his thumb where it is
            if (score > bestScore) bestScore = score, best = o;
        }
        choice_ = best;
        return glm::length(best) > 0 ? glm::normalize(best) : best;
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

    static Drippling::PlayerController* Player() {
        mw::GameObject* player = mw::GameObject::FindWithTag("player");
        return player ? player->GetComponent<Drippling::PlayerController>() : nullptr;
    }

    static mw::ui::Joystick* Stick() {
        mw::GameObject* player = mw::GameObject::FindWithTag("player");
        auto* pc = player ? player->GetComponent<Drippling::PlayerController>() : nullptr;
        return pc ? pc->joystick.get() : nullptr;
    }

    static std::vector<mw::GameObject*> Tacklers() {
        std::vector<mw::GameObject*> out;
        Drippling::OpponentPlayerCreator* creator = Drippling::OpponentPlayerCreator::Instance();
        PoolSystem* pool = creator ? creator->poolSystem.get() : nullptr;
        if (!pool) return out;
        for (const auto& t : pool->depooled)
            if (t && t->gameObject().activeInHierarchy()) out.push_back(&t->gameObject());
        return out;
    }

private:
    struct Decision {
        double at;
        glm::vec2 stick;
    };
    float reaction_;
    std::deque<Decision> history_;
    glm::vec2 choice_{0, 0};
    bool down_ = false;
};

}  // namespace dribbletest
