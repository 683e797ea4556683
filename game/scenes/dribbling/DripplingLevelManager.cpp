/*
 * Counts scaled time against a randomly drawn limit and sends the success once it is passed. The
 * state it shares with the tacklers decides which end comes first.
 */
#include "game/scenes/dribbling/DripplingLevelManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/SoundManager.h"
#include "game/scenes/SceneOutcome.h"
#include "game/scenes/dribbling/TimerImageController.h"

void DripplingLevelManager::Start() {
    randomSecond = mw::Random::Range(9, 12);
    if (TimerImageController* timer = timerImageController.get()) timer->getTime(static_cast<float>(randomSecond));
}

void DripplingLevelManager::Update() {
    if (gameState == DripplingGameState::End) return;
    counter += mw::Time::deltaTime();
    if (counter > static_cast<float>(randomSecond)) {
        SoundManager::Play(Sounds::Clap);
        // The footballer's Awake changed this global scale, so it is restored before leaving.
        mw::Time::SetTimeScale(1.0f);
        SceneOutcome::GenerateMessage(MessageType::CompleteDrippling);
        SceneOutcome::EndTheScene(1, 0.0f);
        gameState = DripplingGameState::End;
    }
}
