#include "game/career/TacticButtonController.h"

#include "engine/core/Log.h"
#include "game/career/CareerRecords.h"
#include "game/career/TacticParentController.h"
#include "game/core/SoundManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/JsonData.h"

void TacticButtonController::SelectTactic() {
    SoundManager::Play(Sounds::Click);
    AdjustUI();
    CareerDataScriptable* career = CareerRecords::Career();
    if (!career || whichTacticGroup < 0 || static_cast<size_t>(whichTacticGroup) >= career->tacticNumbers.size()) {
        mw::Log::Warn("tactic group {} is not in the career", whichTacticGroup);
        return;
    }
    career->tacticNumbers[static_cast<size_t>(whichTacticGroup)] = tacticNumber;
    if (JsonData* json = JsonData::Instance())
        json->SaveTactic();
    else
        mw::Log::Warn("json is null");
}

void TacticButtonController::AdjustUI() {
    if (tacticPrentController) tacticPrentController->DisableAllTactic();
    if (tickImage) tickImage->SetActive(true);
}

void TacticButtonController::DeactiveTactic() {
    if (tickImage) tickImage->SetActive(false);
}
