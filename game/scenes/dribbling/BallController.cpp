#include "game/scenes/dribbling/BallController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

void BallController::ForceTheBall(const glm::vec3& direction) {
    // The body is kinematic and takes its pose from the transform each physics step, so
    // moving the transform moves the body. The easing is the tween library's default.
    mw::Transform& t = transform();
    mw::Tween::Sequence()
        .Append(mw::Tween::MoveBy(t, direction, kPushSeconds))
        .Join(mw::Tween::RotateBy(t, t.right() * kRollDegrees, kPushSeconds))
        .SetTarget(gameObject());
}
