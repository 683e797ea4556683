#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <array>

namespace mw {
class Camera;
class SpriteRenderer;
}  // namespace mw

class Ball;

// While the scene waits for the aim and the ball waits to be aimed, a ring pulses round the
// ball, chevrons run from it towards the player and a hand presses the ball and pulls back
// along them: press the ball and pull back. Gone while the ball is pressed and after the
// release. It sits on the ball's object, so it follows a ball that is still being delivered.
class AimHint : public mw::Behaviour {
public:
    mw::Ref<Ball> ball;
    mw::Ref<mw::Camera> camera;  // the camera the ball is aimed under; none: no hand
    mw::Ref<mw::SpriteRenderer> ring;
    std::array<mw::Ref<mw::SpriteRenderer>, 3> chevrons;
    mw::Ref<mw::SpriteRenderer> hand;  // presses the ball and pulls back along the chevrons
    bool pressed = false;
    // For a ball in the air: the ring, the chevrons and the hand stand in the plane facing the
    // camera, a little in front of the ball so a player behind it does not hide them, and run
    // down the screen (the pull that kicks it towards the goal), `pullLength` units long.
    // Otherwise they lie on the grass round the ball and run back towards the camera.
    bool facesCamera = false;
    float pullLength = 1.05f;

    void OnPointerDown(const mw::PointerEvent&) override { pressed = true; }
    void OnPointerUp(const mw::PointerEvent&) override { pressed = false; }
    void Update() override;

private:
    void PlaceFacingCamera(const mw::Camera& cam, float pull);
};
