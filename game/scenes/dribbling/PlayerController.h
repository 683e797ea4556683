#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace mw {
class Animator;
class CapsuleCollider;
class Rigidbody;
namespace ui {
class Joystick;
}
}  // namespace mw
class BallController;
class DripplingLevelManager;
class PlayerSettings;
class SoundManager;
class TimerImageController;

namespace Drippling {

// The user's footballer: he runs after the ball, and each time the ball comes into his reach
// he pushes it on, along his facing or the way the stick points; a tackler's win fells him.
class PlayerController : public mw::Behaviour {
public:
    static constexpr float kTimeScale = 1.3f;  // the whole dribble runs this much faster
    static constexpr float kDontLookSeconds = 0.1f;

    float speed = 0.1f;  // how fast he closes on the ball, units a second
    mw::Ref<mw::Animator> playerAnimator;
    mw::Ref<BallController> ballController;
    mw::Ref<mw::Transform> ballTransform;
    PlayerSettings* playerSettings = nullptr;  // the dribbling speed the Mover reads
    mw::Ref<mw::ui::Joystick> joystick;
    mw::Ref<mw::Rigidbody> rb;
    bool dontLook = false;
    float dontLookTimer = 0.0f;
    bool losedBall = false;
    float forcingValue = 2.7f;  // length of each push
    mw::Ref<mw::CapsuleCollider> capsuleCollider;
    float fallingSpeed = 5.0f;
    float fallingY = 0.0f;
    mw::Ref<mw::GameObject> jerseyObject;
    DripplingLevelManager* levelManager = nullptr;
    SoundManager* soundManager = nullptr;
    mw::Ref<TimerImageController> _timerImageController;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(mw::Collider& other) override;

    void PlayTripAnimation();
    void StopPlayer();
    void OnLosedBall();
    void AdjustJersey();

    // The way a touch sends the ball for a stick at (horizontal, vertical): held back or let go,
    // along `forward`; otherwise where the stick points, flat on the ground.
    static glm::vec3 KickDirection(float horizontal, float vertical, const glm::vec3& forward);
};

}  // namespace Drippling
