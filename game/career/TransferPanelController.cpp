/*
 * Runs the transfer panel: opens one line's list at a time and keeps its icon, power and the
 * budget text in step with the career. The three tab handlers share one sequence: unlock the tabs,
 * lock the pressed one, hide the lists, show one and write its icon and power. Filling the rows is
 * separate, through InitTransferButtons, and AfterTransfer joins both after a purchase. The career
 * is looked up again on each call, so changed figures are picked up without being stored here.
 */
#include "game/career/TransferPanelController.h"

#include <string>

#include "engine/system/NumberFormat.h"
#include "game/career/CareerRecords.h"
#include "game/career/TransferPlayerController.h"
#include "game/core/SoundManager.h"
#include "game/data/CareerDataScriptable.h"

namespace {
void Show(const mw::Ref<mw::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void Interactable(const mw::Ref<mw::ui::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}
void Adjust(const mw::Ref<TransferPlayerController>& line, int power) {
    if (line) line->AdjustTransferWindow(power);
}
}  // namespace

void TransferPanelController::Start() {
    // Goes through the tab handler so that the locked tab, the visible list, the icon and the
    // power agree from the start.
    OnDefButtonClicked();
    const CareerDataScriptable* career = CareerRecords::Career();
    if (budgetText && career) budgetText->SetText(mw::NumberFormat::ShortestCents(career->budget) + " M");
    if (transferText) transferText->SetText(CareerRecords::Word(&LanguageSystem::transfer));
}

void TransferPanelController::InitTransferButtons() {
    const CareerDataScriptable* career = CareerRecords::Career();
    if (!career) return;
    Adjust(defensePlayerController, career->defPower);
    Adjust(midPlayerController, career->midPower);
    Adjust(attackPlayerController, career->attackPower);
}

void TransferPanelController::OnDefButtonClicked() {
    SoundManager::Play(Sounds::Click);
    // Unlocking comes first, or it would undo the lock on this tab; likewise the lists are hidden
    // before this one is shown.
    BecomeInteractableAllButtons();
    Interactable(defButton, false);
    CloseAllTransferPanels();
    Show(defPlayersParent, true);
    const CareerDataScriptable* career = CareerRecords::Career();
    SetTransferPanel(defSprite, career ? career->defPower : 0);
}

void TransferPanelController::OnMidButtonClicked() {
    SoundManager::Play(Sounds::Click);
    BecomeInteractableAllButtons();
    Interactable(midButton, false);
    CloseAllTransferPanels();
    Show(midPlayersParent, true);
    const CareerDataScriptable* career = CareerRecords::Career();
    SetTransferPanel(bothSprite, career ? career->midPower : 0);
}

void TransferPanelController::OnAtackButtonClicked() {
    SoundManager::Play(Sounds::Click);
    BecomeInteractableAllButtons();
    Interactable(atackButton, false);
    CloseAllTransferPanels();
    Show(atackPlayersParent, true);
    const CareerDataScriptable* career = CareerRecords::Career();
    SetTransferPanel(attackSprite, career ? career->attackPower : 0);
}

void TransferPanelController::BecomeInteractableAllButtons() {
    Interactable(defButton, true);
    Interactable(midButton, true);
    Interactable(atackButton, true);
}

void TransferPanelController::CloseAllTransferPanels() {
    Show(defPlayersParent, false);
    Show(midPlayersParent, false);
    Show(atackPlayersParent, false);
}

void TransferPanelController::SetTransferPanel(std::shared_ptr<const mw::Texture> tranferType, int power) {
    if (transferTypeImage) transferTypeImage->SetSprite(tranferType);
    if (teamPowerText) teamPowerText->SetText(std::to_string(power));
}

// The offers are refilled for the three lines, not just the one bought from, since the budget they
// are checked against is shared. Reopening the tab then reads the line's power afresh.
void TransferPanelController::AfterTransfer(PlayerType playerType) {
    InitTransferButtons();
    const CareerDataScriptable* career = CareerRecords::Career();
    if (budgetText && career) budgetText->SetText(mw::NumberFormat::FixedTwo(career->budget) + " M");
    switch (playerType) {
        case PlayerType::mid: OnMidButtonClicked(); break;
        case PlayerType::attack: OnAtackButtonClicked(); break;
        default: OnDefButtonClicked(); break;
    }
    // Calling an empty std::function throws, hence the test.
    if (updateNormalMenuUI) updateNormalMenuUI();
}
