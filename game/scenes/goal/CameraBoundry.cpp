/*
 * Checks the view each frame while the shared scene state is neither wait nor end, and turns the
 * first frame with the ball outside it into a failed outcome. Setting the state to end keeps later
 * frames from reporting the miss again.
 */
#include "game/scenes/goal/CameraBoundry.h"

#include "game/core/SoundManager.h"
#include "game/scenes/SceneOutcome.h"
#include "game/scenes/kick/PassSceneLevelManager.h"

void CameraBoundry::Start() { levelManager = PassSceneLevelManager::Instance(); }

void CameraBoundry::Update() {
    if (!levelManager) return;
    const PassSceneStates state = levelManager->state;
    if (state == PassSceneStates::wait || state == PassSceneStates::end) return;
    if (IsTargetVisible()) return;
    SoundManager::Play(Sounds::Missed);
    SceneOutcome::GenerateMessage(MessageType::FailCamera);
    levelManager->state = PassSceneStates::end;
    SceneOutcome::EndTheScene(0, 1.0f);
}

bool CameraBoundry::IsTargetVisible() const {
    // Without a camera or ball nothing can be judged, so no miss is reported.
    if (!cam || !ball) return true;
    const glm::vec3 p = ball->position();
    for (const mw::Plane& plane : cam->CalculateFrustumPlanes()) {
        if (plane.GetDistanceToPoint(p) < 0.0f) return false;
    }
    return true;
}
