/*
 * Reports a miss when the ball enters, unless the shared state is already end. The state is set
 * first, so a ball crossing two such volumes is reported once.
 */
#include "game/scenes/goal/PitchBoundry.h"

#include "game/core/SoundManager.h"
#include "game/scenes/SceneOutcome.h"
#include "game/scenes/goal/BallLookup.h"
#include "game/scenes/kick/PassSceneLevelManager.h"

void PitchBoundry::OnTriggerEnter(mw::Collider& other) {
    if (!BallOf(other)) return;
    PassSceneLevelManager* level = PassSceneLevelManager::Instance();
    if (!level || level->state == PassSceneStates::end) return;
    level->state = PassSceneStates::end;
    SoundManager::Play(Sounds::Missed);
    SceneOutcome::GenerateMessage(MessageType::FailCamera);
    SceneOutcome::EndTheScene(0, 1.0f);
}
