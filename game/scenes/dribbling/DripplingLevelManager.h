#pragma once
#include "engine/core/Object.h"
#include "game/core/StaticInstance.h"
#include "game/scenes/dribbling/DripplingGameState.h"

class TimerImageController;

// The dribble's clock: it draws how many seconds the player must keep the ball, drains the
// countdown image over them and reports the success when they have passed.
class DripplingLevelManager : public Singleton<DripplingLevelManager> {
public:
    float counter = 0.0f;  // scaled seconds since the scene began
    DripplingGameState gameState = DripplingGameState::Playing;
    int randomSecond = 0;  // 9, 10 or 11
    mw::Ref<TimerImageController> timerImageController;

    void Start() override;
    void Update() override;
};
