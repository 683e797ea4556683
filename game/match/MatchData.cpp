/*
 * Sets up the numbers of one match and moves them on while it runs. AssignValues clears score and
 * clock, derives both sides' powers from the career record and the opponent, then picks the kits;
 * later calls raise the powers and advance or close the clock, telling the match screen if there
 * is one. The overloads without a parameter do nothing when no career record is found. Both team
 * pointers must be set before AssignValues.
 */
#include "game/match/MatchData.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/ContentStore.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchMenuController.h"

namespace {

const CareerDataScriptable* CareerOfGame() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->careerData) {
        mw::Log::Warn("MatchData: no game manager with a career record");
        return nullptr;
    }
    return gm->careerData;
}

}  // namespace

void MatchData::AssignValues() {
    if (const CareerDataScriptable* career = CareerOfGame()) AssignValues(*career);
}

void MatchData::AssignValues(const CareerDataScriptable& career) {
    endOfMatch = false;
    minute = 0;
    team1Score = 0;
    team2Score = 0;
    positionState = 0;
    CalculateTeamPowers(career);
    homeTeamJerseyTexture = &team1->JerseyTexture;
    awayTeamJerseyTexture = &team2->JerseyTexture;
    // Kit clash: the opponent changes to its second colours on its own record, for the rest
    // of the run; the skill scenes dress it without a kit texture.
    if (team1->firstColorType == team2->firstColorType) {
        team2->teamColor = team2->secondColor;
        team2->sliderColor = team2->secondColor;
        awayTeamJerseyTexture = nullptr;
    }
}

void MatchData::CalculateTeamPowers() {
    if (const CareerDataScriptable* career = CareerOfGame()) CalculateTeamPowers(*career);
}

// Rebuilds the derived powers from scratch, so gains from IncreasePowers and the shifts of
// SetForAttack and SetForDefense are lost; SetForBoth relies on that to return to neutral.
void MatchData::CalculateTeamPowers(const CareerDataScriptable& career) {
    const int d1 = career.defPower;
    const int m1 = career.midPower;
    const int a1 = career.attackPower;
    const int a2 = team2->attack;
    const int m2 = team2->midrange;
    const int d2 = team2->defense;

    team1TotalPower = d1 + m1 + a1;
    team1Attack = d1 + a1;
    team1Defense = d1 + m1;
    team2Attack = a2 + m2;
    team2Defense = m2 + d2;
    team2Pos = static_cast<float>(team2Attack - d2) * 0.2f;
    team2TotalPower = a2 + m2 + d2;

    team1Increase = static_cast<float>(team1TotalPower) * 0.005f;
    team1BaseIncrease = team1Increase;
    team2Increase = static_cast<float>(team2TotalPower) * 0.005f;
    team2BaseIncrease = team2Increase;

    // Attack counts only as far as it beats the other defence. With 60 defence, 50 midfield and 70
    // attack against an opponent's 60, 50 and 40, team 1 gets 130 - 110 = 20 and team 2 gets 90 -
    // 110, cut to 0; the chance powers become 27 + 20 = 47 and 22.5.
    int team1Advantage = team1Attack - team2Defense;
    if (team1Advantage < 0) team1Advantage = 0;
    int team2Advantage = team2Attack - team1Defense;
    if (team2Advantage < 0) team2Advantage = 0;

    // The product is rounded to single precision before the integer advantage is added.
    const float team1Share = static_cast<float>(team1TotalPower) * 0.15f;
    const float team2Share = static_cast<float>(team2TotalPower) * 0.15f;
    team1AtckPower = team1Share + static_cast<float>(team1Advantage);
    baseTeam1 = team1AtckPower;
    team2AtckPower = team2Share + static_cast<float>(team2Advantage);
    baseTeam2 = team2AtckPower;
}

void MatchData::IncreasePowers() {
    team1AtckPower += team1Increase;
    team2AtckPower += team2Increase;
}

void MatchData::IncreaseMinute() {
    minute += 1;
    if (MatchMenuController* screen = MatchMenuController::Instance()) screen->IncreaseMinute(minute);
}

void MatchData::FinishTheMatch() {
    endOfMatch = true;
    minute = 90;
    if (MatchMenuController* screen = MatchMenuController::Instance()) screen->FinishTheMatch();
}

MatchData& MatchRecord() {
    static MatchData record;
    static bool authored = false;
    // Until the content is loaded the record keeps its default of 3 boosts and each call tries
    // again; after that the setting is not applied a second time.
    if (!authored && Content().IsLoaded()) {
        record.SetNumberOfBoost(Content().Settings().initNumberOfBoost);
        authored = true;
    }
    return record;
}
