#include "game/career/StandingsManager.h"

#include <algorithm>

#include "game/career/CareerRecords.h"
#include "game/career/StandingButton.h"
#include "game/core/Helpers.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"

std::vector<TeamsScriptable*> StandingsManager::SortedForTable(const LeagueScriptable& league) {
    std::vector<TeamsScriptable*> sorted;
    sorted.reserve(league.teams.size());
    for (const auto& team : league.teams) sorted.push_back(team.get());
    // A stable sort keeps teams equal on points, goal difference and goals in list order, so
    // the table does not reshuffle them from one visit to the next.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TeamsScriptable* a, const TeamsScriptable* b) { return RanksAbove(*a, *b); });
    return sorted;
}

void StandingsManager::Awake() { BuildTable(); }

void StandingsManager::BuildTable() {
    const CareerDataScriptable* career = CareerRecords::Career();
    league = career ? career->league : nullptr;
    if (standingButtonParentTransform) Helpers::DestroyChildren(*standingButtonParentTransform);
    if (!league || !standingButtonParentTransform || !standingButtonTemplate) return;

    const std::vector<TeamsScriptable*> sorted = SortedForTable(*league);
    for (size_t k = 0; k < sorted.size(); ++k) {
        const TeamsScriptable& team = *sorted[k];
        StandingButton& row = mw::Instantiate(standingButtonTemplate, standingButtonParentTransform.get());
        row.SetStandingButton(static_cast<int>(k) + 1, team.teamName, team.played, team.won, team.drawn, team.lost,
                              team.goalScored, team.concededGoal, team.averaj, team.point);
        row.SetLogo(team.logo);
        if (&team == career->team) row.SetButtonColortoGreeen();
    }
}
