#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace Drippling {

// Keeps the camera behind and above the footballer, looking up the pitch, so the grass runs
// towards the player as he runs. Sideways it follows only part of the way, so the pitch
// edges stay in view and a sidestep reads as one.
class FollowCamera : public mw::Behaviour {
public:
    mw::Ref<mw::Transform> target;
    glm::vec3 offset{0.0f, 10.0f, -3.5f};
    float lookAhead = 2.5f;     // looks at the ground this far in front of the target
    float sideFollow = 0.6f;    // share of the target's sideways position the camera takes
    float sideSmoothing = 4.0f;  // how quickly the sideways follow catches up, per second

    void Start() override;
    void LateUpdate() override;

private:
    void Place(float sideways);
    float side_ = 0.0f;
};

}  // namespace Drippling
