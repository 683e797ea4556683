#include "game/career/StandingsManager.h"

#include <algorithm>

#include "game/career/CareerRecords.h"
#include "game/career/StandingButton.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"

void StandingsManager::SortForTable(const LeagueScriptable& league, std::vector<TeamsScriptable*>& sorted) {
    sorted.clear();
    sorted.reserve(league.teams.size());
    // Each team goes in after every team that does not rank below it, so teams equal on
    // points, goal difference and goals stay in list order and the table does not reshuffle
    // them from one visit to the next. (An insertion sort: stable without the buffer a stable
    // sort takes from the heap, and a league is a few dozen teams.)
    for (const auto& team : league.teams) {
        TeamsScriptable* t = team.get();
        const auto at = std::upper_bound(sorted.begin(), sorted.end(), t, [](const TeamsScriptable* a, const TeamsScriptable* b) {
            return RanksAbove(*a, *b);
        });
        sorted.insert(at, t);
    }
}

void StandingsManager::OnEnable() { BuildTable(); }

void StandingsManager::BuildTable() {
    const CareerDataScriptable* career = CareerRecords::Career();
    league = career ? career->league : nullptr;
    if (league) SortForTable(*league, order_);
    else order_.clear();
    rows_.Make(standingButtonParentTransform, standingButtonTemplate, order_.size());
    rows_.Begin();
    for (size_t k = 0; k < order_.size(); ++k) {
        StandingButton* row = rows_.Next(standingButtonParentTransform, standingButtonTemplate);
        if (!row) break;
        const TeamsScriptable& team = *order_[k];
        row->SetStandingButton(static_cast<int>(k) + 1, team.teamName, team.played, team.won, team.drawn, team.lost,
                               team.goalScored, team.concededGoal, team.averaj, team.point);
        row->SetLogo(team.logo);
        row->MarkOurs(&team == career->team);
    }
    rows_.HideRest();
}
