// The hub's weekly bookkeeping on the real scene: the match result into both teams and the
// career, the week or the season moved on, the revenue added, the save, the week's pairings
// and the table positions.
#include <algorithm>
#include <array>
#include <numeric>
#include <map>
#include <set>
#include <vector>

#include "HubFixture.h"
#include "game/match/WeeklyFixtureButtonController.h"

namespace hubtest {
namespace {

using Hub = HubFixture;

struct Counters {
    int played, won, drawn, lost, scored, conceded, points;
};

void ExpectCounters(const TeamsScriptable& t, const Counters& c) {
    SCOPED_TRACE(t.teamName);
    EXPECT_EQ(t.played, c.played);
    EXPECT_EQ(t.won, c.won);
    EXPECT_EQ(t.drawn, c.drawn);
    EXPECT_EQ(t.lost, c.lost);
    EXPECT_EQ(t.goalScored, c.scored);
    EXPECT_EQ(t.concededGoal, c.conceded);
    EXPECT_EQ(t.point, c.points);
    EXPECT_EQ(t.averaj, c.scored - c.conceded);
}

TEST_F(Hub, ANewCareerOpensOnTheHomePanelWithoutBookingOrSaving) {
    StartCareer();
    const auto savedBefore = fs::last_write_time(SaveFile());
    const std::string textBefore = SavedGame().dump();

    EXPECT_EQ(Career().week, 0);
    for (auto& team : League().teams) EXPECT_EQ(team->played, 0);
    EXPECT_TRUE(Shown(Ui().normalMenu));
    EXPECT_TRUE(Shown(Ui().MainButtonsParent));
    EXPECT_FALSE(Shown(Ui().endOfMatchButtons));
    EXPECT_FALSE(Shown(Ui().endOfSeasonMenu));
    EXPECT_FALSE(Preview().isOpen);
    EXPECT_FALSE(Manager().GetEndOfMatch());
    EXPECT_EQ(Match().team1, &Ours());
    EXPECT_EQ(Match().team2, &Team(Ours().fixtureTeamsId[0]));

    // Opening it again, still without a match, books nothing either.
    OpenHub(false);
    EXPECT_EQ(Career().week, 0);
    EXPECT_EQ(Ours().played, 0);
    EXPECT_EQ(fs::last_write_time(SaveFile()), savedBefore);
    EXPECT_EQ(SavedGame().dump(), textBefore);
}

struct BookingCase {
    int ours, theirs;
    Counters ourCounters, theirCounters;
};

TEST_F(Hub, AMatchIsBookedForBothTeamsTheCareerAndTheSaveFile) {
    const BookingCase cases[] = {
        {1, 1, {1, 0, 1, 0, 1, 1, 1}, {1, 0, 1, 0, 1, 1, 1}},  // a draw: draw for both
        {2, 1, {1, 1, 0, 0, 2, 1, 3}, {1, 0, 0, 1, 1, 2, 0}},  // a 2-1 win: win and loss
        {0, 3, {1, 0, 0, 1, 0, 3, 0}, {1, 1, 0, 0, 3, 0, 3}},  // a 0-3 loss
    };
    for (const BookingCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.ours) + "-" + std::to_string(c.theirs));
        StartCareer();
        TeamsScriptable& opponent = *Match().team2;
        const float budgetBefore = Career().budget;
        const int weekBefore = Career().week;

        PlayWeek(c.ours, c.theirs, 4.75f);

        ExpectCounters(Ours(), c.ourCounters);
        ExpectCounters(opponent, c.theirCounters);
        EXPECT_EQ(Career().scoredGoal[static_cast<size_t>(weekBefore)], c.ours);
        EXPECT_EQ(Career().concededGoal[static_cast<size_t>(weekBefore)], c.theirs);
        EXPECT_EQ(Career().week, weekBefore + 1);
        EXPECT_FLOAT_EQ(Career().budget, budgetBefore + 4.75f);
        EXPECT_FALSE(Manager().GetEndOfMatch());

        // The match's own services are gone; the results of the week are on screen.
        EXPECT_EQ(PositionManager::Instance(), nullptr);
        EXPECT_EQ(MatchMenuController::Instance(), nullptr);
        EXPECT_TRUE(Shown(Ui().endOfMatchButtons));
        EXPECT_FALSE(Shown(Ui().MainButtonsParent));
        EXPECT_FALSE(Shown(Ui().normalMenu));
        EXPECT_TRUE(Preview().gameObject().activeInHierarchy());

        // Every other pairing of the week was played too, once.
        for (auto& team : League().teams) EXPECT_EQ(team->played, 1) << team->teamName;

        const nlohmann::json saved = SavedGame();
        EXPECT_EQ(saved["week"], weekBefore + 1);
        EXPECT_FLOAT_EQ(saved["budget"].get<float>(), Career().budget);
        EXPECT_EQ(saved["scoredGoal"][weekBefore], c.ours);
        EXPECT_EQ(saved["concededGoal"][weekBefore], c.theirs);
        const nlohmann::json& ourSaved = saved["teams"][static_cast<size_t>(Ours().id)];
        EXPECT_EQ(ourSaved["point"], c.ourCounters.points);
        EXPECT_EQ(ourSaved["goalScored"], c.ours);
        EXPECT_EQ(saved["teams"][static_cast<size_t>(opponent.id)]["point"], c.theirCounters.points);

        // The next week is paired: the career team meets its week-1 opponent.
        EXPECT_EQ(Match().team2, &Team(Ours().fixtureTeamsId[1]));
    }
}

TEST_F(Hub, TheWeeksOtherPairingsFollowTheScheduleAndHoldEveryTeamOnce) {
    StartCareer();
    for (int week = 0; week < 3; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        const auto& rows = Career().fixtureTeams;
        ASSERT_EQ(rows.size(), (League().teams.size() - 2) / 2);
        std::set<const TeamsScriptable*> seen = {&Ours(), Match().team2};
        const TeamsScriptable* previousHome = nullptr;
        for (const auto& row : rows) {
            ASSERT_NE(row[0], nullptr);
            ASSERT_NE(row[1], nullptr);
            EXPECT_EQ(row[1], &Team(row[0]->fixtureTeamsId[static_cast<size_t>(week)]));
            EXPECT_EQ(row[0]->fixtureTeamsId[static_cast<size_t>(week)], row[1]->id);
            // Each row's home side is the lowest id left over.
            if (previousHome) {
                EXPECT_GT(row[0]->id, previousHome->id);
            }
            previousHome = row[0];
            EXPECT_TRUE(seen.insert(row[0]).second);
            EXPECT_TRUE(seen.insert(row[1]).second);
        }
        EXPECT_EQ(seen.size(), League().teams.size());
        PlayWeek(1, 0, 1.0f);
    }
}

TEST_F(Hub, PositionsFollowPointsAndTeamsLevelOnPointsKeepAscendingIdOrder) {
    StartCareer();
    LeagueScriptable& league = League();
    const size_t n = league.teams.size();
    // Points in blocks of three equal values, so most teams share their points with others.
    std::vector<int> points(n);
    for (size_t i = 0; i < n; ++i) points[i] = static_cast<int>((i * 7) % 6) * 3;
    for (size_t i = 0; i < n; ++i) league.teams[i]->point = points[i];
    // A list that is not in id order on entry still comes out ranked the same and in id order.
    std::reverse(league.teams.begin(), league.teams.end());

    ManinMenuSceneManager::SetTeamPositions(league);

    std::vector<int> byRank(n);
    std::iota(byRank.begin(), byRank.end(), 0);
    std::stable_sort(byRank.begin(), byRank.end(), [&](int a, int b) { return points[a] > points[b]; });
    for (size_t rank = 0; rank < n; ++rank) {
        const int id = byRank[rank];
        EXPECT_EQ(league.teams[static_cast<size_t>(id)]->id, id);
        EXPECT_EQ(league.teams[static_cast<size_t>(id)]->position, static_cast<int>(rank) + 1) << "team " << id;
    }
    // Spot check of the tie rule: of two teams level on points, the lower id stands higher.
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            if (points[a] == points[b]) {
                EXPECT_LT(league.teams[a]->position, league.teams[b]->position);
            }
}

TEST_F(Hub, TheSeasonClosesAfterWeekIndex33OfAnEighteenTeamLeagueAndTheRevenueIsAddedAfterwards) {
    ASSERT_EQ(Content().AllLeagues().leagues[kTurkey]->teams.size(), 18u);
    StartCareer();
    ASSERT_EQ(WeekCount(), 34);
    Career().tacticNumbers.assign(Career().tacticNumbers.size(), 1);

    // Weeks 0 to 32: a 1-0 win every week.
    for (int week = 0; week < 33; ++week) PlayWeek(1, 0, 1.0f);
    ASSERT_EQ(Career().week, 33);
    ASSERT_EQ(Career().season, 0);
    EXPECT_FALSE(Shown(Ui().endOfSeasonMenu));

    std::vector<std::string> log;
    mw::Log::SetLevel(mw::LogLevel::Info);
    mw::Log::SetSink([&log](mw::LogLevel, std::string_view line) { log.emplace_back(line); });
    const float budgetBefore = Career().budget;
    PlayWeek(2, 1, 4.75f);
    mw::Log::SetSink({});
    mw::Log::SetLevel(mw::LogLevel::Warn);

    EXPECT_NE(std::find(log.begin(), log.end(), "End Of The Season"), log.end());
    // The new season: week 0, season 1, fresh per-week lists for 34 weeks, tactics cleared.
    EXPECT_EQ(Career().week, 0);
    EXPECT_EQ(Career().season, 1);
    EXPECT_EQ(Career().scoredGoal, std::vector<int>(34, 0));
    EXPECT_EQ(Career().concededGoal, std::vector<int>(34, 0));
    for (int tactic : Career().tacticNumbers) EXPECT_EQ(tactic, 0);
    for (auto& team : League().teams) ExpectCounters(*team, {0, 0, 0, 0, 0, 0, 0});
    // Everyone level on 0 points: the new season's table starts in id order.
    for (auto& team : League().teams) EXPECT_EQ(team->position, team->id + 1) << team->teamName;
    // The last match's revenue counts, after the season's close.
    EXPECT_FLOAT_EQ(Career().budget, budgetBefore + 4.75f);

    const nlohmann::json saved = SavedGame();
    EXPECT_EQ(saved["week"], 0);
    EXPECT_EQ(saved["season"], 1);
    EXPECT_FLOAT_EQ(saved["budget"].get<float>(), Career().budget);
    EXPECT_EQ(saved["scoredGoal"].size(), 34u);
    for (const auto& team : saved["teams"]) {
        EXPECT_EQ(team["point"], 0);
        EXPECT_EQ(team["played"], 0);
    }

    // The summary shows the season just finished: 34 wins, 35 goals for, 1 against, top.
    EXPECT_TRUE(Shown(Ui().endOfSeasonMenu));
    EXPECT_TRUE(Shown(Ui().endOfSeasonButton));
    EXPECT_FALSE(Shown(Ui().endOfMatchButtons));
    EXPECT_FALSE(Shown(Ui().MainButtonsParent));
    EXPECT_FALSE(Preview().isOpen);
    const LanguageSystem& en = Language();
    EXPECT_EQ(Summary().endOfSeasonText->text(), en.endOfTheSeason);
    EXPECT_EQ(Summary().positionText->text(), en.position + " : 1");
    EXPECT_EQ(Summary().goalScoredText->text(), en.goalScored + " : 35");
    EXPECT_EQ(Summary().concededGoalText->text(), en.concededGoal + " : 1");
    EXPECT_EQ(Summary().supporterText->text(), en.supporter + " : " + en.very + " " + en.happy);

    // Next leads to the home panel of the new season, paired for its first week.
    TapButton("EndOfSeasonNextButton");
    EXPECT_FALSE(Shown(Ui().endOfSeasonMenu));
    EXPECT_TRUE(Shown(Ui().normalMenu));
    EXPECT_TRUE(Shown(Ui().MainButtonsParent));
    EXPECT_EQ(Overview().seasonAndWeekText->text(), en.season + " 2 - " + en.week + " 1");
    EXPECT_EQ(Match().team2, &Team(Ours().fixtureTeamsId[0]));
}

TEST_F(Hub, TheSummaryShowsTheTablePositionAfterTheLastWeeksResults) {
    StartCareer();
    for (int week = 0; week < 33; ++week) PlayWeek(0, 0, 0.0f);
    // Everyone level, the career team a point behind: last before the final week. A win then
    // lifts it above at least its beaten opponent.
    for (auto& team : League().teams) team->point = 60;
    Ours().point = 59;
    ManinMenuSceneManager::SetTeamPositions(League());
    ASSERT_EQ(Ours().position, 18);
    // Points, goal difference and goals scored before the last week.
    std::map<std::string, std::array<int, 3>> keys;
    for (auto& team : League().teams) keys[team->teamName] = {team->point, team->averaj, team->goalScored};
    const int positionBeforeLastWeek = Ours().position;

    PlayWeek(5, 0, 0.0f);

    // The final table from the week's result list: every line is home, "h - a", away.
    int lines = 0;
    for (auto* line : Preview().gameObject().GetComponentsInChildren<WeeklyFixtureButtonController>(true)) {
        const std::string result = line->resultText->text();
        const size_t dash = result.find(" - ");
        ASSERT_NE(dash, std::string::npos) << result;
        const int home = std::stoi(result.substr(0, dash)), away = std::stoi(result.substr(dash + 3));
        const std::string& homeName = line->homeTeamNameText->text();
        const std::string& awayName = line->awayTeamNameText->text();
        ASSERT_TRUE(keys.count(homeName) && keys.count(awayName));
        auto book = [](std::array<int, 3>& k, int scored, int conceded) {
            k[0] += scored > conceded ? 3 : scored == conceded ? 1 : 0;
            k[1] += scored - conceded;
            k[2] += scored;
        };
        book(keys[homeName], home, away);
        book(keys[awayName], away, home);
        ++lines;
    }
    ASSERT_EQ(lines, 9);
    // Above the career team: more points, then a better goal difference, then more goals, then
    // equal on all three with a lower id.
    int expected = 1;
    const std::array<int, 3> ours = keys[Ours().teamName];
    for (auto& team : League().teams) {
        const std::array<int, 3> k = keys[team->teamName];
        if (k > ours || (k == ours && team->id < Ours().id)) ++expected;
    }
    EXPECT_EQ(Summary().positionText->text(), Language().position + " : " + std::to_string(expected));
    // The last week moved the career team, so the place before it would be the wrong answer.
    EXPECT_NE(expected, positionBeforeLastWeek);
}

}  // namespace
}  // namespace hubtest
