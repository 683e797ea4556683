#include "game/career/TacticButtonController.h"

#include "engine/core/Log.h"
#include "game/career/CareerRecords.h"
#include "game/career/TacticParentController.h"
#include "game/core/SoundManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/JsonData.h"
#include "game/menus/SaveNotice.h"

void TacticButtonController::SelectTactic() {
    SoundManager::Play(Sounds::Click);
    AdjustUI();
    CareerDataScriptable* career = CareerRecords::Career();
    if (!career || whichTacticGroup < 0 || static_cast<size_t>(whichTacticGroup) >= career->tacticNumbers.size()) {
        mw::Log::Warn("tactic group {} is not in the career", whichTacticGroup);
        return;
    }
    career->tacticNumbers[static_cast<size_t>(whichTacticGroup)] = tacticNumber;
    JsonData* json = JsonData::Instance();
    if (!json) mw::Log::Warn("json is null");
    // The choice stands in the career record either way; the next save writes it. The file is
    // written in the background; a failure is told a frame or so later.
    const auto told = [](bool saved) {
        if (!saved) SaveNotice::ShowSaveFailed();
    };
    if (!json || !json->SaveTactic(told)) told(false);
}

void TacticButtonController::AdjustUI() {
    if (tacticPrentController) tacticPrentController->DisableAllTactic();
    if (tickImage) tickImage->SetActive(true);
}

void TacticButtonController::DeactiveTactic() {
    if (tickImage) tickImage->SetActive(false);
}
