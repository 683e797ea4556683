#include "game/menus/NormalMenuController.h"

#include "engine/system/NumberFormat.h"
#include "game/art/ArtCache.h"
#include "game/core/GameManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"

namespace {
constexpr int kCrestSize = 256;
}

void NormalMenuController::OnEnable() { UpdateNormalMenuUI(); }

mw::Color NormalMenuController::PowerColor(int value) {
    if (value >= 80) return mw::Color::Green();
    if (value >= 70) return mw::Color::Yellow();
    return mw::Color::Red();
}

void NormalMenuController::SetValueAndTextColor(mw::ui::Text& text, int value) {
    text.SetText(std::to_string(value));
    text.SetColor(PowerColor(value));
}

std::string NormalMenuController::SeasonAndWeekLine(const LanguageSystem& language, int season, int week) {
    return language.season + " " + std::to_string(season + 1) + " - " + language.week + " " + std::to_string(week + 1);
}

std::string NormalMenuController::PositionLine(const LanguageSystem& language, int position) {
    return language.position + " : " + std::to_string(position);
}

std::string NormalMenuController::FinanceLine(const LanguageSystem& language, float budget) {
    return language.budget + " : " + mw::NumberFormat::FixedTwo(budget) + "M $";
}

std::string NormalMenuController::NextMatchLine(const LanguageSystem& language, const std::string& opponentName) {
    return language.nextMatch + " : " + opponentName;
}

void NormalMenuController::UpdateNormalMenuUI() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->careerData || !gm->careerData->team || !gm->currentLanguage) return;
    const LanguageSystem& language = *gm->currentLanguage;
    const CareerDataScriptable& career = *gm->careerData;
    const TeamsScriptable& team = *career.team;

    if (logo) {
        logo->SetSprite(ArtCache::Crest(team.logo, kCrestSize));
        logo->SetColor(mw::Color::White());
    }
    if (teamNameText) teamNameText->SetText(team.teamName);
    if (teamColorImage) teamColorImage->SetColor(team.teamColor);
    if (defPowText) SetValueAndTextColor(*defPowText, career.defPower);
    if (midPowText) SetValueAndTextColor(*midPowText, career.midPower);
    if (atackPowText) SetValueAndTextColor(*atackPowText, career.attackPower);
    if (seasonAndWeekText) seasonAndWeekText->SetText(SeasonAndWeekLine(language, career.season, career.week));
    if (posText) posText->SetText(PositionLine(language, team.position));
    if (financeText) financeText->SetText(FinanceLine(language, career.budget));

    // The hub sets this week's opponent before it refreshes the panel; a panel shown before
    // that (while the scene is being built) leaves the line to the refresh that follows.
    const TeamsScriptable* opponent = gm->matchData ? gm->matchData->team2 : nullptr;
    if (nextMatchText) nextMatchText->SetText(NextMatchLine(language, opponent ? opponent->teamName : std::string()));
    if (nextMatchLogo) {
        nextMatchLogo->SetSprite(opponent ? ArtCache::Crest(opponent->logo, kCrestSize) : nullptr);
        nextMatchLogo->SetColor(opponent ? mw::Color::White() : mw::Color::Clear());
    }
}
