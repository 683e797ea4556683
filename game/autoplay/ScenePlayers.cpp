#include "game/autoplay/ScenePlayers.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/data/PlayerSettings.h"
#include "game/scenes/dribbling/DripplingLevelManager.h"
#include "game/scenes/dribbling/OpponentPlayerController.h"
#include "game/scenes/dribbling/OpponentPlayerCreator.h"
#include "game/scenes/dribbling/PlayerController.h"
#include "game/scenes/dribbling/PoolSystem.h"
#include "game/scenes/finish/OverHeadBallController.h"
#include "game/scenes/finish/OverheadBallController.h"
#include "game/scenes/goal/GoalKeeperController.h"
#include "game/scenes/kick/NPCController.h"
#include "game/scenes/kick/NpcManager.h"
#include "game/scenes/kick/PassBall.h"
#include "game/scenes/kick/PassSceneLevelManager.h"
#include "game/scenes/kick/SpinController.h"

void Finger::Down(glm::vec2 p) {
    at_ = p;
    held_ = true;
    mw::Input::FeedPointerButton(true, p);
}

void Finger::Move(glm::vec2 p) {
    at_ = p;
    mw::Input::FeedPointerMove(p);
}

void Finger::Up(glm::vec2 p) {
    at_ = p;
    held_ = false;
    mw::Input::FeedPointerButton(false, p);
}

namespace {

// Pixel errors are given for the phone's 1170-pixel-high screen; other screens scale them.
float PixelScale() { return static_cast<float>(mw::Screen::height()) / 1170.0f; }


// ---- dribble ------------------------------------------------------------------------------

// Looks at the tacklers still in front of the ball, picks the push that keeps the ball
// furthest from all of them over the next second, and holds the stick that way, with the
// decision of `reaction` seconds ago (the time a person takes to see and move his thumb).
class DribblePlayer final : public ScenePlayer {
public:
    DribblePlayer(const AutoplayStyle& style, AutoplayRandom& random)
        : style_(style), random_(random), opened_(mw::Time::unscaledTime()) {}

    bool Tick(Finger& finger) override {
        DripplingLevelManager* level = DripplingLevelManager::Instance();
        Drippling::PlayerController* player = Player();
        if (!level || !player) return !finger.held() ? true : (finger.Up(), true);
        if (level->gameState == DripplingGameState::End) {
            if (finger.held()) finger.Up();
            return false;
        }
        const double now = mw::Time::unscaledTime();
        // A screen just opened does not take a press yet; nor does a person give one.
        if (now - opened_ < kFirstTouch) return true;
        history_.push_back({now, Decide(*player)});
        while (history_.size() > 1 && history_[1].at <= now - style_.reaction) history_.pop_front();
        const glm::vec2 want = history_.front().at <= now - style_.reaction ? history_.front().stick : glm::vec2(0.0f);
        mw::ui::Joystick* stick = player->joystick.get();
        if (!stick || !stick->gameObject().activeInHierarchy()) return true;
        const mw::Rect& rect = static_cast<const mw::ui::RectTransform&>(stick->transform()).rect();
        const glm::vec2 centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
        const float radius = 0.5f * std::min(rect.w, rect.h) * stick->handleRange;
        const glm::vec2 at = centre + glm::vec2(want.x, -want.y) * radius * 0.9f;
        const bool hold = want.x != 0.0f || want.y != 0.0f;
        if (hold && !finger.held()) finger.Down(centre + glm::vec2(want.x, -want.y) * radius * 0.2f);
        else if (hold) finger.Move(at);
        else if (finger.held()) finger.Up();
        return true;
    }

private:
    struct Decision {
        double at;
        glm::vec2 stick;
    };

    static Drippling::PlayerController* Player() {
        mw::GameObject* go = mw::GameObject::FindWithTag("player");
        return go ? go->GetComponent<Drippling::PlayerController>() : nullptr;
    }

    glm::vec2 Decide(const Drippling::PlayerController& pc) {
        mw::GameObject* ballGo = mw::GameObject::FindWithTag("ball");
        if (!ballGo) return {0, 0};
        const glm::vec3 ball = ballGo->transform().position();
        threats_.clear();
        if (Drippling::OpponentPlayerCreator* creator = Drippling::OpponentPlayerCreator::Instance())
            if (PoolSystem* pool = creator->poolSystem.get())
                for (const auto& t : pool->depooled) {
                    if (!t || !t->gameObject().activeInHierarchy()) continue;
                    const glm::vec3 p = t->transform().position();
                    if (p.z < ball.z - 0.5f) continue;  // beaten: behind the ball
                    if (glm::length(glm::vec2(p.x - ball.x, p.z - ball.z)) > 9.0f) continue;
                    threats_.push_back({p.x, p.z});
                }
        if (threats_.empty()) {
            choice_ = {0, 0};
            // Nothing close: back towards the middle, where there is room either side.
            if (std::abs(ball.x) < 1.5f) return {0, 0};
            return glm::normalize(glm::vec2(ball.x > 0 ? -0.5f : 0.5f, 1.0f));
        }
        const float push = pc.forcingValue;
        const float drift = pc.playerSettings ? pc.playerSettings->Speed() : 3.0f;
        static constexpr glm::vec2 kOptions[] = {{0, 0}, {1, 0}, {-1, 0}, {1, 0.6f}, {-1, 0.6f}, {1, 1.5f}, {-1, 1.5f}};
        glm::vec2 best{0, 0};
        float bestScore = -std::numeric_limits<float>::max();
        const glm::vec2 from{ball.x, ball.z};
        for (glm::vec2 o : kOptions) {
            const glm::vec2 dir = (o.x == 0 && o.y == 0) ? glm::vec2(0, 1) : glm::normalize(o);
            // The closest any tackler would come over the next second if the ball went that way.
            float score = std::numeric_limits<float>::max();
            for (float t = 0.15f; t <= 1.2f; t += 0.15f) {
                const float u = std::min(t / 0.8f, 1.0f);
                const glm::vec2 at = from + dir * push * (1.0f - (1.0f - u) * (1.0f - u)) + glm::vec2(0, drift * t);
                for (glm::vec2 th : threats_) {
                    const glm::vec2 toward = from - th;
                    const float len = glm::length(toward);
                    const glm::vec2 there = th + (len > 0 ? toward / len * std::min(len, 1.6f * t) : glm::vec2(0));
                    score = std::min(score, glm::length(at - there));
                }
            }
            score -= 0.03f * std::abs(from.x + dir.x * push);  // a little preference for the middle
            if (o == choice_) score += 0.25f;                 // a thumb stays where it is
            // A careless player misjudges how close a tackler is.
            score += random_.Normal(style_.aimSpread * 0.1f);
            if (score > bestScore) bestScore = score, best = o;
        }
        choice_ = best;
        return glm::length(best) > 0 ? glm::normalize(best) : best;
    }

    static constexpr double kFirstTouch = 0.35;
    const AutoplayStyle& style_;
    AutoplayRandom& random_;
    double opened_;
    std::deque<Decision> history_;
    std::vector<glm::vec2> threats_;
    glm::vec2 choice_{0, 0};
};

// ---- kicks --------------------------------------------------------------------------------

// The ball of a pass, shoot or finishing scene as a player sees it: where it is, how long a
// pull it takes, whether it is still being crossed in, its spin stage and the camera.
struct KickBallView {
    PassBall* pass = nullptr;                // pass and shoot, and the volley's delivered ball
    OverHeadBallController* volley = nullptr;
    OverheadBallController* hanging = nullptr;  // overhead and header

    static KickBallView Find() {
        KickBallView v;
        NpcManager* npc = NpcManager::Instance();
        if (!npc || !npc->ballTransform) return v;
        mw::GameObject& go = npc->ballTransform->gameObject();
        v.volley = go.GetComponent<OverHeadBallController>();
        v.pass = v.volley ? v.volley : go.GetComponent<PassBall>();
        if (!v.pass) v.hanging = go.GetComponent<OverheadBallController>();
        return v;
    }
    bool valid() const { return pass || hanging; }
    glm::vec3 Centre() const { return hanging ? hanging->Centre() : pass->Centre(); }
    float MaxPull() const { return hanging ? hanging->maximumForceVectorMag : pass->maxVectorMag; }
    bool Delivering() const { return hanging ? hanging->delivering() : volley && volley->delivering(); }
    SpinController* Spin() const { return hanging ? hanging->spinController.get() : pass->spinController.get(); }
    mw::Camera* Cam() const {
        if (pass && pass->mainCamera) return pass->mainCamera.get();
        mw::GameObject* go = mw::GameObject::FindWithTag("MainCamera");
        return go ? go->GetComponent<mw::Camera>() : nullptr;
    }
};

PassSceneStates KickState() {
    PassSceneLevelManager* lm = PassSceneLevelManager::Instance();
    return lm ? lm->state : PassSceneStates::end;
}

// Aims with a slingshot pull on the ball at a point chosen from the scene (the nearest free
// team-mate for a pass, the side of the goal away from the keeper for a finish), with the
// style's error, then taps the small ball of the spin stage near the point it means.
class KickPlayer final : public ScenePlayer {
public:
    KickPlayer(int scene, const AutoplayStyle& style, AutoplayRandom& random)
        : scene_(scene), style_(style), random_(random), opened_(mw::Time::unscaledTime()) {}

    bool Tick(Finger& finger) override {
        const double now = mw::Time::unscaledTime();
        const KickBallView ball = KickBallView::Find();
        const PassSceneStates state = KickState();
        if (!ball.valid() || state == PassSceneStates::end) {
            if (finger.held()) finger.Up();
            return state != PassSceneStates::end;
        }
        switch (phase_) {
            case Phase::Look:
                if (state != PassSceneStates::wait || ball.Delivering() || now - opened_ < style_.lookSeconds) return true;
                if (!PlanPull(ball)) return ++tries_ < 600;  // nothing to aim at yet
                phase_ = Phase::Pull;
                step_ = 0;
                mw::Log::Debug("Autoplay: pull in scene {} from {},{} to {},{}", scene_, from_.x, from_.y, to_.x, to_.y);
                [[fallthrough]];
            case Phase::Pull: {
                constexpr int kMoves = 10;
                if (step_ == 0) finger.Down(from_);
                else if (step_ <= kMoves) finger.Move(from_ + (to_ - from_) * (static_cast<float>(step_) / kMoves));
                else {
                    finger.Up(to_);
                    phase_ = Phase::AwaitSpin;
                    released_ = now;
                }
                ++step_;
                return true;
            }
            case Phase::AwaitSpin:
                if (state == PassSceneStates::spinStage) {
                    phase_ = Phase::Spin;
                    spinSince_ = now;
                    return true;
                }
                if (state == PassSceneStates::wait && now - released_ > 0.6) {
                    mw::Log::Debug("Autoplay: the aim in scene {} did not take", scene_);
                    // The aim did not take (too short a pull, or the press missed the ball):
                    // look again and pull once more.
                    phase_ = Phase::Look;
                    opened_ = now - style_.lookSeconds + 0.3;
                    return ++attempts_ < 8;
                }
                return true;
            case Phase::Spin: {
                if (now - spinSince_ < tapDelay_) return true;
                SpinController* spin = ball.Spin();
                if (!spin || !spin->spinCamera || !spin->midOfBallPointer) return false;
                const glm::vec2 mid = glm::vec2(spin->spinCamera->WorldToScreenPoint(spin->midOfBallPointer->position()));
                const float s = PixelScale();
                mw::Log::Debug("Autoplay: spin tap in scene {}", scene_);
                finger.Down(mid + spinOffset_ * s +
                            glm::vec2(random_.Normal(style_.tapSpread), random_.Normal(style_.tapSpread)) * s);
                phase_ = Phase::Lift;
                return true;
            }
            case Phase::Lift:
                finger.Up();
                phase_ = Phase::AwaitKick;
                spinSince_ = now;
                return true;
            case Phase::AwaitKick:
                // A tap that missed the small ball leaves the stage waiting: tap it again.
                if (state != PassSceneStates::spinStage) return false;
                if (now - spinSince_ > 0.35) {
                    phase_ = Phase::Spin;
                    spinSince_ = now;
                    tapDelay_ = 0.1f;
                }
                return true;
        }
        return false;
    }

private:
    enum class Phase { Look, Pull, AwaitSpin, Spin, Lift, AwaitKick };

    // Where to kick and how, turned into the press and release points on the screen.
    bool PlanPull(const KickBallView& ball) {
        mw::Camera* cam = ball.Cam();
        if (!cam) return false;
        glm::vec3 target{0.0f};
        spinOffset_ = {0.0f, 0.0f};
        if (scene_ == 4) {
            NPCController* mate = NearestFreeMate(ball.Centre());
            if (!mate) return false;
            target = mate->transform().position();
        } else {
            GoalKeeperController* keeper = nullptr;
            if (mw::GameObject* k = mw::GameObject::Find("Keeper")) keeper = k->GetComponent<GoalKeeperController>();
            float goalX = 0.0f, halfWidth = 3.66f, lineZ = 0.0f;
            if (mw::GameObject* mouth = mw::GameObject::Find("Goal mouth")) {
                goalX = mouth->transform().position().x;
                if (auto* box = mouth->GetComponent<mw::BoxCollider>()) halfWidth = 0.5f * box->size().x;
            }
            if (mw::GameObject* goal = mw::GameObject::Find("Goal")) lineZ = goal->transform().position().z;
            const float keeperX = keeper ? keeper->transform().position().x : goalX;
            const float side = style_.pickCorner ? (keeperX > goalX ? -1.0f : 1.0f) : 0.0f;
            if (scene_ == 5 && style_.pickCorner) {
                // The lane to the goal that passes furthest from every defender, leaning away
                // from the keeper, struck through the small ball's lower half to lift it.
                const glm::vec3 from = ball.Centre();
                float bestScore = -1e9f;
                for (float u = -0.85f; u <= 0.851f; u += 0.17f) {
                    const glm::vec2 a{from.x, from.z}, b{goalX + u * halfWidth, lineZ};
                    float clear = 1e9f;
                    for (const glm::vec2& d : Defenders()) {
                        const glm::vec2 ab = b - a;
                        const float t = std::clamp(glm::dot(d - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
                        clear = std::min(clear, glm::length(a + ab * t - d));
                    }
                    const float score = std::min(clear, 3.0f) + 0.4f * std::abs(b.x - keeperX);
                    if (score > bestScore) bestScore = score, target = {b.x, 0.0f, lineZ};
                }
                spinOffset_ = {0.0f, kShotLiftPixels};
            } else if (scene_ == 5) {
                target = {goalX, 0.0f, lineZ};
            } else {
                target = {goalX + side * 0.85f * halfWidth, 0.0f, lineZ};
            }
        }
        target.x += random_.Normal(style_.aimSpread);
        target.z += random_.Normal(style_.aimSpread) * (scene_ == 4 ? 1.0f : 0.3f);
        const float power = random_.Range(style_.powerMin, style_.powerMax);
        tapDelay_ = style_.tapDelay * random_.Range(0.8f, 1.2f);

        // The pull, in the plane the pointer moves in at the ball's depth, that sends the ball
        // along the ground towards the target: the ball goes the opposite way to the pull.
        const glm::vec3 centre = ball.Centre();
        const mw::Transform& t = cam->transform();
        const glm::vec3 right = t.right(), up = t.up();
        glm::vec2 want = glm::vec2(target.x, target.z) - glm::vec2(centre.x, centre.z);
        if (glm::length(want) < 1e-3f) return false;
        want = glm::normalize(want);
        const glm::vec2 r{right.x, right.z}, u{up.x, up.z};
        const float det = r.x * u.y - r.y * u.x;
        if (std::abs(det) < 1e-5f) return false;
        const float a = (want.x * u.y - want.y * u.x) / det, b = (r.x * want.y - r.y * want.x) / det;
        glm::vec3 aim = right * a + up * b;
        aim *= power * ball.MaxPull() / glm::length(aim);
        from_ = glm::vec2(cam->WorldToScreenPoint(centre));
        to_ = glm::vec2(cam->WorldToScreenPoint(centre - aim));
        return true;
    }

    // The opponents' ground points in a kick scene.
    static std::vector<glm::vec2> Defenders() {
        std::vector<glm::vec2> out;
        if (mw::GameObject* players = mw::GameObject::Find("Players"))
            for (NPCController* npc : players->GetComponentsInChildren<NPCController>())
                if (npc->type == NPCTYPE::opponent) out.push_back({npc->transform().position().x, npc->transform().position().z});
        return out;
    }

    static constexpr float kShotLiftPixels = 30.0f;  // below the small ball's middle

    static NPCController* NearestFreeMate(const glm::vec3& from) {
        mw::GameObject* players = mw::GameObject::Find("Players");
        if (!players) return nullptr;
        NPCController* mate = nullptr;
        float best = std::numeric_limits<float>::max();
        for (NPCController* npc : players->GetComponentsInChildren<NPCController>()) {
            if (npc->type != NPCTYPE::teammate || !npc->haloParent || !npc->haloParent->activeSelf()) continue;
            const float d = glm::distance(npc->transform().position(), from);
            if (d < best) best = d, mate = npc;
        }
        return mate;
    }

    int scene_;
    const AutoplayStyle& style_;
    AutoplayRandom& random_;
    Phase phase_ = Phase::Look;
    double opened_, released_ = 0.0, spinSince_ = 0.0;
    float tapDelay_ = 0.8f;
    glm::vec2 from_{0.0f}, to_{0.0f}, spinOffset_{0.0f};
    int step_ = 0, tries_ = 0, attempts_ = 0;
};

}  // namespace

std::unique_ptr<ScenePlayer> MakeScenePlayer(int sceneIndex, const AutoplayStyle& style, AutoplayRandom& random) {
    switch (sceneIndex) {
        case 3: return std::make_unique<DribblePlayer>(style, random);
        case 4: case 5: case 6: case 7: case 9: return std::make_unique<KickPlayer>(sceneIndex, style, random);
        default: return nullptr;
    }
}
