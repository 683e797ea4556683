#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <memory>

namespace mw {
class Animator;
class Material;
class Texture;
}  // namespace mw
class BallController;

namespace Drippling {

class PlayerController;

// One tackler: he runs at the ball, slides in when he is close, and wins the ball if it
// touches him; a tackle that has not won the ball within a second has failed, and he chases
// a little faster after it.
class OpponentPlayerController : public mw::Behaviour {
public:
    static constexpr float kTackleDistance = 2.0f;
    static constexpr float kTackleSeconds = 1.0f;
    static constexpr float kStopPlayerSeconds = 0.5f;
    static constexpr float kWinnerPush = 3.0f;

    float speed = 1.6f;
    float lastSpeed = 0.3f;
    mw::Ref<mw::GameObject> ball;
    mw::Ref<mw::Transform> ballTransform;
    mw::Ref<BallController> ballController;
    mw::Ref<mw::Animator> opponentAnimator;
    bool isNearBall = false;
    mw::Ref<PlayerController> playerController;
    bool tackleSuccess = false;
    bool tackleFailed = false;
    mw::Ref<mw::GameObject> jersey;
    std::shared_ptr<mw::Material> jerseyMaterial;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(mw::Collider& other) override;

    // Back to a fresh tackler before he returns to the pool.
    void ResetOpponent();
    // The away shirt, or the opponent's second colour when there is no shirt texture.
    void AdjustJersey(const std::shared_ptr<mw::Texture>& jerseyTexture);

private:
    mw::Task CheckTackleSuccess();
    mw::Task StopPlayer();
    void Chase(float unitsPerSecond, bool turn);
};

}  // namespace Drippling
