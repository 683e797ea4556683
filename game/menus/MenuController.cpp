/*
 * Switches the career scene between its four panels by toggling which objects are active, fills
 * their captions from the current language, and starts a new career. The career record reached
 * through the game manager is the shared state: the methods here copy its league and team names
 * into the texts, and OnLeaguePicked keeps its team in step with its league. A start runs from
 * OnStartButton through the save service to OnCareerSaved, which either opens the hub or hands the
 * button back for another try. Flags for pending, failed and started carry that process across the
 * frames the background write takes.
 */
#include "game/menus/MenuController.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/core/SoundManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/CareerSceneManager.h"
#include "game/menus/CareerScene.h"
#include "game/data/JsonData.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/menus/SaveNotice.h"
#include "game/menus/SelectTeam.h"

namespace {

GameManager* Manager() { return GameManager::Instance(); }

// Looked up afresh on each call and null when the manager or its record is absent, so callers test
// the result before using it.
CareerDataScriptable* Career() {
    GameManager* gm = Manager();
    return gm ? gm->careerData : nullptr;
}

const LanguageSystem* Language() {
    GameManager* gm = Manager();
    return gm ? gm->currentLanguage : nullptr;
}

// A text that is not set is skipped silently, which lets AdjustPropPanel list its captions without
// a test on each one.
void Write(const mw::Ref<mw::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(const mw::Ref<mw::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

}  // namespace

void MenuController::Start() {
    AdjustPropPanel();
    Show(SelectCareerMenu, true);
    Show(newCareerMenu, false);
    Show(selectLeagueMenu, false);
    Show(selectTeamMenu, false);
    if (CareerDataScriptable* career = Career()) {
        // Id 0 stands for the front of the team list, the same team whose name is written at the
        // end of Start.
        career->teamId = 0;
        career->leagueId = leagueOrder;
    } else {
        mw::Log::Error("Career scene: no career record");
    }
    ChanceCurrentTeamTextAsFirstTeam();
}

void MenuController::AdjustPropPanel() {
    const LanguageSystem* language = Language();
    if (!language) {
        mw::Log::Warn("Career scene: no current language for the panel texts");
        return;
    }
    Write(careerText, language->career);
    Write(nameText, language->menuName);
    Write(LeagueText, language->menuLeague);
    Write(teamText, language->menuTeam);
    Write(newCareerText, language->menuNewCareer);
    // The league name comes from the career record, not from the language, so without a record it
    // is left as it was while the translated captions are still written.
    if (const CareerDataScriptable* career = Career()) Write(currentLeagueText, career->leagueName);
    Write(selectTeamMenuTeamText, language->menuTeam);
    Write(selectLeagueMenuLeagueText, language->menuLeague);
    Write(startText, language->play);
    Write(leagueNextText, language->next);
    Write(teamNextText, language->next);
}

// Names the front of the league's list, whichever team the career points at;
// AssignSelectedTeamAsCurrentTeam is the one that follows the career's team. The empty test
// matters because front() on an empty list is undefined.
void MenuController::ChanceCurrentTeamTextAsFirstTeam() {
    const CareerDataScriptable* career = Career();
    if (!career || !career->league || career->league->teams.empty()) {
        mw::Log::Warn("Career scene: no league to name the first team of");
        return;
    }
    Write(currentTeamText, career->league->teams.front()->teamName);
}

void MenuController::ChangeCurrentLeagueText(const std::string& currentLanguage) {
    Write(currentLeagueText, currentLanguage);
}

// Makes no click sound, unlike the other methods that open a panel.
void MenuController::OpenSelectCareerMenu() {
    Show(SelectCareerMenu, true);
    Show(newCareerMenu, false);
    Show(selectLeagueMenu, false);
    Show(selectTeamMenu, false);
    AdjustPropPanel();
}

void MenuController::OpenNewCareerMenu() {
    SoundManager::Play(Sounds::Click);
    Show(SelectCareerMenu, false);
    Show(newCareerMenu, true);
    Show(selectLeagueMenu, false);
    Show(selectTeamMenu, false);
    AdjustPropPanel();
}

void MenuController::OpenLeagueMenu() {
    SoundManager::Play(Sounds::Click);
    Show(newCareerMenu, false);
    Show(selectLeagueMenu, true);
    AdjustPropPanel();
}

void MenuController::OpenSelectTeamMenu() {
    SoundManager::Play(Sounds::Click);
    Show(SelectCareerMenu, false);
    Show(newCareerMenu, false);
    Show(selectLeagueMenu, false);
    Show(selectTeamMenu, true);
}

// With no team in the record the old text stays, rather than being blanked.
void MenuController::AssignSelectedTeamAsCurrentTeam() {
    const CareerDataScriptable* career = Career();
    if (!career || !career->team) return;
    Write(currentTeamText, career->team->teamName);
}

void MenuController::StartLeagueOpenMainMenu() {
    // Switched off again here because this method is public and can be reached without
    // OnStartButton, which disables the button for its own path.
    if (startLeagueButton) startLeagueButton->SetInteractable(false);
    if (GameManager* gm = Manager()) {
        gm->OpenScene(static_cast<int>(SceneNameEnum::MainMenu));
    } else {
        mw::Log::Error("Career scene: no game manager to open the hub with");
    }
}

// The old league is only compared by address, never read, so the caller must take that pointer
// before it overwrites the record. Picking the same league again therefore keeps the chosen team
// and the built list, and only rewrites the league's name.
void MenuController::OnLeaguePicked(const LeagueScriptable* previousLeague) {
    CareerDataScriptable* career = Career();
    if (!career) return;
    if (career->league != previousLeague) {
        // The career's team must belong to its league, or the career would start with a team
        // of the league picked before.
        if (CareerSceneManager* generator = careerScene ? careerScene->manager() : nullptr) {
            generator->AssignFirstTeamAsCurrentTeam();
        } else if (career->league && !career->league->teams.empty()) {
            // Without the generator the pointer and the id are set together, so both name the
            // front team; changing one alone would leave the record contradicting itself.
            career->team = career->league->teams.front().get();
            career->teamId = 0;
        }
        AssignSelectedTeamAsCurrentTeam();
        if (selectTeam && selectTeam->started()) selectTeam->CreateTeamButtons();
    }
    ChangeCurrentLeagueText(career->leagueName);
}

void MenuController::BackToNewCareerMenu() {
    SoundManager::Play(Sounds::Click);
    Show(SelectCareerMenu, false);
    Show(selectLeagueMenu, false);
    Show(selectTeamMenu, false);
    Show(newCareerMenu, true);
    AdjustPropPanel();
    AssignSelectedTeamAsCurrentTeam();
}

void MenuController::OnStartButton() {
    // Pending covers the time the file is being written, started covers the time from a good save
    // until the scene is left. Both are needed because the result arrives after this method has
    // returned.
    if (careerStarted_ || startPending_) return;
    SoundManager::Play(Sounds::Click);
    JsonData* save = JsonData::Instance();
    if (!save) {
        mw::Log::Error("Career scene: no save service; the career is not started");
        SaveNotice::ShowNewCareerSaveFailed();
        return;
    }
    // The control is switched off before the save, so nothing can start a second career while
    // this one is written.
    if (startLeagueButton) startLeagueButton->SetInteractable(false);
    mw::ui::Graphic* look = startLeagueButton ? startLeagueButton->targetGraphic() : nullptr;
    // The stored colour means something only after a failure, so a first press leaves the button's
    // look alone.
    if (look && startFailed_) look->SetColor(startColor_);
    // Set before InitLeague is called, since OnCareerSaved clears it and must come second even if
    // the answer is immediate.
    startPending_ = true;
    // The file is written in the background; the hub opens once it is on the disk, a frame or
    // so later, and not at all when it could not be written.
    if (!save->InitLeague(mw::TiedTo(*this, [this](bool saved) { OnCareerSaved(saved); }))) OnCareerSaved(false);
}

// Takes both kinds of failure: a write that went wrong later, and InitLeague returning false at
// once.
void MenuController::OnCareerSaved(bool saved) {
    startPending_ = false;
    if (!saved) {
        mw::Log::Error("Career scene: the new career could not be saved; staying on the new-career panel");
        // The control turns red and can be pressed again: nothing was saved, so nothing starts.
        mw::ui::Graphic* look = startLeagueButton ? startLeagueButton->targetGraphic() : nullptr;
        // Captured only on the first failure. A retry keeps startFailed_ set until its result is
        // known, so a second failure skips this line and the original colour survives instead of
        // being replaced.
        if (look && !startFailed_) startColor_ = look->color();
        if (look) look->SetColor(kStartFailedColor);
        startFailed_ = true;
        if (startLeagueButton) startLeagueButton->SetInteractable(true);
        SaveNotice::ShowNewCareerSaveFailed();
        return;
    }
    startFailed_ = false;
    // Nothing in this class resets this flag, so after one good save further presses are ignored
    // for as long as the object lives.
    careerStarted_ = true;
    StartLeagueOpenMainMenu();
}
