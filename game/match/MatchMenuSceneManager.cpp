/*
 * Starts the match scene by switching from the menu sound to the crowd, setting the game state,
 * and resetting the chance manager before the screen is filled in.
 */
#include "game/match/MatchMenuSceneManager.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/match/MatchMenuController.h"
#include "game/match/MatchSound.h"
#include "game/match/PositionManager.h"

void MatchMenuSceneManager::Start() {
    MatchSound::Stop(MatchSound::Menu);
    MatchSound::Play(MatchSound::Fan);
    if (GameManager* gm = GameManager::Instance()) gm->gameState = GameStates::MatchMenu;
    PositionManager* chances = PositionManager::Instance();
    MatchMenuController* screen = MatchMenuController::Instance();
    if (chances) chances->ResetPositionManager();
    if (screen) screen->InitializeMatchMenuComponents();
    // Either object may be absent: the other is still prepared, and one warning covers both cases.
    if (!chances || !screen) mw::Log::Warn("Match Menu Controller Is Null");
}
