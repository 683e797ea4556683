/*
 * Switches scenes, carries a finished scene's result back and applies the chosen language. The
 * scene operations hand their waiting and loading to tasks. A match scene hides the match screen
 * once it has loaded; EndTheScene reports at once, then after its wait the result goes to a
 * running practice or, without one, to the match screen and PositionManager.
 */
#include "game/core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/match/MatchMenuController.h"
#include "game/match/PositionManager.h"
#include "game/scenes/SkillScenePractice.h"

void GameManager::OpenScene(int buildIndex) { StartTask(Co_OpenScene(buildIndex)); }

void GameManager::OpenMatchScene(int buildIndex) { StartTask(Co_OpenMatchScene(buildIndex)); }

void GameManager::EndTheScene(int result, float waitTime) {
    onSceneEnded.Invoke(result, waitTime);
    StartTask(waitforanims(waitTime, result));
}

void GameManager::ChanceLanguage(LanguagesEnum language) {
    if (!languagesData) {
        mw::Log::Error("GameManager has no language table; language {} not applied", static_cast<int>(language));
        return;
    }
    currentLanguage = &languagesData->languages[static_cast<size_t>(language)];
    // Raised after the pointer has moved, because listeners that look up words must find the new
    // language.
    onLanguageChanged.Invoke();
}

mw::Task GameManager::Co_OpenScene(int buildIndex) {
    co_await mw::SceneManager::LoadSceneAsync(buildIndex);
}

mw::Task GameManager::Co_OpenMatchScene(int buildIndex) {
    co_await mw::WaitForSeconds{kSkillSceneDelay};
    auto load = mw::SceneManager::LoadSceneAsync(buildIndex);
    co_await load;
    if (load->failed()) co_return;  // logged by the scene manager; the match screen stays up
    // Loading the match menu itself must neither hide its screen nor set the state to Playing.
    if (buildIndex == static_cast<int>(SceneNameEnum::MatchMenu)) co_return;
    if (MatchMenuController* menu = MatchMenuController::Instance()) {
        menu->CloseMatchaMenuUI();
    } else {
        mw::Log::Warn("No match screen controller to hide after loading scene {}", buildIndex);
    }
    gameState = GameStates::Playing;
}

mw::Task GameManager::waitforanims(float waitTime, int result) {
    // Always pauses at least once, so nothing changes inside the EndTheScene call itself.
    co_await mw::WaitForSeconds{waitTime};
    // A practice takes the result for itself; the match screen and the chance manager are then
    // left alone.
    if (SkillScenePractice* practice = SkillScenePractice::Instance()) {
        gameState = GameStates::MatchMenu;
        practice->OnSceneResult(result);
        co_return;
    }
    if (MatchMenuController* menu = MatchMenuController::Instance()) {
        menu->OpenMatchaMenuUI();
    } else {
        mw::Log::Warn("No match screen controller to show after a scene ended");
    }
    gameState = GameStates::MatchMenu;
    // The result is delivered last, after the match screen has been asked to open and the state
    // set to MatchMenu.
    if (PositionManager* chances = PositionManager::Instance()) {
        chances->GetSceneResult(result);
    } else {
        mw::Log::Warn("No chance manager to receive scene result {}", result);
    }
}
