/*
 * Tests the season schedule that RoundRobinFixture writes into a league's teams, and the
 * preselection of a league and team for a new career. Small leagues are compared with schedules
 * worked out by hand, and even sizes from 2 to 20 are checked for the rules of a double round
 * robin. Season ties one league, a career record and the generator together, so a test only has to
 * name a team count. The last test builds its records itself, because it needs several leagues to
 * choose from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/data/CareerSceneManager.h"
#include "tests/game/data/DataFixtures.h"

namespace {

// One career league of n teams with the fixture generator pointed at it.
struct Season {
    AllLeaguesScriptable all;
    CareerDataScriptable career;
    // Must stay below the two records: members are built in declaration order and the generator is
    // constructed from both.
    CareerSceneManager generator{career, all};

    explicit Season(int n) {
        all.leagues.push_back(datatest::MakeLeague(n));
        // The list owns the league and the career only points at it.
        career.league = all.leagues[0].get();
    }
    TeamList& Teams() { return career.league->teams; }
    std::vector<int> Ids(int team) { return Teams()[static_cast<size_t>(team)]->fixtureTeamsId; }
};

TEST(RoundRobinFixture, TwoTeamsMeetEveryWeek) {
    Season s(2);
    s.generator.RoundRobinFixture();
    // Two teams make a half of n - 1 = 1 week, so the season has two weeks and the same opponent
    // in both.
    EXPECT_EQ(s.Ids(0), (std::vector<int>{1, 1}));
    EXPECT_EQ(s.Ids(1), (std::vector<int>{0, 0}));
}

TEST(RoundRobinFixture, FourTeamsFollowTheCircleMethod) {
    Season s(4);
    s.generator.RoundRobinFixture();
    // Three weeks a half. T0 meets 3, 2, 1 and then the same again; week 0 is T0-T3 and T1-T2,
    // which the first column of the four lists shows.
    EXPECT_EQ(s.Ids(0), (std::vector<int>{3, 2, 1, 3, 2, 1}));
    EXPECT_EQ(s.Ids(1), (std::vector<int>{2, 3, 0, 2, 3, 0}));
    EXPECT_EQ(s.Ids(2), (std::vector<int>{1, 0, 3, 1, 0, 3}));
    EXPECT_EQ(s.Ids(3), (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

TEST(RoundRobinFixture, EightTeamsPairAsWorkedOut) {
    Season s(8);
    s.generator.RoundRobinFixture();
    // Opponent of T0..T7 in weeks 0, 1 and 6 (the last week of the first half):
    // week 0 T0-T7 T1-T6 T2-T5 T3-T4; week 1 T0-T6 T7-T5 T1-T4 T2-T3; week 6 T0-T1 T2-T7 T3-T6 T4-T5.
    const std::vector<std::pair<int, std::vector<int>>> weeks = {
        {0, {7, 6, 5, 4, 3, 2, 1, 0}},
        {1, {6, 4, 3, 2, 1, 7, 0, 5}},
        {6, {1, 0, 7, 6, 5, 4, 3, 2}},
    };
    for (const auto& [week, opponents] : weeks) {
        for (int t = 0; t < 8; ++t) {
            EXPECT_EQ(s.Ids(t)[static_cast<size_t>(week)], opponents[static_cast<size_t>(t)]) << "week " << week << " T" << t;
            // Eight teams play seven weeks a half, so week 0 comes back as week 7 and week 6 as
            // week 13.
            EXPECT_EQ(s.Ids(t)[static_cast<size_t>(week + 7)], opponents[static_cast<size_t>(t)]) << "week " << week + 7;
        }
    }
}

// A double round robin without home or away sides: every pair meets once in each half, in the
// same week of each half, and each week pairs every team with exactly one other.
TEST(RoundRobinFixture, EveryTeamMeetsEveryOtherOnceInEachHalf) {
    for (int n = 2; n <= 20; n += 2) {
        SCOPED_TRACE("teams: " + std::to_string(n));
        Season s(n);
        s.generator.RoundRobinFixture();
        const size_t half = static_cast<size_t>(n - 1);
        for (int t = 0; t < n; ++t) {
            const TeamsScriptable& team = *s.Teams()[static_cast<size_t>(t)];
            // Fatal on purpose: the loop below indexes both lists up to 2 * half.
            ASSERT_EQ(team.fixtureTeams.size(), 2 * half);
            ASSERT_EQ(team.fixtureTeamsId.size(), 2 * half);
            std::set<int> firstHalf;
            for (size_t w = 0; w < 2 * half; ++w) {
                const TeamsScriptable* opponent = team.fixtureTeams[w];
                ASSERT_NE(opponent, nullptr);
                ASSERT_NE(opponent, &team);
                ASSERT_EQ(team.fixtureTeamsId[w], opponent->id);
                // The pairing must hold from both sides. A team names one opponent a week, so if
                // that opponent names it back, no third team can share the match.
                ASSERT_EQ(opponent->fixtureTeams[w], &team) << "week " << w << " is not a pairing";
                if (w < half) firstHalf.insert(opponent->id);
                else ASSERT_EQ(opponent, team.fixtureTeams[w - half]);
            }
            // n - 1 different ids in n - 1 weeks, none of them the team's own, means that nobody
            // is met twice in a half and nobody is left out.
            EXPECT_EQ(firstHalf.size(), half);
        }
        // The fixed team meets the others from the last of the list down to the second.
        std::vector<int> expected;
        // For six teams this gives 5, 4, 3, 2, 1.
        for (int id = n - 1; id >= 1; --id) expected.push_back(id);
        const std::vector<int>& ids = s.Teams()[0]->fixtureTeamsId;
        EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + static_cast<long>(half)), expected);
    }
}

TEST(RoundRobinFixture, RunningTwiceGivesTheSameSchedule) {
    Season s(10);
    s.generator.RoundRobinFixture();
    std::vector<std::vector<int>> first;
    for (auto& team : s.Teams()) first.push_back(team->fixtureTeamsId);
    // The second run must replace the lists. If it appended, ten teams would end up with 36 weeks
    // instead of 18.
    s.generator.RoundRobinFixture();
    for (size_t t = 0; t < s.Teams().size(); ++t) EXPECT_EQ(s.Teams()[t]->fixtureTeamsId, first[t]);
}

TEST(RoundRobinFixture, LeaguesThatCannotBePairedAreLeftAlone) {
    for (const int n : {0, 1, 3, 5}) {
        Season s(n);
        // A marker that no league of this size could have as an id, so even a cleared list would
        // be noticed.
        for (auto& team : s.Teams()) team->fixtureTeamsId = {42};
        s.generator.RoundRobinFixture();
        for (auto& team : s.Teams()) {
            EXPECT_EQ(team->fixtureTeamsId, std::vector<int>{42}) << n << " teams";
            EXPECT_TRUE(team->fixtureTeams.empty());
        }
    }
}

TEST(CareerSceneManager, SetAwakeLeagueAndTeamPreselectsTheAuthoredLeague) {
    AllLeaguesScriptable all;
    for (int k = 0; k < 3; ++k) {
        all.leagues.push_back(datatest::MakeLeague(4));
        // MakeLeague sets no league id, so it is set to the list position here.
        all.leagues.back()->id = k;
    }
    CareerDataScriptable career;
    career.teamId = 3;  // left over from an earlier career
    CareerSceneManager generator(career, all);
    // Picks the third league and, with it, the third name in the list passed in.
    generator.leagueOrder = 2;
    const std::vector<std::string> names = {"Anglia", "Italia", "Brasil"};
    generator.SetAwakeLeagueAndTeam(names);

    EXPECT_EQ(career.league, all.leagues[2].get());
    EXPECT_EQ(career.team, all.leagues[2]->teams[0].get());
    EXPECT_EQ(career.teamId, 0);
    EXPECT_EQ(career.leagueId, 2);
    EXPECT_EQ(career.leagueName, "Brasil");

    // Moves the choice to the last team first, otherwise going back to team 0 would change nothing
    // that could be seen.
    career.team = all.leagues[2]->teams[3].get();
    career.teamId = 3;
    generator.AssignFirstTeamAsCurrentTeam();
    EXPECT_EQ(career.team, all.leagues[2]->teams[0].get());
    EXPECT_EQ(career.teamId, 0);
}

}  // namespace
