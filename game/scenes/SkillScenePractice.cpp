/*
 * Runs one skill scene in a loop. Begin stores the scene's index, fills the match and career
 * records through PrepareMatch and opens the scene; OnSceneResult then counts the result and opens
 * the same scene again. The records are prepared only once, so later rounds start from whatever
 * the scene left in them.
 */
#include "game/scenes/SkillScenePractice.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/data/AllLeaguesScriptable.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"

#include <cstdio>

bool SkillScenePractice::PrepareMatch() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->matchData || !gm->allLeagues || !gm->careerData || gm->allLeagues->leagues.empty()) {
        mw::Log::Error("Practice: no game manager with the match, league and career records");
        return false;
    }
    LeagueScriptable* league = gm->allLeagues->leagues.front().get();
    if (!league || league->teams.size() < 2) {
        mw::Log::Error("Practice: the first league has fewer than two clubs");
        return false;
    }
    CareerDataScriptable& career = *gm->careerData;
    MatchData& match = *gm->matchData;
    // AssignValues takes the career as its input, so the team and its three ratings, and both
    // clubs of the match, are filled in first.
    career.team = league->teams[0].get();
    career.attackPower = career.team->attack;
    career.midPower = career.team->midrange;
    career.defPower = career.team->defense;
    match.team1 = league->teams[0].get();
    match.team2 = league->teams[1].get();
    match.AssignValues(career);
    return true;
}

void SkillScenePractice::Begin(int index) {
    buildIndex = index;
    if (!PrepareMatch()) return;
    mw::SceneManager::LoadSceneNow(index);
}

void SkillScenePractice::OnSceneResult(int result) {
    // Counts results, not openings. A result of 1 followed by a 0 prints "1 of 1 successful", then
    // "1 of 2 successful".
    ++played;
    if (result == 1) ++successes;
    // The practice log is for the player at the terminal as much as for tools: always printed.
    std::printf("scene %d result %d (%d of %d successful)\n", buildIndex, result, successes, played);
    std::fflush(stdout);
    mw::SceneManager::LoadSceneAsync(buildIndex);
}
