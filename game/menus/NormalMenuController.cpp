/*
 * Turns the running career's records into the home panel's texts, colours and crests. Showing the
 * panel runs UpdateNormalMenuUI, which reads career, team, language and match data from the game
 * manager and gives up early unless the first three are there. The line builders are static and
 * work only from their arguments, so they need no panel. Those taking `out` replace its content,
 * and those returning a string wrap them.
 */
#include "game/menus/NormalMenuController.h"

#include <charconv>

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

// Tested from the top down: 75 fails the first test and stops at yellow. With the two tests
// swapped, 85 would come out yellow.
mw::Color NormalMenuController::PowerColor(int value) {
    if (value >= 80) return mw::Color::Green();
    if (value >= 70) return mw::Color::Yellow();
    return mw::Color::Red();
}

void NormalMenuController::SetValueAndTextColor(mw::ui::Text& text, int value) {
    text.SetText(std::to_string(value));
    text.SetColor(PowerColor(value));
}

namespace {

// Appends a number in decimal (no std::string of its own).
void AppendNumber(std::string& out, int value) {
    // The longest 32-bit int, -2147483648, takes 11 characters, so 16 are enough and the
    // conversion's error code needs no check.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

}  // namespace

// Season and week count from 0 in the record and from 1 on screen: season 0, week 4 is written as
// season 1, week 5.
void NormalMenuController::SeasonAndWeekLine(const LanguageSystem& language, int season, int week, std::string& out) {
    out.clear();
    out.append(language.season).append(" ");
    AppendNumber(out, season + 1);
    out.append(" - ").append(language.week).append(" ");
    AppendNumber(out, week + 1);
}

// Unlike season and week, the position is printed as stored, with no 1 added.
void NormalMenuController::PositionLine(const LanguageSystem& language, int position, std::string& out) {
    out.clear();
    out.append(language.position).append(" : ");
    AppendNumber(out, position);
}

// The budget is not scaled here: the record's figure is printed directly before "M $", so it has
// to be in millions already.
void NormalMenuController::FinanceLine(const LanguageSystem& language, float budget, std::string& out) {
    out.clear();
    out.append(language.budget).append(" : ").append(mw::NumberFormat::FixedTwo(budget)).append("M $");
}

void NormalMenuController::NextMatchLine(const LanguageSystem& language, std::string_view opponentName, std::string& out) {
    out.clear();
    out.append(language.nextMatch).append(" : ").append(opponentName);
}

std::string NormalMenuController::SeasonAndWeekLine(const LanguageSystem& language, int season, int week) {
    std::string out;
    SeasonAndWeekLine(language, season, week, out);
    return out;
}

std::string NormalMenuController::PositionLine(const LanguageSystem& language, int position) {
    std::string out;
    PositionLine(language, position, out);
    return out;
}

void NormalMenuController::UpdateNormalMenuUI() {
    GameManager* gm = GameManager::Instance();
    // All or nothing: if one of these is missing, the whole panel keeps its former content. The
    // references below rely on this check.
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
    // The lines are written into one kept string, so a refresh allocates nothing once it has room.
    line_.reserve(kLineRoom);
    // Every builder clears line_ first, so each block must pass the line to its text before the
    // next block reuses the string.
    if (seasonAndWeekText) {
        SeasonAndWeekLine(language, career.season, career.week, line_);
        seasonAndWeekText->SetText(line_);
    }
    if (posText) {
        PositionLine(language, team.position, line_);
        posText->SetText(line_);
    }
    if (financeText) {
        FinanceLine(language, career.budget, line_);
        financeText->SetText(line_);
    }

    // The hub sets this week's opponent before it refreshes the panel; a panel shown before
    // that (while the scene is being built) leaves the line to the refresh that follows.
    const TeamsScriptable* opponent = gm->matchData ? gm->matchData->team2 : nullptr;
    if (nextMatchText) {
        // Without an opponent the name is empty and the line ends after the colon.
        NextMatchLine(language, opponent ? std::string_view(opponent->teamName) : std::string_view(), line_);
        nextMatchText->SetText(line_);
    }
    if (nextMatchLogo) {
        nextMatchLogo->SetSprite(opponent ? ArtCache::Crest(opponent->logo, kCrestSize) : nullptr);
        // An image with no sprite can still paint a plain block of its colour, so the crest is
        // also made transparent when there is no opponent.
        nextMatchLogo->SetColor(opponent ? mw::Color::White() : mw::Color::Clear());
    }
}
