/*
 * Chooses the career's opening league and team, and pairs a league's teams for the season.
 * RoundRobinFixture holds the first team still, and for each week FillArrays lays the teams out in
 * two columns, the rows are paired, and Otele turns the rest by one place. The columns hold
 * borrowed pointers to teams that the league list owns.
 */
#include "game/data/CareerSceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"

void CareerSceneManager::SetAwakeLeagueAndTeam(std::span<const std::string> leagueNames) {
    // The empty-team check protects teams[0] below; on failure the career record stays as it was.
    if (leagueOrder < 0 || static_cast<size_t>(leagueOrder) >= allLeagues_.leagues.size() ||
        allLeagues_.leagues[static_cast<size_t>(leagueOrder)]->teams.empty()) {
        mw::Log::Error("preselected league {} does not exist", leagueOrder);
        return;
    }
    LeagueScriptable& league = *allLeagues_.leagues[static_cast<size_t>(leagueOrder)];
    careerData_.league = &league;
    careerData_.team = league.teams[0].get();
    // Keep the id in step with the team shown, or a career started from here would save
    // the previous career's team id.
    careerData_.teamId = 0;
    careerData_.leagueName = static_cast<size_t>(leagueOrder) < leagueNames.size()
                                 ? leagueNames[static_cast<size_t>(leagueOrder)]
                                 : league.leagueName;
    careerData_.leagueId = league.id;
}

void CareerSceneManager::RoundRobinFixture() {
    if (careerData_.league == nullptr) {
        mw::Log::Error("no league chosen; fixtures not generated");
        return;
    }
    TeamList& list = careerData_.league->teams;
    const int n = static_cast<int>(list.size());
    if (n < 2 || n % 2 != 0) {
        mw::Log::Error("league {} has {} teams; fixtures need an even count of at least 2",
                       careerData_.league->leagueName, n);
        return;
    }

    teams = &list;
    for (auto& team : list) team->InitCanBeMatchListAndFixtureTeams(n - 1);

    numberOfTeams = n;
    dividedNumberOfTeams = n / 2;
    numberOfWeek = 2 * n - 2;
    const int h = dividedNumberOfTeams;

    firstArray.assign(static_cast<size_t>(h), nullptr);
    secondArrayList.assign(static_cast<size_t>(h), nullptr);

    rounded.clear();
    for (size_t i = 1; i < list.size(); ++i) rounded.push_back(list[i].get());

    firstArray[0] = list[0].get();

    // With teams 0 to 3 the rotation starts as 1,2,3, giving 0-3 and 1-2; then 3,1,2 gives 0-2 and
    // 3-1; then 2,3,1 gives 0-1 and 2-3. After n - 1 weeks each pair has met once.
    for (int i = 0; i <= n - 2; ++i) {
        FillArrays();
        for (int j = 0; j < h; ++j) {
            firstArray[static_cast<size_t>(j)]->fixtureTeams[static_cast<size_t>(i)] = secondArrayList[static_cast<size_t>(j)];
            secondArrayList[static_cast<size_t>(j)]->fixtureTeams[static_cast<size_t>(i)] = firstArray[static_cast<size_t>(j)];
        }
        Otele();
    }

    for (auto& team : list) team->DoubleFixtureTeams();
}

// The n - 1 rotating teams split into the first h - 1 for the left column and the last h, read
// backwards, for the right. The second reversal restores the order that Otele rotates.
void CareerSceneManager::FillArrays() {
    const size_t h = static_cast<size_t>(dividedNumberOfTeams);
    for (size_t k = 0; k + 1 < h; ++k) firstArray[k + 1] = rounded[k];
    std::reverse(rounded.begin(), rounded.end());
    for (size_t k = 0; k < h; ++k) secondArrayList[k] = rounded[k];
    std::reverse(rounded.begin(), rounded.end());
}

void CareerSceneManager::Otele() {
    if (rounded.empty()) return;
    std::rotate(rounded.rbegin(), rounded.rbegin() + 1, rounded.rend());
}

void CareerSceneManager::AssignFirstTeamAsCurrentTeam() {
    if (careerData_.league == nullptr || careerData_.league->teams.empty()) return;
    careerData_.team = careerData_.league->teams[0].get();
    careerData_.teamId = 0;
}
