#pragma once
#include <span>
#include <string>
#include <vector>

#include "game/data/AllLeaguesScriptable.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"

// Gives every team of the career's league its opponents for a whole season: a single round
// robin by the circle method for weeks 0..n-2, then the same weeks again in the same order.
// Nothing is random: the schedule follows from the order of the team list alone, so it must
// be run on the list in ascending id order.
class CareerSceneManager {
public:
    CareerSceneManager(CareerDataScriptable& careerData, AllLeaguesScriptable& allLeagues)
        : careerData_(careerData), allLeagues_(allLeagues) {}

    TeamList* teams = nullptr;  // the career league's own list, not a copy
    std::vector<TeamsScriptable*> firstArray;       // left column; entry 0 never rotates
    std::vector<TeamsScriptable*> secondArrayList;  // right column
    std::vector<TeamsScriptable*> rounded;          // every team but the first, rotating
    int leagueOrder = 0;  // the league the new-career screens preselect

    // Points the career record at the preselected league and its first team. leagueNames
    // are the current language's localised league names, indexed by LeaguesEnum value.
    void SetAwakeLeagueAndTeam(std::span<const std::string> leagueNames);
    // Rebuilds fixtureTeams and fixtureTeamsId of every team of careerData.league. A league
    // with an odd count or fewer than two teams cannot be paired; it is logged and left alone.
    void RoundRobinFixture();
    void FillArrays();
    // Rotates the rotation one place to the right.
    void Otele();
    void AssignFirstTeamAsCurrentTeam();

private:
    [[maybe_unused]] int numberOfOpponents = 0;  // part of the record, never read
    int numberOfTeams = 0;
    int dividedNumberOfTeams = 0;
    int numberOfWeek = 0;

    CareerDataScriptable& careerData_;
    AllLeaguesScriptable& allLeagues_;
};
