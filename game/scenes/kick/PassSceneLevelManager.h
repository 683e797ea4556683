#pragma once
#include "game/core/StaticInstance.h"
#include "game/scenes/kick/PassSceneStates.h"

// The state of one kick scene. Every end path tests for `end` and then sets it, so a scene
// reports exactly one result; nothing leaves `end`.
class PassSceneLevelManager : public Singleton<PassSceneLevelManager> {
public:
    PassSceneStates state = PassSceneStates::wait;

    // True once the outcome is decided, and when there is no scene state at all (then no outcome
    // can be reported, so nothing may try).
    static bool OutcomeDecided() {
        const PassSceneLevelManager* lm = Instance();
        return !lm || lm->state == PassSceneStates::end;
    }

    // Moves to `newState` unless the outcome is already decided.
    void ChangeState(PassSceneStates newState) {
        if (state == PassSceneStates::end) return;
        state = newState;
    }
};
