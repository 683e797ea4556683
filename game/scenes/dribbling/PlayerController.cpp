/*
 * Runs the footballer after the ball and kicks it when it enters his reach, steered by the stick.
 * A tackler calls OnLosedBall, which trips him and ends his chase for good; StopPlayer follows
 * half a second later to halt the fall.
 */
#include "game/scenes/dribbling/PlayerController.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Joystick.h"
#include "game/art/FootballerArt.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/match/MatchData.h"
#include "game/scenes/MoveTowardsPoint.h"
#include "game/scenes/dribbling/BallController.h"
#include "game/scenes/dribbling/DripplingLevelManager.h"
#include "game/scenes/dribbling/TimerImageController.h"

namespace Drippling {

// Pulling back or leaving the stick alone kicks straight ahead. Otherwise the direction has length
// 1, so a slight tilt kicks as hard as a full one: (0.3, 0.4) becomes (0.6, 0, 0.8), and a push of
// 1.6 makes it (0.96, 0, 1.28).
glm::vec3 PlayerController::KickDirection(float horizontal, float vertical, const glm::vec3& forward) {
    if (horizontal == 0.0f && vertical <= 0.0f) return forward;
    if (vertical < 0.0f) return forward;
    const glm::vec3 v{horizontal, 0.0f, vertical};
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : glm::vec3(0.0f);
}

void PlayerController::Awake() {
    // The scale is global; both the success and the lost ball set it back to 1.
    mw::Time::SetTimeScale(kTimeScale);
    AdjustJersey();
}

void PlayerController::Start() {
    // The level manager is built after the footballer, so in Awake it might not exist yet.
    levelManager = DripplingLevelManager::Instance();
    soundManager = SoundManager::Instance();
}

void PlayerController::Update() {
    if (losedBall) {
        if (TimerImageController* timer = _timerImageController.get()) timer->killTween();
        return;
    }
    dontLookTimer += mw::Time::deltaTime();
    if (dontLookTimer > kDontLookSeconds) {
        if (dontLook) {
            dontLook = false;
            dontLookTimer = 0.0f;
        }
    } else if (dontLook) {
        // After a touch he neither turns nor steps until the wait is over.
        return;
    }
    mw::Transform* ball = ballTransform.get();
    if (!ball) return;
    mw::Transform& self = transform();
    const glm::vec3 here = self.position();
    const glm::vec3 target{ball->position().x, here.y, ball->position().z};
    // Skipped when he stands on the ball's point, where there is no direction to face.
    if (glm::length(target - here) > 1e-4f) self.LookAt(target);
    self.SetPosition(MoveTowardsPoint(here, target, speed * mw::Time::deltaTime()));
}

void PlayerController::OnTriggerEnter(mw::Collider& other) {
    // Once the result is sent, touches no longer move the ball.
    if (levelManager && levelManager->gameState == DripplingGameState::End) return;
    SoundManager::Play(Sounds::Dribbling);
    if (!other.gameObject().GetComponent<BallController>()) return;
    dontLook = true;
    const mw::ui::Joystick* stick = joystick.get();
    const float h = stick ? stick->Horizontal() : 0.0f;
    const float v = stick ? stick->Vertical() : 0.0f;
    if (BallController* ballCtl = ballController.get())
        ballCtl->ForceTheBall(KickDirection(h, v, transform().forward()) * forcingValue);
}

void PlayerController::PlayTripAnimation() {
    const glm::vec3 f = transform().forward();
    // Pushes him along his heading; the scene freezes his height, so the fall slides over the
    // grass.
    if (mw::Rigidbody* body = rb.get())
        body->AddForce({f.x * fallingSpeed, fallingY * fallingSpeed, f.z * fallingSpeed});
    if (mw::Animator* anim = playerAnimator.get()) anim->SetTrigger("trip");
}

void PlayerController::StopPlayer() {
    if (mw::Rigidbody* body = rb.get()) body->SetVelocity({0, 0, 0});
}

void PlayerController::OnLosedBall() {
    if (mw::CapsuleCollider* capsule = capsuleCollider.get()) capsule->SetCenter({0.0f, 0.8f, 0.0f});
    PlayTripAnimation();
    // Read by Update to stop the chase and by the tacklers so that no other wins the ball again.
    losedBall = true;
}

void PlayerController::AdjustJersey() {
    mw::GameObject* jersey = jerseyObject.get();
    const MatchData* match = GameManager::Instance() ? GameManager::Instance()->matchData : nullptr;
    // Without a kit texture he keeps the plain team colours he was built with.
    if (!jersey || !match || !match->homeTeamJerseyTexture) return;
    if (auto* renderer = jersey->GetComponent<mw::MeshRenderer>())
        renderer->material().SetMainTexture(FootballerArt::JerseyTexture(*match->homeTeamJerseyTexture));
}

}  // namespace Drippling
