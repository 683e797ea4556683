/*
 * Steers the keeper from the ball's ground marker when the ball is far and from its predicted
 * path, read through IBall, when it is near. Awake caches the ball, its interface, his plane and
 * his height, and Start and Update rely on them. Update then chooses by distance between watching,
 * sliding and saving. A catch sets cathed, after which Update returns at once.
 */
#include "game/scenes/goal/GoalKeeperController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/SoundManager.h"
#include "game/scenes/MoveTowardsPoint.h"
#include "game/scenes/SceneOutcome.h"
#include "game/scenes/goal/BallLookup.h"
#include "game/scenes/kick/IBall.h"
#include "game/scenes/kick/NpcManager.h"
#include "game/scenes/kick/PassSceneLevelManager.h"

void GoalKeeperController::Awake() {
    if (NpcManager* npc = NpcManager::Instance()) ballFollowerTransform = npc->ballFollowerTransform;
    const glm::vec3 p = transform().position();
    transformZ = p.z;
    transormY = p.y;
    if (ball) {
        ballTransform = &ball->transform();
        ballController = ball->GetComponent<IBall>();
    }
    // Handed over ahead of any catch, because CatchTheBall takes no hand point of its own.
    if (ballController) ballController->SetKeeperHandPos(handPos.get());
    const float followerX = ballFollowerTransform ? ballFollowerTransform->position().x : p.x;
    // Later only x changes, so y and z keep the slide on the line he started on.
    movementDirection = {followerX, p.y, p.z};
}

void GoalKeeperController::Start() { AdjustPosition(); }

void GoalKeeperController::AdjustPosition() {
    if (!ballTransform) return;
    glm::vec3 p = transform().position();
    // A ball at x = 10 puts him at x = 1.65; his height and depth stay.
    p.x = 0.165f * ballTransform->position().x;
    transform().SetPosition(p);
}

void GoalKeeperController::DeactiveRootMotion() {
    if (keeperAnimator) keeperAnimator->applyRootMotion = false;
}

void GoalKeeperController::Update() {
    if (cathed || !ballTransform) return;
    IBall* ballNow = Ball();
    const glm::vec3 ballPos = ballTransform->position();
    const glm::vec3 me = transform().position();
    distanceBtwBall = glm::distance(me, ballPos);
    const bool inFront = transformZ > ballPos.z;
    if (distanceBtwBall < kTrackDistance && inFront) {
        if (ballNow) rayVector = ballNow->GetRayPoint(keeperAnimationDistance);
        movementDirection.x = rayVector.x;
        // At speed 5 a frame of 0.02 s moves him at most 0.1 units.
        if (!dontMove) transform().SetPosition(MoveTowardsPoint(me, movementDirection, keeperSpeed * mw::Time::deltaTime()));
        if (distanceBtwBall >= keeperAnimationDistance) return;

        if (ballNow) rayVector = ballNow->GetRayPoint(keeperAnimationDistance);
        rayVectorX = rayVector.x;
        // With him at x = 0, a predicted x of 1.2 gives -1.2 and a dive, while 0.5 gives -0.5 and
        // a save in front.
        const float off = transform().position().x - rayVectorX;
        if (off < -kDiveThreshold) {
            transform().SetRotation(mw::EulerDegrees({0.0f, -180.0f, 0.0f}));
            if (keeperAnimator) keeperAnimator->SetTrigger("sag");
            return;
        }
        if (off > kDiveThreshold) {
            transform().SetRotation(mw::EulerDegrees({0.0f, -180.0f, 0.0f}));
            if (keeperAnimator) keeperAnimator->SetTrigger("sol");
            return;
        }
        // Holds his place from the next frame on; the dives above return before this, so they
        // leave the slide running.
        dontMove = true;
        if (ballPos.x > transform().position().x && keeperAnimator) keeperAnimator->SetBool("sagorta", true);
        // With his reference height at 0, a ball at 2.0 is a low save and one at exactly 2.6 a
        // high one.
        if (ballPos.y - transormY < kHighSave) {
            if (keeperAnimator) keeperAnimator->SetTrigger("orta");
        } else {
            mw::Log::Info("Orta Ust");
            if (keeperAnimator) keeperAnimator->SetTrigger("ortaust");
        }
        return;
    }
    if (distanceBtwBall > kTrackDistance && inFront && ballFollowerTransform) {
        const glm::vec3 f = ballFollowerTransform->position();
        // Looking at his own height keeps him upright.
        transform().LookAt({f.x, me.y, f.z});
    }
}

void GoalKeeperController::OnTriggerEnter(mw::Collider& other) {
    IBall* caught = BallOf(other);
    // His hands are two volumes (standing and diving); the ball already held is not caught again.
    if (!caught || cathed) return;
    if (keeperAnimator) keeperAnimator->SetBool("tuttu", true);
    caught->CatchTheBall();
    // Set before the state check, so a ball caught after the outcome is decided is still held but
    // reports nothing.
    cathed = true;
    PassSceneLevelManager* level = PassSceneLevelManager::Instance();
    if (!level || level->state == PassSceneStates::end) return;
    SoundManager::Play(Sounds::Missed);
    SceneOutcome::GenerateMessage(MessageType::FailKeeper);
    level->state = PassSceneStates::end;
    SceneOutcome::EndTheScene(0, 1.3f);
}
