#pragma once
#include <glm/glm.hpp>

namespace mw {
class Camera;
class Transform;
}  // namespace mw

// Where a kicked ball is and where the finger is on it, shared by every ball the player aims
// by a slingshot drag (the pass ball, the finishing scenes' balls, the throw-in ball). A ball
// object's origin is where it touches the ground; its centre is `centreHeight` above it
// (unscaled), and the aim, the aim line and the keeper's hold are all measured from the centre.
namespace KickBallGeometry {

// How far the keeper's hands carry a caught ball each frame.
constexpr float kKeeperPull = 0.7f;

// The ball's centre in the world.
glm::vec3 Centre(const mw::Transform& ball, float centreHeight);

// The pointer's world point at the depth that `centre` has on `camera`'s screen; the centre
// itself without a camera.
glm::vec3 PointerWorldPoint(const mw::Camera* camera, const glm::vec2& screen, const glm::vec3& centre);

// Moves the ball so that its centre (at `centre` now) goes straight towards `hand` by at most
// kKeeperPull, arriving exactly when it is that close.
void PullTowardsHand(mw::Transform& ball, const glm::vec3& centre, const glm::vec3& hand);

}  // namespace KickBallGeometry
