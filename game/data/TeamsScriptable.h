#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/data/ArtRecipes.h"
#include "game/data/ColorsEnum.h"
#include "game/data/MatchResult.h"

// A simulated or played score: one row, two columns; [0][0] is the home team's goals and
// [0][1] the away team's.
using MatchScore = std::array<std::array<int, 2>, 1>;

// One club: colours, crest, kit, ratings, season counters and this season's opponents.
// Records live for the whole process and are shared by reference, so they cannot be copied.
class TeamsScriptable {
public:
    TeamsScriptable() = default;
    TeamsScriptable(const TeamsScriptable&) = delete;
    TeamsScriptable& operator=(const TeamsScriptable&) = delete;

    int id = 0;  // index in the league's team list
    mw::Color teamColor;
    mw::Color sliderColor;
    mw::Color secondColor;
    ColorsEnum firstColorType = ColorsEnum::Red;
    CrestRecipe logo;
    KitRecipe JerseyTexture;
    std::string teamName;
    int attack = 0;
    int midrange = 0;
    int defense = 0;
    int totalPower = 0;
    int position = 0;
    // Season counters.
    int played = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int goalScored = 0;
    int concededGoal = 0;
    int averaj = 0;
    int point = 0;
    // This season's opponents, one per week; an empty entry is nullptr.
    std::vector<TeamsScriptable*> fixtureTeams;
    std::vector<int> fixtureTeamsId;

    // Clears the eight season counters; position is the table sort's.
    void ResetTeamStats();
    // Starting budget of a new career: attack + midrange + defense - 198.
    float CalculateFirstBudget() const;
    void InitCanBeMatchListAndFixtureTeams(int numberOfOpponent);
    // Repeats the opponents in the same order for the second half and fills the ids.
    void DoubleFixtureTeams();
    // Simulates a match with this team at home and books it for both sides.
    MatchScore PlayMatch(TeamsScriptable& awayTeam);
    // Draws a score that fits matchResult (this team's view) and books it for this team and
    // the opponent of the last PlayMatch.
    MatchScore AssignScore(MatchResult matchResult);
    void AfterMatch(int goalScored, int concededGoal, MatchResult result);

private:
    TeamsScriptable* awayTeam = nullptr;
};

// The league table's order: more points first, then the better goal difference, then more
// goals scored. Teams equal on all three are left to the sort, which keeps their previous order.
bool RanksAbove(const TeamsScriptable& a, const TeamsScriptable& b);
