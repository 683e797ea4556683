#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace mw {
class Rigidbody;
}

// The dribbled ball. It is moved by short pushes, each a move by a given offset while the
// ball rolls forward over its own right axis; pushes that overlap add up.
class BallController : public mw::Behaviour {
public:
    static constexpr float kPushSeconds = 0.8f;
    static constexpr float kRollDegrees = 350.0f;

    mw::Ref<mw::Rigidbody> rb;

    void ForceTheBall(const glm::vec3& direction);
};
