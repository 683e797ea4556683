/*
 * Switches the hub between its panels and button rows, and keeps the player from leaving the
 * career with unsaved changes unasked. The main panels replace one another through CloseAllPanels,
 * while the preview, the results and the summary swap the main row for a row of their own and come
 * back through OpenNormalMenu. Both ways out, the exit button and quitting the application, first
 * try to save and ask the player only if that fails.
 */
#include "game/menus/MainMenuUiController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/core/SoundManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/JsonData.h"
#include "game/match/PreviewMatchMenuController.h"
#include "game/menus/ConfirmDialog.h"
#include "game/menus/MainButtonsController.h"
#include "game/menus/MenuLook.h"
#include "game/menus/SaveNotice.h"

namespace {

void Show(const mw::Ref<mw::GameObject>& object, bool shown) {
    // A part that is not set is skipped, so callers need not test for it.
    if (object) object->SetActive(shown);
}

void Click() { SoundManager::Play(Sounds::Click); }

// Whether the career holds a change its file has not got, after trying once more to write it.
bool SavePending() {
    JsonData* json = JsonData::Instance();
    // The order matters: a save is tried only when there are changes, and the result is true only
    // when that save failed.
    return json && json->hasUnsavedChanges() && !json->SaveData();
}

const LanguageSystem* Language() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->currentLanguage : nullptr;
}

}  // namespace

void MainMenuUiController::Awake() {
    GameManager* gm = GameManager::Instance();
    if (playerNameText && gm && gm->careerData) playerNameText->SetText(gm->careerData->playerName);
    CloseOptionsButton();
}

void MainMenuUiController::Start() { SetButtonTexts(); }

void MainMenuUiController::SetButtonTexts() {
    const LanguageSystem* language = Language();
    if (!language) return;
    if (previewButtonsBack) previewButtonsBack->SetText(language->back);
    if (previewButtonsNext) previewButtonsNext->SetText(language->next);
    if (endOfMatchButtonNext) endOfMatchButtonNext->SetText(language->next);
    if (endOfSeasonButtonNext) endOfSeasonButtonNext->SetText(language->next);
}

void MainMenuUiController::ClosePreview() {
    // The preview is not among the panels CloseAllPanels switches off, so it has to be closed
    // separately.
    if (previewMatchMenuController) previewMatchMenuController->ClosePreviewMatchMenu();
}

void MainMenuUiController::OpenNormalMenu() {
    Click();
    if (mainButtonsController) mainButtonsController->OnNormalMenu();
    CloseAllPanels();
    Show(normalMenu, true);
    ClosePreview();
}

void MainMenuUiController::OpenLeaguePanel() {
    Click();
    if (mainButtonsController) mainButtonsController->OnLeagueMenu();
    CloseAllPanels();
    Show(leagueMenu, true);
    ClosePreview();
}

void MainMenuUiController::OpenTacticsMenu() {
    Click();
    CloseAllPanels();
    Show(tacticsMenu, true);
    if (mainButtonsController) mainButtonsController->OnTacticMenu();
}

void MainMenuUiController::OpenTransferMenu() {
    Click();
    CloseAllPanels();
    Show(transferMenu, true);
    if (mainButtonsController) mainButtonsController->OnTransferMenu();
}

void MainMenuUiController::OpenPreviewMatchMenu() {
    Click();
    // One handler serves both steps: while the preview is closed a press opens it, and once it is
    // open the next press loads the match scene.
    if (previewMatchMenuController && previewMatchMenuController->isOpen) {
        if (GameManager* gm = GameManager::Instance()) gm->OpenScene(static_cast<int>(SceneNameEnum::MatchMenu));
        return;
    }
    CloseAllPanels();
    Show(MainButtonsParent, false);
    Show(previewButtonsParent, true);
    if (previewMatchMenuController) previewMatchMenuController->OpenPreviewMatchMenu();
}

void MainMenuUiController::BackButton() {
    Click();
    Show(MainButtonsParent, true);
    Show(previewButtonsParent, false);
    OpenNormalMenu();
}

void MainMenuUiController::OnEndOfMatch() {
    Show(MainButtonsParent, false);
    // Only the home panel is switched off, so this expects the league, tactics and transfer panels
    // to be closed, as they are when the scene starts.
    Show(normalMenu, false);
    Show(endOfMatchButtons, true);
    if (previewMatchMenuController) previewMatchMenuController->OpenEndOfMatchPanel();
}

void MainMenuUiController::NextButtonEndOfMatch() {
    Click();
    Show(MainButtonsParent, true);
    Show(endOfMatchButtons, false);
    OpenNormalMenu();
}

void MainMenuUiController::OpenEndOfSeasonMenu() {
    // The results are shown by the preview's controller, so closing the preview clears them away
    // before the summary takes their place.
    ClosePreview();
    Show(endOfMatchButtons, false);
    Show(endOfSeasonButton, true);
    Show(MainButtonsParent, false);
    Show(normalMenu, false);
    Show(endOfSeasonMenu, true);
}

void MainMenuUiController::NextEndOfSeason() {
    Click();
    Show(endOfMatchButtons, false);
    Show(MainButtonsParent, true);
    Show(endOfSeasonButton, false);
    Show(normalMenu, true);
    // CloseAllPanels does not cover the summary, so it must be switched off here before the home
    // panel returns.
    Show(endOfSeasonMenu, false);
    OpenNormalMenu();
}

void MainMenuUiController::OptionsButton() {
    Click();
    Show(mainMenuUi, false);
    Show(optionsMenu, true);
}

void MainMenuUiController::CloseOptionsButton() {
    Click();
    Show(mainMenuUi, true);
    Show(optionsMenu, false);
}

void MainMenuUiController::ExitButton() {
    LeaveCareer([] { mw::SceneManager::LoadScene(static_cast<int>(SceneNameEnum::FirstMenu)); });
}

bool MainMenuUiController::OnApplicationWantsToQuit() {
    if (!SavePending()) return true;
    // The quit cannot wait for the player's answer, so it is refused now and requested again from
    // the dialog if the player still wants to leave.
    AskBeforeLeaving([] {
        if (mw::Engine::Exists()) mw::Engine::Get().Quit();
    });
    return false;
}

// `leave` runs at once when nothing is left to save. Otherwise it is handed to the dialog and runs
// later or, if the player stays, not at all.
void MainMenuUiController::LeaveCareer(std::function<void()> leave) {
    if (!SavePending()) {
        leave();
        return;
    }
    AskBeforeLeaving(std::move(leave));
}

void MainMenuUiController::AskBeforeLeaving(std::function<void()> leave) {
    const LanguageSystem* language = Language();
    // A member pointer picks the text from the language; without a language the texts are empty
    // but the question is still asked.
    const auto text = [language](std::string LanguageSystem::*field) { return language ? language->*field : std::string(); };
    ConfirmDialog::Ask(text(&LanguageSystem::unsavedLeaveTitle), text(&LanguageSystem::unsavedLeaveMessage),
                       {text(&LanguageSystem::unsavedLeaveRetry), MenuLook::kPrimary,
                        [leave] {
                            // The check makes the new save attempt itself, so false means that the
                            // file is up to date and leaving loses nothing.
                            if (!SavePending()) {
                                leave();
                                return;
                            }
                            // Still failing: the player stays on the hub with nothing lost.
                            SaveNotice::ShowSaveFailed();
                        }},
                       {text(&LanguageSystem::unsavedLeaveAnyway), MenuLook::kDanger, [leave] {
                            mw::Log::Warn("Leaving the career with changes its file has not got");
                            leave();
                        }});
}

void MainMenuUiController::OnApplicationQuit() {
    JsonData* json = JsonData::Instance();
    // The last attempt to save: there is no more asking at this point, so a failure is just
    // logged.
    if (json && json->hasUnsavedChanges() && !json->SaveData()) mw::Log::Error("The career could not be saved before quitting");
}

void MainMenuUiController::CloseAllPanels() {
    Show(normalMenu, false);
    Show(leagueMenu, false);
    Show(tacticsMenu, false);
    Show(transferMenu, false);
}
