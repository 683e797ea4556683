#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

// How the spin stage sees the scene's kicked ball: once the spin tap is over it calls
// ActiveBall() and then AfterBeingActive(); the ball's own time-out calls endSceneBcOfBallStop().
class Ball : public mw::Behaviour {
public:
    virtual void AfterBeingActive() = 0;
    virtual void ActiveBall() = 0;
    virtual void endSceneBcOfBallStop() = 0;

    // How the aim hint sees it: whether it waits to be pressed and pulled back (nothing aimed
    // and released yet), and its centre, where the hint's hand presses.
    virtual bool WaitsForAim() const { return false; }
    virtual glm::vec3 Centre() const { return transform().position(); }
};
