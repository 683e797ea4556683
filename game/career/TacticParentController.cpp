/*
 * Ticks the option that matches the group's stored number at the start, and clears both ticks when
 * an option asks for it before ticking itself.
 */
#include "game/career/TacticParentController.h"

#include "game/career/CareerRecords.h"
#include "game/career/TacticButtonController.h"
#include "game/data/CareerDataScriptable.h"

void TacticParentController::Start() {
    DisableAllTactic();
    const CareerDataScriptable* career = CareerRecords::Career();
    // Stays 0 without a career or with a group out of range, which ticks the first option.
    int stored = 0;
    if (career && whichTacticGroup >= 0 && static_cast<size_t>(whichTacticGroup) < career->tacticNumbers.size())
        stored = career->tacticNumbers[static_cast<size_t>(whichTacticGroup)];
    TacticButtonController* chosen = stored != 0 ? secondTacticButton.get() : firstTacticButton.get();
    if (chosen) chosen->AdjustUI();
}

void TacticParentController::DisableAllTactic() {
    if (firstTacticButton) firstTacticButton->DeactiveTactic();
    if (secondTacticButton) secondTacticButton->DeactiveTactic();
}
