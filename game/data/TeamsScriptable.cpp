/*
 * Keeps one club's season: its opponents week by week, its simulated matches and the counters that
 * rank it. PlayMatch turns the rating difference into a result, AssignScore draws goals to fit it,
 * and AfterMatch books them once for each side. The opponent is remembered between calls, so
 * AssignScore books against the team last given to PlayMatch. The opponent list is first sized
 * with empty weeks and doubled once it has been filled.
 */
#include "game/data/TeamsScriptable.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

void TeamsScriptable::ResetTeamStats() {
    played = 0;
    won = 0;
    drawn = 0;
    lost = 0;
    goalScored = 0;
    concededGoal = 0;
    averaj = 0;
    point = 0;
}

// Ratings of 70, 71 and 72 give 213 - 198 = 15; a sum below 198 gives a negative budget.
float TeamsScriptable::CalculateFirstBudget() const { return static_cast<float>(attack + midrange + defense - 198); }

void TeamsScriptable::InitCanBeMatchListAndFixtureTeams(int numberOfOpponent) {
    // Drops any earlier opponents; a negative count gives an empty list instead of a huge size_t.
    fixtureTeams.assign(static_cast<size_t>(numberOfOpponent > 0 ? numberOfOpponent : 0), nullptr);
}

void TeamsScriptable::DoubleFixtureTeams() {
    // The copy is needed because the list is cleared before being rebuilt. Seven weeks become
    // fourteen, with week 7 repeating week 0. A second call would double the list again, so call
    // it once per season.
    const std::vector<TeamsScriptable*> firstHalf = fixtureTeams;
    fixtureTeams.clear();
    fixtureTeams.reserve(firstHalf.size() * 2);
    fixtureTeams.insert(fixtureTeams.end(), firstHalf.begin(), firstHalf.end());
    fixtureTeams.insert(fixtureTeams.end(), firstHalf.begin(), firstHalf.end());

    fixtureTeamsId.assign(fixtureTeams.size(), -1);
    for (size_t i = 0; i < fixtureTeams.size(); ++i) {
        // An unfilled week (only possible with an odd team count) keeps -1 instead of
        // reading through an empty entry.
        if (fixtureTeams[i] != nullptr) fixtureTeamsId[i] = fixtureTeams[i]->id;
    }
}

MatchScore TeamsScriptable::PlayMatch(TeamsScriptable& away) {
    awayTeam = &away;
    const int d = (attack + midrange + defense) - (away.attack + away.midrange + away.defense);
    mw::Log::Debug("power Diff {}", d);

    MatchResult result;
    if (d == 0) {
        const int r = mw::Random::Range(0, 5);
        if (r <= 1)
            result = MatchResult::win;
        else if (r <= 3)
            result = MatchResult::lose;
        else
            result = MatchResult::draw;
    } else {
        // Single precision throughout, summed in this order, so every build draws the same
        // thresholds from the same rating difference.
        const float a = static_cast<float>(std::abs(d));
        // For a difference of 10, b is 3.6, c is 5.0 and x is drawn up to 6.4: below 3.6 the
        // stronger side wins, below 5.0 it draws, otherwise it loses. The losing band stays 1.4
        // wide while the others grow with the gap.
        const float b = a * 0.16f + 2.0f;
        const float c = (a * 0.04f + 1.0f) + b;
        const float x = mw::Random::Range(0.0f, c + 1.4f);
        const MatchResult stronger = x < b ? MatchResult::win : (x < c ? MatchResult::draw : MatchResult::lose);
        if (d > 0) {
            result = stronger;
        } else {
            // The draw was made for the stronger side, here the visitors, so win and loss swap to
            // give the home view.
            result = stronger == MatchResult::win    ? MatchResult::lose
                     : stronger == MatchResult::lose ? MatchResult::win
                                                     : MatchResult::draw;
        }
    }
    return AssignScore(result);
}

MatchScore TeamsScriptable::AssignScore(MatchResult matchResult) {
    MatchScore score{};
    int home = 0;
    int away = 0;
    MatchResult awayResult = MatchResult::draw;
    switch (matchResult) {
        case MatchResult::draw:
            home = away = mw::Random::Range(0, 4);
            awayResult = MatchResult::draw;
            break;
        case MatchResult::win:
            away = mw::Random::Range(0, 4);
            // The winner's range starts one above the loser's goals, so the score can't contradict
            // the result.
            home = mw::Random::Range(away + 1, away + 4);
            awayResult = MatchResult::lose;
            break;
        case MatchResult::lose:
            home = mw::Random::Range(0, 4);
            away = mw::Random::Range(home + 1, home + 4);
            awayResult = MatchResult::win;
            break;
    }
    AfterMatch(home, away, matchResult);
    if (awayTeam != nullptr) {
        // Goals swap places for the visitors: a 3-1 home win is booked here as 1 scored, 3
        // conceded, lost.
        awayTeam->AfterMatch(away, home, awayResult);
    } else {
        // Only reachable when called before any PlayMatch; book this side alone.
        mw::Log::Warn("AssignScore for {} without an opponent; only the home side is booked", teamName);
    }
    score[0][0] = home;
    score[0][1] = away;
    return score;
}

// The result is taken as given and not checked against the goals, so callers must pass a matching
// pair.
void TeamsScriptable::AfterMatch(int goals, int conceded, MatchResult result) {
    mw::Log::Debug("After Match Team: {}", teamName);
    played += 1;
    goalScored += goals;
    concededGoal += conceded;
    switch (result) {
        case MatchResult::draw:
            point += 1;
            drawn += 1;
            break;
        case MatchResult::lose:
            lost += 1;
            break;
        case MatchResult::win:
            point += 3;
            won += 1;
            break;
    }
    averaj = goalScored - concededGoal;
}

bool RanksAbove(const TeamsScriptable& a, const TeamsScriptable& b) {
    // Strict comparisons make equal teams rank above each other in neither direction, as a sort's
    // ordering requires.
    if (a.point != b.point) return a.point > b.point;
    if (a.averaj != b.averaj) return a.averaj > b.averaj;
    return a.goalScored > b.goalScored;
}
