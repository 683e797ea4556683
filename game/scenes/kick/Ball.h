#pragma once
#include "engine/core/Behaviour.h"

// How the spin stage sees the scene's kicked ball: once the spin tap is over it calls
// ActiveBall() and then AfterBeingActive(); the ball's own time-out calls endSceneBcOfBallStop().
class Ball : public mw::Behaviour {
public:
    virtual void AfterBeingActive() = 0;
    virtual void ActiveBall() = 0;
    virtual void endSceneBcOfBallStop() = 0;
};
