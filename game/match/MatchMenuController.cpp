/*
 * Drives the match screen: it fills in teams, week and line-ups at the start, then shows the
 * score, minute, power bar and events as the match goes on, and finally swaps the tactics panel
 * for the next button and leads to the result view. Minutes and powers arrive as arguments, while
 * the score is read from the game manager's match record. Widgets that are not set are skipped, so
 * a partly built screen still works.
 */
#include "game/match/MatchMenuController.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/BoostScript.h"
#include "game/match/EventManager.h"
#include "game/match/LinePowersController.h"
#include "game/match/MatchData.h"
#include "game/match/MatchSound.h"
#include "game/match/TeamLogoAndNameController.h"

namespace {

void Show(const mw::Ref<mw::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

MatchData* RecordOfGame() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->matchData : nullptr;
}

}  // namespace

void MatchMenuController::OpenMatchaMenuUI() { Show(MatchMenuUi, true); }

void MatchMenuController::CloseMatchaMenuUI() { Show(MatchMenuUi, false); }

void MatchMenuController::InitializeMatchMenuComponents() {
    matchData = RecordOfGame();
    // Without a record and both teams nothing is drawn and the panels stay as they were.
    if (!matchData || !matchData->team1 || !matchData->team2) return;
    const TeamsScriptable& t1 = *matchData->team1;
    const TeamsScriptable& t2 = *matchData->team2;
    if (team1Image) team1Image->SetColor(t1.sliderColor);
    if (team2Image) team2Image->SetColor(t2.sliderColor);
    if (team1) team1->SetTeamNameAndLogo(t1.teamName, t1.teamColor, t1.logo);
    if (team2) team2->SetTeamNameAndLogo(t2.teamName, t2.teamColor, t2.logo);
    GameManager* gm = GameManager::Instance();
    // The career week counts from zero, so week 0 is shown as 1.
    if (weekText && gm && gm->currentLanguage && gm->careerData)
        weekText->SetText(gm->currentLanguage->week + " " + std::to_string(gm->careerData->week + 1));
    if (linePowers && gm && gm->careerData) linePowers->ShowLines(*matchData, *gm->careerData);
    Show(tactisPanel, true);
    Show(nextButtonPanel, false);
}

void MatchMenuController::UpdateMatchMenuUI() {
    MatchData* record = RecordOfGame();
    if (!record || !score) return;
    score->SetText(std::to_string(record->team1Score) + " - " + std::to_string(record->team2Score));
}

void MatchMenuController::UpdateSlider(float team1Power, float team2Power) {
    // Each side gets its own random extra. For powers 47 and 22.5 the limit is 9.4; draws of 4 and
    // 9 give a maximum of 51 + 31.5 = 82.5 and a value of 51, so team 1 fills about 62 percent of
    // the bar.
    const float m = std::max(team1Power, team2Power) * 0.2f;
    // Both numbers are drawn before the slider check, so a call uses up the same two random draws
    // with or without a bar.
    const float r1 = mw::Random::Range(0.0f, m);
    const float r2 = mw::Random::Range(0.0f, m);
    if (!prioritySlider) return;
    prioritySlider->SetMaxValue((r1 + team1Power) + (r2 + team2Power));
    prioritySlider->SetValue(r1 + team1Power);
}

void MatchMenuController::BoostSlider(bool isTeam1) {
    if (!prioritySlider) return;
    mw::ui::Slider* slider = prioritySlider.get();
    // The opponent's boost empties the bar at once; only the career team's boost is animated.
    if (!isTeam1) {
        slider->SetValue(0.0f);
        return;
    }
    mw::Tween::Float(
        *slider, [slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); }, slider->maxValue(),
        kBoostSwing);
    if (team1Image) {
        mw::ui::Image* image = team1Image.get();
        // Two yoyo passes go to the boost colour and back, so the image ends in the colour it
        // started with after 0.4 seconds.
        mw::Tween::ColorTo(
            *image, [image] { return image->color(); }, [image](const mw::Color& c) { image->SetColor(c); }, boostColor,
            kBoostFlash)
            .SetLoops(2, mw::LoopType::Yoyo);
    }
}

void MatchMenuController::CreateEvent(const std::string& eventMessage, const mw::Color& color, bool isGoal,
                                      const CrestRecipe* logo) {
    if (eventManager) eventManager->CreateNewEvent(eventMessage, color, isGoal, logo);
}

void MatchMenuController::IncreaseMinute(int minute) {
    if (minuteText) minuteText->SetText(std::to_string(minute));
}

void MatchMenuController::FinishTheMatch() {
    MatchSound::Play(MatchSound::Referee);
    Show(tactisPanel, false);
    Show(nextButtonPanel, true);
    // MatchData::FinishTheMatch sets the minute without calling IncreaseMinute, so the text has to
    // be written here.
    if (minuteText) minuteText->SetText("90");
    // The boost cannot start a chance once the match is over.
    if (boostController) boostController->DeactiveBoostButton();
}

void MatchMenuController::MatchMenuNextButton() {
    MatchSound::Play(MatchSound::Click);
    Show(matchMenu, false);
    Show(matchResultMenu, true);
}
