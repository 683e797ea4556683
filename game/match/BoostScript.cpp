/*
 * Runs the boost button from a stock of boosts read once in Awake. Each press spends one, asks
 * PositionManager for a chance and tells the match screen to show its boost slider. Once the stock
 * is gone, hasBoost blocks the button from being enabled again.
 */
#include "game/match/BoostScript.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/match/MatchData.h"
#include "game/match/MatchMenuController.h"
#include "game/match/MatchSound.h"
#include "game/match/PositionManager.h"

namespace {

// A missing manager or match record counts as a match still running.
bool MatchIsOver() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->matchData && gm->matchData->endOfMatch;
}

}  // namespace

void BoostScript::Awake() {
    GameManager* gm = GameManager::Instance();
    numberOfBoost = gm && gm->matchData ? gm->matchData->GetNumberOfBoost() : 0;
    UpdateBoostText();
    if (boostButton) boostButton->onClick.AddListener(*this, &BoostScript::GetBoost);
}

void BoostScript::UpdateBoostText() {
    if (boostText) boostText->SetText("Boost (" + std::to_string(numberOfBoost) + "X)");
}

void BoostScript::GetBoost() {
    // After the final whistle a boost would start a chance and the clock would run past 90.
    if (MatchIsOver()) {
        DeactiveBoostButton();
        return;
    }
    MatchSound::Play(MatchSound::Click);
    // With two boosts, the first press leaves the label at "Boost (1X)" and the second changes it
    // to "No Boost". That last press still gives its chance below.
    numberOfBoost -= 1;
    if (numberOfBoost <= 0) {
        hasBoost = false;
        if (boostText) boostText->SetText("No Boost");
    } else {
        UpdateBoostText();
    }
    if (PositionManager* chances = PositionManager::Instance()) chances->GivePosition();
    if (MatchMenuController* screen = MatchMenuController::Instance()) screen->BoostSlider(true);
}

void BoostScript::DeactiveBoostButton() {
    if (boostButton) boostButton->SetInteractable(false);
}

void BoostScript::ActiveBoostButton() {
    if (!hasBoost || MatchIsOver()) return;
    if (boostButton) boostButton->SetInteractable(true);
}
