#include "game/menus/ManinMenuSceneManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/career/TransferPanelController.h"
#include "game/core/GameManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/JsonData.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/match/MatchMenuController.h"
#include "game/match/PositionManager.h"
#include "game/menus/MainMenuUiController.h"
#include "game/menus/NormalMenuController.h"
#include "game/menus/SaveNotice.h"

namespace {

MatchResult ResultFor(int scored, int conceded) {
    if (scored > conceded) return MatchResult::win;
    if (scored < conceded) return MatchResult::lose;
    return MatchResult::draw;
}

// The league's team at list position `id`, or null when the id does not name one.
TeamsScriptable* TeamAt(LeagueScriptable& league, int id) {
    if (id < 0 || static_cast<size_t>(id) >= league.teams.size()) return nullptr;
    return league.teams[static_cast<size_t>(id)].get();
}

// The opponent of `team` in week `week`, or null when its fixture list has no such week.
TeamsScriptable* OpponentOf(LeagueScriptable& league, const TeamsScriptable& team, int week) {
    if (week < 0 || static_cast<size_t>(week) >= team.fixtureTeamsId.size()) return nullptr;
    return TeamAt(league, team.fixtureTeamsId[static_cast<size_t>(week)]);
}

void SortById(TeamList& teams) {
    std::sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
}

}  // namespace

void ManinMenuSceneManager::Start() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->careerData || !gm->careerData->league || !gm->careerData->team) {
        mw::Log::Error("Main menu: no running career; nothing to book or show");
        // A match that cannot be booked now must not be booked by a later visit either.
        if (gm) gm->SetEndOfMatch(false);
        return;
    }
    if (gm->GetEndOfMatch()) BookMatch();
    SetTeams();
    SetTeamPositions();
    gm->SetEndOfMatch(false);
    if (normalMenuUI) normalMenuUI->UpdateNormalMenuUI();
    if (transferPanelController) transferPanelController->InitTransferButtons();
}

void ManinMenuSceneManager::BookMatch() {
    GameManager& gm = *GameManager::Instance();
    CareerDataScriptable& career = *gm.careerData;
    LeagueScriptable& league = *career.league;
    const int n = static_cast<int>(league.teams.size());

    // The chance manager and the match screen outlive the match scene's load; the match is
    // over, so they go now.
    if (PositionManager* chances = PositionManager::Instance()) mw::DestroyImmediate(chances->gameObject());
    if (MatchMenuController* screen = MatchMenuController::Instance()) mw::DestroyImmediate(screen->gameObject());

    MatchData* match = gm.matchData;
    if (!match || !match->team1 || !match->team2) {
        mw::Log::Error("Main menu: the finished match has no teams; nothing is booked");
        return;
    }
    const int s1 = match->team1Score;
    const int s2 = match->team2Score;
    match->team1->AfterMatch(s1, s2, ResultFor(s1, s2));
    match->team2->AfterMatch(s2, s1, ResultFor(s2, s1));

    const int week = career.week;
    if (week >= 0 && static_cast<size_t>(week) < career.scoredGoal.size() &&
        static_cast<size_t>(week) < career.concededGoal.size()) {
        career.scoredGoal[static_cast<size_t>(week)] = s1;
        career.concededGoal[static_cast<size_t>(week)] = s2;
    } else {
        mw::Log::Error("Main menu: week {} is outside the season's score lists", week);
    }

    // Shows the week's results; the other pairings of the week are played here.
    if (mainMenuUI) mainMenuUI->OnEndOfMatch();

    if (week == 2 * n - 3) {
        mw::Log::Info("End Of The Season");
        // The summary shows the final table: positions after this last week's results, taken
        // before the new season clears the counters.
        SetTeamPositions();
        if (mainMenuUI) mainMenuUI->OpenEndOfSeasonMenu();
        career.OnEndOfSeason(2 * n - 2);
        for (auto& team : league.teams) team->ResetTeamStats();
    } else {
        career.week += 1;
    }

    // Money stops counting far beyond any career, so a save always holds a budget a load takes.
    career.budget = std::min(career.budget + match->matchRevune, SaveRanges::kMaxBudget);

    // The booked week stays in the live records either way; a save that fails here is made
    // good by the next one, which writes the whole file. The player must know it is not on disk:
    // the file is written in the background, and he is told a frame or so later if it failed.
    JsonData* saves = JsonData::Instance();
    const auto told = [](bool saved) {
        if (saved) return;
        mw::Log::Error("Main menu: the week could not be saved");
        SaveNotice::ShowSaveFailed();
    };
    if (!saves) {
        mw::Log::Error("Main menu: no save service; the week is not saved");
        SaveNotice::ShowSaveFailed();
    } else if (!saves->SaveLeague(told)) {
        told(false);
    }
}

void ManinMenuSceneManager::SetTeams() {
    GameManager& gm = *GameManager::Instance();
    CareerDataScriptable& career = *gm.careerData;
    LeagueScriptable& league = *career.league;
    TeamsScriptable& ourTeam = *career.team;
    const int week = career.week;

    std::vector<TeamsScriptable*> rest;
    rest.reserve(league.teams.size());
    for (auto& team : league.teams) rest.push_back(team.get());
    auto remove = [&rest](const TeamsScriptable* team) { std::erase(rest, team); };

    TeamsScriptable* opponent = OpponentOf(league, ourTeam, week);
    if (!opponent) mw::Log::Error("Main menu: {} has no opponent in week {}", ourTeam.teamName, week);
    if (gm.matchData) {
        gm.matchData->team1 = &ourTeam;
        gm.matchData->team2 = opponent;
    } else {
        mw::Log::Error("Main menu: no match record to set the week's teams in");
    }
    remove(&ourTeam);
    remove(opponent);

    const size_t rows = league.teams.size() >= 2 ? (league.teams.size() - 2) / 2 : 0;
    career.fixtureTeams.clear();
    career.fixtureTeams.reserve(rows);
    for (size_t i = 0; i < rows && !rest.empty(); ++i) {
        TeamsScriptable* home = rest.front();
        TeamsScriptable* away = OpponentOf(league, *home, week);
        remove(home);
        if (!away || std::find(rest.begin(), rest.end(), away) == rest.end()) {
            // A schedule that does not pair this team with a free one: leave the pairing out
            // rather than list a team twice.
            mw::Log::Error("Main menu: {} has no free opponent in week {}", home->teamName, week);
            continue;
        }
        remove(away);
        career.fixtureTeams.push_back({home, away});
    }
}

void ManinMenuSceneManager::SetTeamPositions() {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->careerData && gm->careerData->league) SetTeamPositions(*gm->careerData->league);
}

void ManinMenuSceneManager::SetTeamPositions(LeagueScriptable& league) {
    TeamList& teams = league.teams;
    // Start from id order so that teams equal on every key keep ascending id order; the
    // table view sorts the same way, so positions and the table agree.
    SortById(teams);
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return RanksAbove(*a, *b); });
    for (size_t i = 0; i < teams.size(); ++i) teams[i]->position = static_cast<int>(i) + 1;
    SortById(teams);
}
