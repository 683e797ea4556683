#pragma once
#include "engine/core/Behaviour.h"

// An out-of-play volume beyond a line of the pitch: the ball entering it is a miss.
class PitchBoundry : public mw::Behaviour {
public:
    void OnTriggerEnter(mw::Collider& other) override;
};
