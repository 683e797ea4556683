/*
 * Runs one career slot: it shows whether the slot holds a career and answers presses on the card
 * and its delete button. The panel's refresh calls onHasCareer or onHasNotCareer, and the
 * hasCareer value they leave decides whether a press loads the save or opens the new-career menu.
 * Loading relies on the career record already naming this slot. Deletion goes through a confirming
 * dialog and ends in another refresh, which is what updates the slot's display.
 */
#include "game/career/CareerButtonController.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "game/art/ArtCache.h"
#include "game/career/CareerController.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/core/SoundManager.h"
#include "game/data/AllLeaguesScriptable.h"
#include "game/data/JsonData.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/menus/ConfirmDialog.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuLook.h"
#include "game/menus/NormalMenuController.h"

namespace {

// Null without a game manager or a current language; callers then use empty text or hide the line.
const LanguageSystem* Language() {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->currentLanguage : nullptr;
}

void Write(const mw::Ref<mw::ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

// The label comes from the preferences, not the file, so a slot with an unreadable file can still
// show its name. The ball's sprite is set even if a crest will replace it, because ShowDetails
// falls back to the ball.
void CareerButtonController::onHasCareer(const std::shared_ptr<const mw::Texture>& hasCareerSprite) {
    hasCareer = true;
    Write(saveSlotText, mw::Prefs::GetString(JsonData::SlotLabelKey(careerNumber)));
    const LanguageSystem* language = Language();
    Write(CareerText, language ? language->loadCareer : std::string());
    if (ballIcon) ballIcon->SetSprite(hasCareerSprite);
    if (deleteButton) {
        deleteButton->SetInteractable(true);
        deleteButton->gameObject().SetActive(true);
    }
    ShowLoadFailure(false);
    ShowDetails();
}

std::string CareerButtonController::DetailLine(const LanguageSystem& language, const std::string& leagueName,
                                               int season, int week, int position) {
    return leagueName + " \u00b7 " + NormalMenuController::SeasonAndWeekLine(language, season, week) + " \u00b7 " +
           NormalMenuController::PositionLine(language, position);
}

// Goes from the file's summary to the league, then to the team in it, and shows the crest and the
// line only if every step succeeds. Otherwise both are hidden and the ball returns, which also
// clears what an earlier refresh had shown.
void CareerButtonController::ShowDetails() {
    const JsonData* save = JsonData::Instance();
    const GameManager* gm = GameManager::Instance();
    const LanguageSystem* language = Language();
    const std::optional<SlotCardInfo> summary = save ? save->ReadSlotSummary(careerNumber) : std::nullopt;
    const TeamsScriptable* team = nullptr;
    std::string leagueName;
    if (summary && gm && gm->allLeagues) {
        const auto& leagues = gm->allLeagues->leagues;
        // The ids come from the save, so they are checked before indexing. The cast covers
        // negative ones too: -1 becomes the largest size_t value and fails the comparison.
        if (static_cast<size_t>(summary->leagueId) < leagues.size() && leagues[static_cast<size_t>(summary->leagueId)]) {
            const LeagueScriptable& league = *leagues[static_cast<size_t>(summary->leagueId)];
            if (static_cast<size_t>(summary->teamId) < league.teams.size())
                team = league.teams[static_cast<size_t>(summary->teamId)].get();
            leagueName = league.leagueName;
        }
        // The current language's name replaces the league's own. With 5 names and id 5 the check
        // fails and the league's own name stays.
        if (language && static_cast<size_t>(summary->leagueId) < language->leagueNames.size())
            leagueName = language->leagueNames[static_cast<size_t>(summary->leagueId)];
    }
    // team is set only inside the summary check, so when shown is true, summary holds a value and
    // can be read for the detail line.
    const bool shown = team != nullptr && language != nullptr;
    if (crestImage) {
        crestImage->SetSprite(shown ? ArtCache::Crest(team->logo, 256) : nullptr);
        crestImage->gameObject().SetActive(shown);
    }
    // The crest takes the ball's place.
    if (ballIcon) ballIcon->gameObject().SetActive(!shown);
    if (detailText) {
        detailText->SetText(shown ? DetailLine(*language, leagueName, summary->season, summary->week, summary->position)
                                  : std::string());
        detailText->gameObject().SetActive(shown);
    }
}

void CareerButtonController::onHasNotCareer(const std::shared_ptr<const mw::Texture>& hasNotCareerSprite) {
    const LanguageSystem* language = Language();
    // Slots count from 0 but are shown from 1: slot 0 gets the number 1.
    Write(saveSlotText, (language ? language->saveSlot : std::string()) + " " + std::to_string(careerNumber + 1));
    hasCareer = false;
    if (ballIcon) ballIcon->SetSprite(hasNotCareerSprite);
    Write(CareerText, language ? language->newCareer : std::string());
    // Undoes what ShowDetails may have left, since a slot that held a career turns empty after a
    // deletion.
    if (crestImage) crestImage->gameObject().SetActive(false);
    if (ballIcon) ballIcon->gameObject().SetActive(true);
    if (detailText) detailText->gameObject().SetActive(false);
    // Disabled, and out of sight: an empty slot has nothing to delete.
    if (deleteButton) {
        deleteButton->SetInteractable(false);
        deleteButton->gameObject().SetActive(false);
    }
    ShowLoadFailure(false);
}

// Chooses by hasCareer as the last refresh left it, without looking at the folder again.
void CareerButtonController::LoadCareerOrNewCareer() {
    SoundManager::Play(Sounds::Click);
    if (!hasCareer) {
        if (menuController) {
            menuController->OpenNewCareerMenu();
        } else {
            mw::Log::Warn("Career slot {}: no panel switcher to open the new career on", careerNumber);
        }
        return;
    }
    JsonData* save = JsonData::Instance();
    if (!save) {
        mw::Log::Error("Career slot {}: no save service to load the career with", careerNumber);
        ShowLoadFailure(true);
        return;
    }
    // A file that cannot be read or does not fit the content changes nothing; the slot stays
    // here and says so, and can still be deleted.
    if (!save->LoadLeague()) {
        ShowLoadFailure(true);
        return;
    }
    ShowLoadFailure(false);
    // The career is loaded; a second press while the hub loads must not load it again.
    if (careerController) careerController->LockSlots();
    if (GameManager* gm = GameManager::Instance()) gm->OpenScene(static_cast<int>(SceneNameEnum::MainMenu));
}

void CareerButtonController::AskDeleteCareer() {
    SoundManager::Play(Sounds::Click);
    const LanguageSystem* language = Language();
    // Picks a language field by member pointer, so each text of the dialog has the same fallback
    // to an empty string.
    const auto text = [language](std::string LanguageSystem::*field) { return language ? language->*field : std::string(); };
    // The dialog belongs to the scene and may outlive this slot.
    ConfirmDialog::Ask(text(&LanguageSystem::deleteCareerTitle),
                       DeleteQuestionDetails() + "\n\n" + text(&LanguageSystem::deleteCareerMessage),
                       {text(&LanguageSystem::deleteCareerKeep), MenuLook::kPrimary, nullptr},
                       {text(&LanguageSystem::deleteCareerConfirm), MenuLook::kDanger,
                        mw::TiedTo(*this, [this] { DeleteCareer(); })});
}

// Reads the slot again when the question is asked. The season counts from 0, so a stored 2 is
// shown as 3.
std::string CareerButtonController::DeleteQuestionDetails() const {
    const LanguageSystem* language = Language();
    const JsonData* save = JsonData::Instance();
    const auto summary = save ? save->PeekSlot(careerNumber) : std::nullopt;
    if (!summary) {
        // What the slot shows, and why nothing more can be said.
        return mw::Prefs::GetString(JsonData::SlotLabelKey(careerNumber)) + "\n" +
               (language ? language->slotLoadFailed : std::string());
    }
    std::string league;
    if (language && summary->leagueId >= 0 && static_cast<size_t>(summary->leagueId) < language->leagueNames.size())
        league = language->leagueNames[static_cast<size_t>(summary->leagueId)];
    return JsonData::SlotLabel(summary->playerName, summary->teamName) + "\n" + league + " - " +
           (language ? language->season : std::string()) + " " + std::to_string(summary->season + 1);
}

// The label goes only once the file is gone, because onHasCareer reads it for a slot whose file
// remains. The refresh comes last so that it sees the final state of the folder.
void CareerButtonController::DeleteCareer() {
    // The click was the confirming press.
    mw::Log::Info("Path Of Career: {}", pathOfCareer);
    // A save still on its way would bring the file back after the delete.
    JsonData::WaitForSaves();
    if (!mw::Files::Delete(pathOfCareer)) {
        // The file is still there, so the slot keeps showing it (the refresh below reads the
        // folder), and the label stays with it.
        if (careerController) careerController->AdjustHasOrNotCareer();
        return;
    }
    mw::Prefs::DeleteKey(JsonData::SlotLabelKey(careerNumber));
    if (careerController) careerController->AdjustHasOrNotCareer();
}

// The flag is set before the check for a status text, so loadFailed() is right for a slot without
// one. Both refresh paths call this with false, so a refresh clears an old failure.
void CareerButtonController::ShowLoadFailure(bool failed) {
    loadFailed_ = failed;
    if (statusBox) statusBox->SetActive(failed);
    if (!statusText) return;
    const LanguageSystem* language = Language();
    statusText->SetText(failed && language ? language->slotLoadFailed : std::string());
    statusText->gameObject().SetActive(failed);
}
