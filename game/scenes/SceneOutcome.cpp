/*
 * Passes a skill scene's outcome on to the managers, which are looked up at each call, so a scene
 * can also run without them and then only writes to the log.
 */
#include "game/scenes/SceneOutcome.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/match/PositionManager.h"

namespace SceneOutcome {

void GenerateMessage(MessageType messageType) {
    GameManager* gm = GameManager::Instance();
    // Without a game manager or a current language the line is empty, and it is still handed on.
    const std::string_view line = gm && gm->currentLanguage ? std::string_view(gm->currentLanguage->GenerateMessage(messageType))
                                                             : std::string_view();
    if (PositionManager* chances = PositionManager::Instance()) {
        chances->SetCurrentMessage(line);
    } else {
        mw::Log::Info("Scene outcome: {}", line);
    }
}

void EndTheScene(int result, float waitTime) {
    if (GameManager* gm = GameManager::Instance()) {
        gm->EndTheScene(result, waitTime);
    } else {
        mw::Log::Error("No game manager to report scene result {}", result);
    }
}

}  // namespace SceneOutcome
