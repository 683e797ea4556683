/*
 * Turns the ball's entry into the goal trigger into a successful outcome, with sounds, confetti
 * and caption along the way. Solid contacts take a separate path that only stops the ball and
 * leaves the scene state alone.
 */
#include "game/scenes/goal/GoalDetectScript.h"

#include "engine/physics/Collision.h"
#include "game/core/SoundManager.h"
#include "game/scenes/SceneOutcome.h"
#include "game/scenes/goal/BallLookup.h"
#include "game/scenes/goal/GoalText.h"
#include "game/scenes/goal/ParticleController.h"
#include "game/scenes/kick/PassSceneLevelManager.h"

namespace {
void PlayOn(SoundManager* manager, Sounds sound) {
    if (manager) {
        manager->PlaySound(static_cast<int>(sound));
    } else {
        SoundManager::Play(sound);  // logs the missing manager
    }
}
}  // namespace

void GoalDetectScript::Start() { soundManager = SoundManager::Instance(); }

void GoalDetectScript::OnTriggerEnter(mw::Collider& other) {
    if (!BallOf(other)) return;
    PassSceneLevelManager* level = PassSceneLevelManager::Instance();
    if (!level || level->state == PassSceneStates::end) return;
    // Claimed before the effects, so a second entry, or a catch or miss that comes later, finds
    // the end state and returns.
    level->state = PassSceneStates::end;
    PlayOn(soundManager.get(), Sounds::Net);
    PlayOn(soundManager.get(), Sounds::Cheer);
    if (particleController) particleController->PlayParticle();
    // The caption and the confetti are optional; the outcome is reported without them.
    if (goalText) goalText->EnableGoalText();
    SceneOutcome::GenerateMessage(MessageType::CompleteShoot);
    SceneOutcome::EndTheScene(1, 1.5f);
}

void GoalDetectScript::OnCollisionEnter(const mw::Collision& collision) {
    if (!collision.collider) return;
    if (IBall* ball = BallOf(*collision.collider)) ball->StopTheBall();
}
