/*
 * Replaces only the step after the take: an opponent just logs, a team-mate gives the ball back
 * and leaves.
 */
#include "game/scenes/kick/NpcShoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/scenes/kick/PassBall.h"

void NpcShoot::OnTaken(PassBall& ball) {
    if (type == NPCTYPE::opponent) {
        mw::Log::Info("FAILED");
        return;
    }
    Invoke([this] { mw::Destroy(gameObject()); }, kLeaveDelay);
    ball.Restart();
}
