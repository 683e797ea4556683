/*
 * Places the camera after the frame's updates, copying the target's height and run exactly but
 * easing its sideways share.
 */
#include "game/scenes/dribbling/FollowCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Drippling {

void FollowCamera::Start() {
    // Starts at the settled value, so the first frames don't drift.
    if (const mw::Transform* t = target.get()) side_ = t->position().x * sideFollow;
    Place(side_);
}

void FollowCamera::LateUpdate() {
    const mw::Transform* t = target.get();
    if (!t) return;
    const float wanted = t->position().x * sideFollow;
    // At 0.02 seconds k is 0.08; the cap stops a long frame from overshooting.
    const float k = std::min(1.0f, sideSmoothing * mw::Time::deltaTime());
    side_ += (wanted - side_) * k;
    Place(side_);
}

void FollowCamera::Place(float sideways) {
    const mw::Transform* t = target.get();
    if (!t) return;
    const glm::vec3 p = t->position();
    mw::Transform& self = transform();
    self.SetPosition({sideways + offset.x, p.y + offset.y, p.z + offset.z});
    self.LookAt({sideways, 0.0f, p.z + lookAhead});  // square on, so the stripes stay level
}

}  // namespace Drippling
