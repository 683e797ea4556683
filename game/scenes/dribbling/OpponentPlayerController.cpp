/*
 * Runs one tackler from his first step to his return to the pool. Update chases the ball and
 * starts the slide, a timed task marks a missed tackle, and the trigger decides a won one. Winning
 * trips the footballer, stops new tacklers and reports the failure, unless the level has already
 * ended. ResetOpponent must clear all of this before he is used again.
 */
#include "game/scenes/dribbling/OpponentPlayerController.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/scenes/SceneOutcome.h"
#include "game/scenes/dribbling/BallController.h"
#include "game/scenes/dribbling/DripplingLevelManager.h"
#include "game/scenes/dribbling/OpponentPlayerCreator.h"
#include "game/scenes/dribbling/PlayerController.h"

namespace Drippling {

void OpponentPlayerController::Awake() {
    if (mw::GameObject* shirt = jersey.get())
        if (auto* renderer = shirt->GetComponent<mw::MeshRenderer>()) {
            renderer->material();  // the shirt's own material, so each tackler can be dressed alone
            // Must follow the material() call, so that what is kept is his own copy and not the
            // one other shirts use.
            jerseyMaterial = renderer->sharedMaterial();
        }
    // Tacklers are made by the pool, so they find player and ball by the tags set when the scene
    // was built.
    if (mw::GameObject* player = mw::GameObject::FindWithTag("player"))
        playerController = player->GetComponent<PlayerController>();
    if (mw::GameObject* found = mw::GameObject::FindWithTag("ball")) {
        ball = found;
        ballTransform = &found->transform();
        ballController = found->GetComponent<BallController>();
    }
}

void OpponentPlayerController::Chase(float unitsPerSecond, bool turn) {
    mw::Transform* target = ballTransform.get();
    if (!target) return;
    mw::Transform& self = transform();
    const glm::vec3 here = self.position();
    // He runs on the ground: the ball's point on the pitch, at his own height.
    const glm::vec3 to{target->position().x, here.y, target->position().z};
    const glm::vec3 d = to - here;
    const float len = glm::length(d);
    if (turn && len > 1e-4f) self.LookAt(to);
    const float step = unitsPerSecond * mw::Time::deltaTime();
    // Landing on the target when it is within one step avoids overshooting, and also avoids
    // dividing by a zero length.
    self.SetPosition(len <= step ? to : here + d / len * step);
}

void OpponentPlayerController::Update() {
    mw::Transform* target = ballTransform.get();
    if (!target) return;
    // Once isNearBall is set it stays set until the reset, so the slide and its timer start once
    // per outing.
    if (glm::distance(transform().position(), target->position()) < kTackleDistance && !tackleSuccess) {
        if (!isNearBall) {
            if (mw::Animator* anim = opponentAnimator.get()) anim->SetTrigger("tackle");
            StartTask(CheckTackleSuccess());
        }
        isNearBall = true;
    }
    // While sliding he keeps his heading. The chases below come on top of this one: a winner moves
    // at 1.6 + 1.6 = 3.2 units a second, one who missed at 1.6 + 0.3 = 1.9, and both turn to the
    // ball again.
    Chase(speed, !isNearBall);
    if (tackleSuccess) {
        Chase(speed, true);
    } else if (tackleFailed) {
        Chase(lastSpeed, true);
    }
}

mw::Task OpponentPlayerController::CheckTackleSuccess() {
    co_await mw::WaitForSeconds{kTackleSeconds};
    if (!tackleSuccess) tackleFailed = true;
}

mw::Task OpponentPlayerController::StopPlayer() {
    co_await mw::WaitForSeconds{kStopPlayerSeconds};
    if (PlayerController* player = playerController.get()) player->StopPlayer();
}

void OpponentPlayerController::OnTriggerEnter(mw::Collider& other) {
    if (!other.gameObject().GetComponent<BallController>()) return;
    PlayerController* player = playerController.get();
    BallController* ballCtl = ballController.get();
    // losedBall lets only one tackler win. A missed tackle is not ruled out: touching the ball
    // later still counts.
    if (!tackleSuccess && player && !player->losedBall) {
        if (OpponentPlayerCreator* creator = OpponentPlayerCreator::Instance()) creator->isFinish = true;
        tackleSuccess = true;
        StartTask(StopPlayer());
        player->OnLosedBall();
        if (ballCtl) ballCtl->ForceTheBall(transform().forward() * kWinnerPush);
        mw::Time::SetTimeScale(1.0f);
        DripplingLevelManager* level = DripplingLevelManager::Instance();
        // If the countdown has already reported success, no second result is sent.
        if (level && level->gameState != DripplingGameState::End) {
            SoundManager::Play(Sounds::FallDown);
            SoundManager::Play(Sounds::Missed);
            SceneOutcome::GenerateMessage(MessageType::FailDrippling);
            level->gameState = DripplingGameState::End;
            SceneOutcome::EndTheScene(0, 1.5f);
        }
    } else if (tackleSuccess) {
        // When the winner touches the ball again, it is pushed back down the pitch.
        if (ballCtl) ballCtl->ForceTheBall({0.0f, 0.0f, -kWinnerPush});
    }
}

void OpponentPlayerController::ResetOpponent() {
    // Otherwise a waiting CheckTackleSuccess could mark his next outing as failed.
    StopAllTasks();
    isNearBall = false;
    tackleSuccess = false;
    tackleFailed = false;
    if (mw::Animator* anim = opponentAnimator.get()) {
        anim->ResetTrigger("tackle");
    }
}

void OpponentPlayerController::AdjustJersey(const std::shared_ptr<mw::Texture>& jerseyTexture) {
    if (!jerseyMaterial) return;
    if (jerseyTexture) {
        jerseyMaterial->SetMainTexture(jerseyTexture);
        return;
    }
    // Without match data the shirt keeps the colours it was made with.
    const MatchData* match = GameManager::Instance() ? GameManager::Instance()->matchData : nullptr;
    if (match && match->team2) jerseyMaterial->SetColor("_Color", match->team2->secondColor);
}

}  // namespace Drippling
