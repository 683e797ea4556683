/*
 * Shows the finished season from a copy of the team's figures. The first successful showing goes
 * through SetEndOfSeasonMenu, which copies them and then calls WriteTexts; later showings call
 * WriteTexts alone, which reads the copy and the current language.
 */
#include "game/career/EndOfSeasonController.h"

#include "game/art/ArtCache.h"
#include "game/core/GameManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/TeamsScriptable.h"

void EndOfSeasonController::OnEnable() {
    // The panel is shown again when the options close over it, after the new season has
    // cleared the counters: only its first showing takes the figures.
    if (taken) {
        WriteTexts();
    } else {
        SetEndOfSeasonMenu();
    }
}

std::string EndOfSeasonController::MoodWords(const LanguageSystem& language, int position) {
    // The limits are tested from the best place down, so each line needs just its upper bound:
    // position 5 fails the first test and stops at the second.
    if (position <= 3) return language.very + " " + language.happy;
    if (position <= 6) return language.happy;
    if (position <= 12) return language.emotionless;
    return language.sad;
}

void EndOfSeasonController::SetEndOfSeasonMenu() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->careerData || !gm->careerData->team) return;
    const TeamsScriptable& team = *gm->careerData->team;
    // Set only once the career team is known; a showing without one returns above and leaves the
    // figures to be taken next time.
    taken = true;
    position = team.position;
    goalScored = team.goalScored;
    concededGoal = team.concededGoal;

    // Crest, name and colour do not depend on the language, so they are written here once and not
    // in WriteTexts.
    if (teamLogo) {
        teamLogo->SetSprite(ArtCache::Crest(team.logo, 256));
        teamLogo->SetColor(mw::Color::White());
    }
    if (teamNameText) teamNameText->SetText(team.teamName);
    if (teamColorImage) teamColorImage->SetColor(team.teamColor);
    WriteTexts();
}

void EndOfSeasonController::WriteTexts() {
    GameManager* gm = GameManager::Instance();
    // Without a language the texts stay as they are, but the copied figures are kept for the next
    // call.
    if (!gm || !gm->currentLanguage) return;
    const LanguageSystem& language = *gm->currentLanguage;
    if (endOfSeasonText) endOfSeasonText->SetText(language.endOfTheSeason);
    if (positionText) positionText->SetText(language.position + " : " + std::to_string(position));
    if (goalScoredText) goalScoredText->SetText(language.goalScored + " : " + std::to_string(goalScored));
    if (concededGoalText) concededGoalText->SetText(language.concededGoal + " : " + std::to_string(concededGoal));
    if (supporterText) supporterText->SetText(language.supporter + " : " + MoodWords(language, position));
}
