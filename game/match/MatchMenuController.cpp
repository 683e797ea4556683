#include "game/match/MatchMenuController.h"

void MatchMenuController::OpenMatchaMenuUI() {
    if (MatchMenuUi) MatchMenuUi->SetActive(true);
}

void MatchMenuController::CloseMatchaMenuUI() {
    if (MatchMenuUi) MatchMenuUi->SetActive(false);
}
