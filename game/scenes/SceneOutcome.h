#pragma once
#include "game/core/LanguageSystem.h"

// What every skill scene does when its outcome is decided: the feed line for the outcome is
// drawn from the current language's pool and left with the chance manager, which posts it when
// the result arrives; the result goes back to the match through the game manager.
namespace SceneOutcome {

// Draws the outcome's message. Without a match (practice, tests) the line is only logged.
void GenerateMessage(MessageType messageType);
// GameManager::EndTheScene(result, waitTime), logged when there is no game manager.
void EndTheScene(int result, float waitTime);

}  // namespace SceneOutcome
