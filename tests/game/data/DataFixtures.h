#pragma once
#include <memory>
#include <string>

#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"

namespace datatest {

// A team whose three ratings add up to `sum` (split as evenly as whole numbers allow).
inline std::unique_ptr<TeamsScriptable> MakeTeam(int id, int sum, std::string name = {}) {
    auto team = std::make_unique<TeamsScriptable>();
    team->id = id;
    team->teamName = name.empty() ? "T" + std::to_string(id) : std::move(name);
    team->attack = sum / 3;
    team->midrange = sum / 3;
    team->defense = sum - 2 * (sum / 3);
    return team;
}

// A league of n teams T0..T(n-1) with ids equal to their list positions.
inline std::unique_ptr<LeagueScriptable> MakeLeague(int n) {
    auto league = std::make_unique<LeagueScriptable>();
    league->leagueName = "Test League";
    for (int i = 0; i < n; ++i) league->teams.push_back(MakeTeam(i, 210));
    return league;
}

}  // namespace datatest
