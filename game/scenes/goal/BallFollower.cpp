/*
 * Copies the ball's x and z each frame and pins y to 0.
 */
#include "game/scenes/goal/BallFollower.h"

void BallFollower::Update() {
    if (!ball) return;
    const glm::vec3 p = ball->position();
    transform().SetPosition({p.x, 0.0f, p.z});
}
