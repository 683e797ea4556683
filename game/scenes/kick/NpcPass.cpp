/*
 * Drives a footballer who chases the ball in Update and takes it on contact. Take does the work
 * common to every taker, then OnTaken, which subclasses may replace, decides what follows. The
 * flag in NpcManager makes the others stop chasing.
 */
#include "game/scenes/kick/NpcPass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/scenes/MoveTowardsPoint.h"
#include "game/scenes/goal/BallLookup.h"
#include "game/scenes/kick/NPCController.h"
#include "game/scenes/kick/NpcManager.h"
#include "game/scenes/kick/PassBall.h"

void NpcPass::Awake() {
    npcManager = NpcManager::Instance();
    if (npcManager) {
        ballFollowerTransform = npcManager->ballFollowerTransform;
        ballTransform = npcManager->ballTransform;
    }
}

// Needs both the ball, which gives the distance, and its ground marker, which gives the direction
// and the target.
void NpcPass::Chase() {
    if (!ballTransform || !ballFollowerTransform) return;
    const glm::vec3 me = transform().position();
    const glm::vec3 f = ballFollowerTransform->position();
    const bool someoneHasIt = npcManager && npcManager->hasTakenBall;
    auto face = [&] {
        if (glm::distance(glm::vec2(f.x, f.z), glm::vec2(me.x, me.z)) > 1e-4f) transform().LookAt({f.x, me.y, f.z});
    };
    if (glm::distance(me, ballTransform->position()) < awareDistance && !hasTakedBallMyself && !someoneHasIt) {
        face();
        if (animator) animator->SetBool("run", true);
        // The step is not scaled by time: 0.03 a frame is 1.8 units a second at 60 frames and half
        // that at 30.
        transform().SetPosition(MoveTowardsPoint(me, f, speed));
    } else {
        face();
        if (animator) animator->SetBool("run", false);
    }
    // Repeated on each frame after the take, so he stays put as a kinematic body.
    if (hasTakedBallMyself) {
        if (rb) {
            rb->SetVelocity(glm::vec3(0.0f));
            rb->SetIsKinematic(true);
        }
        if (animator) animator->SetBool("run", false);
    }
}

void NpcPass::Update() { Chase(); }

PassBall* NpcPass::Take(mw::Collider& other) {
    PassBall* ball = BallComponentOf<PassBall>(other);
    if (!ball) return nullptr;
    // Set before OnTaken runs, so the next Chase of each footballer sharing this manager already
    // sees it.
    if (npcManager) npcManager->hasTakenBall = true;
    hasTakedBallMyself = true;
    ball->StopTheBall();
    transform().SetRotation(TakenBallYaw(transform().rotation()));
    return ball;
}

void NpcPass::OnTriggerEnter(mw::Collider& other) {
    if (PassBall* ball = Take(other)) OnTaken(*ball);
}

void NpcPass::OnTaken(PassBall& /*ball*/) { mw::Log::Info("{}", type == NPCTYPE::opponent ? "FAILED" : "COMPLETED"); }
