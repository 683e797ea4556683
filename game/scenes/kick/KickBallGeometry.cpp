/*
 * Converts between a ball's ground origin and its centre, for aiming and for the keeper's hold.
 */
#include "game/scenes/kick/KickBallGeometry.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace KickBallGeometry {

glm::vec3 Centre(const mw::Transform& ball, float centreHeight) {
    // A height of 0.5 at y scale 2 lifts the centre 1 unit along the ball's own up.
    return ball.position() + ball.up() * (centreHeight * ball.lossyScale().y);
}

glm::vec3 PointerWorldPoint(const mw::Camera* camera, const glm::vec2& screen, const glm::vec3& centre) {
    if (!camera) return centre;
    return camera->ScreenToWorldPointAtDepthOf(screen, centre);
}

void PullTowardsHand(mw::Transform& ball, const glm::vec3& centre, const glm::vec3& hand) {
    const glm::vec3 to = hand - centre;
    const float dist = glm::length(to);
    // The first case also covers a distance of zero, so the division never sees it.
    const glm::vec3 next = dist <= kKeeperPull ? hand : centre + to * (kKeeperPull / dist);
    // Origin and centre shift by the same step, which keeps their offset.
    ball.SetPosition(ball.position() + (next - centre));
}

}  // namespace KickBallGeometry
