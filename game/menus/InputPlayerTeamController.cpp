/*
 * Keeps the career's player name in step with the name field, passing the text through
 * PlayerName::Clean on the way.
 */
#include "game/menus/InputPlayerTeamController.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/PlayerName.h"

std::string InputPlayerTeamController::CleanPlayerName(std::string_view text) { return PlayerName::Clean(text); }

void InputPlayerTeamController::Start() {
    if (playerNameInput) playerNameInput->SetCharacterLimit(kMaxNameLength);
    // Run at once so that the record takes the field's initial text, replacing any name it held.
    SetPlayerName();
}

void InputPlayerTeamController::SetPlayerName() {
    GameManager* gm = GameManager::Instance();
    CareerDataScriptable* career = gm ? gm->careerData : nullptr;
    if (!career) {
        mw::Log::Debug("Name field: no career record to write the name into");
        return;
    }
    if (!playerNameInput) {
        // With no field to read, the name is emptied rather than left from before.
        career->playerName.clear();
        return;
    }
    std::string name = CleanPlayerName(playerNameInput->text());
    // The field shows exactly what will be saved.
    if (name != playerNameInput->text()) playerNameInput->SetTextWithoutNotify(name);
    // Moved only after the comparison above, the last use of the cleaned text.
    career->playerName = std::move(name);
}
