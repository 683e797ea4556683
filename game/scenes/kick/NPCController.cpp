/*
 * Runs a footballer at the ball and settles the scene when the ball touches him. Update decides
 * whether he runs and stores that in state, and FixedUpdate does the moving. The flag in
 * NpcManager holds the other footballers back once one has the ball, while the level manager's
 * state lets only the first touch count. Awake copies the shared transforms, so NpcManager must be
 * filled in before a footballer wakes.
 */
#include "game/scenes/kick/NPCController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/scenes/MoveTowardsPoint.h"
#include "game/scenes/SceneOutcome.h"
#include "game/scenes/goal/BallLookup.h"
#include "game/scenes/kick/KickSceneArt.h"
#include "game/scenes/kick/NpcManager.h"
#include "game/scenes/kick/PassBall.h"
#include "game/scenes/kick/PassSceneLevelManager.h"
#include "game/scenes/kick/PassText.h"

// A quarter turn about the vertical has a y component of about 0.71, so the result is a yaw of
// 0.71 degrees.
glm::quat TakenBallYaw(const glm::quat& rotation) { return mw::EulerDegrees({0.0f, rotation.y, 0.0f}); }

void NPCController::Awake() {
    npcManager = NpcManager::Instance();
    if (npcManager) {
        ballFollowerTransform = npcManager->ballFollowerTransform;
        ballTransform = npcManager->ballTransform;
    }
    if (jersey) {
        if (auto* renderer = jersey->GetComponent<mw::MeshRenderer>()) {
            renderer->material();  // the shirt's own instance, so dressing one footballer dresses no other
            jerseyMaterial = renderer->sharedMaterial();
        }
    }
    mw::Log::Debug("Material Name : {}", jerseyMaterial ? jerseyMaterial->name() : std::string());
}

void NPCController::Start() {
    levelManager = PassSceneLevelManager::Instance();
    // A ball 10 units away raises the default reach from 2 to 2.8. The sum is made once, so a ball
    // that comes nearer later does not shrink it.
    if (ballTransform) awareDistance += kAwarePerUnit * glm::distance(transform().position(), ballTransform->position());
}

void NPCController::FaceBallFollower() {
    if (!ballFollowerTransform) return;
    const glm::vec3 me = transform().position();
    const glm::vec3 f = ballFollowerTransform->position();
    // With the marker straight above or below him there is no horizontal direction to look in, so
    // he keeps the facing he has.
    if (glm::distance(glm::vec2(f.x, f.z), glm::vec2(me.x, me.z)) < 1e-4f) return;
    // The target takes his own height, which keeps him upright as he turns.
    transform().LookAt({f.x, me.y, f.z});
}

void NPCController::SetRun(bool run) {
    if (animator) animator->SetBool("run", run);
}

void NPCController::Update() {
    FaceBallFollower();
    // Without a level manager the scene counts as waiting, so nobody runs.
    const PassSceneStates sceneState = levelManager ? levelManager->state : PassSceneStates::wait;
    if (sceneState == PassSceneStates::wait || sceneState == PassSceneStates::end) {
        state = STATE::wait;
        SetRun(false);
        return;
    }
    const glm::vec3 me = transform().position();
    // With no ball his own position stands in, which also keeps the slowdown test below false.
    const glm::vec3 ball = ballTransform ? ballTransform->position() : me;
    const bool someoneHasIt = npcManager && npcManager->hasTakenBall;
    // Height is tested apart from distance: with a reach of 6, a ball 4 units above him is near
    // enough and still does not start him.
    const bool runs = ballTransform && ball.y - me.y < kReachHeight && glm::distance(me, ball) < awareDistance &&
                      !hasTakedBallMyself && !someoneHasIt;
    if (runs) {
        state = STATE::go;
        SetRun(true);
    } else {
        state = STATE::wait;
        FaceBallFollower();
        SetRun(false);
    }
    // The ball has passed him once its z is greater than his. dividedSpeed keeps the cut from
    // repeating each frame: 0.03 drops to 0.024 and stays there.
    if (type == NPCTYPE::opponent && !dividedSpeed && ball.z > me.z) {
        speed *= kPassedSlowdown;
        dividedSpeed = true;
    }
    if (hasTakedBallMyself) {
        if (rb) {
            rb->SetVelocity(glm::vec3(0.0f));
            rb->SetIsKinematic(true);
        }
        SetRun(false);
    }
}

void NPCController::FixedUpdate() {
    if (state != STATE::go || !ballFollowerTransform) return;
    // He heads for the ball's ground marker and not for the ball, so a ball in the air does not
    // draw him upwards.
    transform().SetPosition(
        MoveTowardsPoint(transform().position(), ballFollowerTransform->position(), speed * mw::Time::deltaTime()));
}

void NPCController::OnTriggerEnter(mw::Collider& other) {
    // A touch can come before Start has filled levelManager, hence the second lookup.
    PassSceneLevelManager* level = levelManager ? levelManager.get() : PassSceneLevelManager::Instance();
    if (!level || level->state == PassSceneStates::end) return;
    PassBall* ball = BallComponentOf<PassBall>(other);
    if (!ball) return;
    if (npcManager) npcManager->hasTakenBall = true;
    hasTakedBallMyself = true;
    transform().SetRotation(TakenBallYaw(transform().rotation()));
    // Set before the outcome is sent, so a later touch on another footballer returns at the check
    // above.
    level->state = PassSceneStates::end;

    // These are the values for an interception; the team-mate branch replaces both.
    MessageType pool = MessageType::FailDefense;
    int result = 0;
    if (type == NPCTYPE::opponent) {
        SoundManager::Play(Sounds::Missed);
        SoundManager::Play(Sounds::Kick);
        ball->ForceTheBall();
    } else {
        SoundManager::Play(Sounds::Clap);
        ball->StopTheBall();
        if (npcManager && npcManager->passText) npcManager->passText->SetPosition(transform().position(), true);
        pool = MessageType::CompletePass;
        result = 1;
    }
    SceneOutcome::GenerateMessage(pool);
    SceneOutcome::EndTheScene(result, 1.2f);
}

void NPCController::OpenHaloEffect() {
    if (haloParent) haloParent->SetActive(true);
}

// The side and the halo are set even when there is no shirt material. The shirt itself can be
// dressed only after Awake has fetched jerseyMaterial.
void NPCController::AdjustJersey(const KitRecipe* jerseyTexture, bool teammate) {
    type = NPCTYPE::opponent;
    if (teammate) {
        OpenHaloEffect();
        type = NPCTYPE::teammate;
    }
    if (!jerseyMaterial) return;
    if (jerseyTexture) {
        jerseyMaterial->SetMainTexture(KickSceneArt::JerseyTexture(*jerseyTexture));
        return;
    }
    const GameManager* gm = GameManager::Instance();
    const MatchData* match = gm ? gm->matchData : nullptr;
    if (match && match->team2) jerseyMaterial->SetColor(match->team2->secondColor);
}
