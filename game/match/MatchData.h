#pragma once
#include "game/data/ArtRecipes.h"
#include "game/data/MatchResult.h"

class TeamsScriptable;
class CareerDataScriptable;

// The record of the one match being played: both teams, the score, the clock and the power
// model from which the chance manager decides who gets a chance. All arithmetic is single
// precision and in the order written, so that every screen and test sees the same numbers.
class MatchData {
public:
    explicit MatchData(int initNumberOfBoost = 3) : initNumberOfBoost(initNumberOfBoost) {}
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;

    TeamsScriptable* team1 = nullptr;  // the career team, always
    TeamsScriptable* team2 = nullptr;  // this week's opponent
    int team1Score = 0;
    int team2Score = 0;
    int team1Attack = 0;
    int team1Defense = 0;
    int team2Attack = 0;
    int team2Defense = 0;
    float team1AtckPower = 0.0f;
    float team2AtckPower = 0.0f;
    float baseTeam1 = 0.0f;
    float baseTeam2 = 0.0f;
    int positionState = 0;  // 0 build-up scene, 1 finishing scene
    float team2Pos = 0.0f;  // the opponent's base goal percentage
    int minute = 0;
    bool endOfMatch = false;
    // Kit of each side for the skill scenes; the away kit is none when the kits clash.
    const KitRecipe* homeTeamJerseyTexture = nullptr;
    const KitRecipe* awayTeamJerseyTexture = nullptr;
    MatchResult team1Result = MatchResult::draw;
    MatchResult team2Result = MatchResult::draw;
    int team1TotalPower = 0;

private:
    int team2TotalPower = 0;

public:
    float team1Increase = 0.0f;
    float team2Increase = 0.0f;
    float team1BaseIncrease = 0.0f;
    float team2BaseIncrease = 0.0f;

private:
    int initNumberOfBoost;

public:
    float matchRevune = 0.0f;  // millions

    // A new match against the current teams, with the career team's line powers read from
    // the game manager's career record.
    void AssignValues();
    void AssignValues(const CareerDataScriptable& career);
    void CalculateTeamPowers();
    void CalculateTeamPowers(const CareerDataScriptable& career);
    void IncreasePowers();
    // Advances the clock by a minute and shows it on the match screen.
    void IncreaseMinute();
    // The final whistle: the clock reads 90 and the match screen shows its end panel.
    void FinishTheMatch();
    int GetNumberOfBoost() const { return initNumberOfBoost; }
    // Authored value, set from the content settings.
    void SetNumberOfBoost(int boosts) { initNumberOfBoost = boosts; }
    int GetTeam2TotalPower() const { return team2TotalPower; }
    void SetForAttack() { team1Attack += 10; }
    void SetForDefense() { team1Attack -= 10; }
    void SetForBoth() { CalculateTeamPowers(); }
};

// The process-wide match record the game manager points at; its boosts come from the content
// settings when they are loaded.
MatchData& MatchRecord();
