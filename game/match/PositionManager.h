#pragma once
#include "game/core/StaticInstance.h"

// Runs the match: the clock, both sides' chance checks and the career team's chances.
class PositionManager : public PersistentSingleton<PositionManager> {
public:
    // Books the outcome of a skill scene: 1 is a success, any other value a failure.
    void GetSceneResult(int result);
};
