#pragma once
#include "engine/core/Behaviour.h"

// Starts a match when the match scene opens: crowd noise, the clock allowed to run, the
// chance manager and the match screen reset.
class MatchMenuSceneManager : public mw::Behaviour {
public:
    void Start() override;
};
