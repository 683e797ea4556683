#pragma once

// Where a kick scene is: aiming, the spin stage, the ball in flight, or the outcome decided.
enum class PassSceneStates : int {
    wait = 0,
    spinStage = 1,
    afterTouch = 2,
    end = 3,
};
