/*
 * Plays matches between two teams and checks what they leave in the teams' counters. PlayMatch
 * draws a result and a score from the shared random stream and books them into both sides, so a
 * test that needs repeatable draws has to seed the stream first. One test measures result shares
 * over many runs, and another replays the draws from the same seed to predict the score. The rest
 * call smaller steps directly: booking a result, resetting the counters, the first budget and the
 * doubled fixture list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/TeamsScriptable.h"
#include "tests/game/data/DataFixtures.h"

using datatest::MakeTeam;

namespace {

// One pair of rating sums and how often the home side should win, draw and lose. The three shares
// add up to 1: for 211 against 210 they are about 0.470, 0.226 and 0.304. Swapping the sums swaps
// the win and lose shares.
struct SplitCase {
    int homeSum;
    int awaySum;
    double homeWin, draw, homeLose;  // expected shares
};

// Expected shares come from the worked values: at |d| = 1 the stronger side wins on [0, 2.16),
// draws on [2.16, 3.2) and loses on [3.2, 4.6]; at |d| = 10 the split of [0, 6.4] is 3.6, 1.4,
// 1.4; at |d| = 30 the split of [0, 10.4] is 6.8, 2.2, 1.4.
const SplitCase kSplits[] = {
    {210, 210, 0.40, 0.20, 0.40},
    {211, 210, 2.16 / 4.6, 1.04 / 4.6, 1.4 / 4.6},
    {210, 211, 1.4 / 4.6, 1.04 / 4.6, 2.16 / 4.6},
    {220, 210, 0.5625, 0.21875, 0.21875},
    {200, 210, 0.21875, 0.21875, 0.5625},
    {240, 210, 6.8 / 10.4, 2.2 / 10.4, 1.4 / 10.4},
};

class PlayMatchSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(PlayMatchSplit, ResultSharesFollowTheRatingDifference) {
    const SplitCase& c = GetParam();
    // 200000 seeded matches: one standard error of a share is at most 0.0011, so a tolerance
    // of 0.005 is about four and a half of them, yet catches a threshold off by 0.01.
    constexpr int kRuns = 200000;
    constexpr double kTolerance = 0.005;
    // The seed is built from both sums, 210210 being added for the even pair, so each row has its
    // own stream and a failing row fails again on the next run.
    mw::Random::InitState(0x5eed0000u + static_cast<unsigned>(c.homeSum * 1000 + c.awaySum));
    auto home = MakeTeam(0, c.homeSum);
    auto away = MakeTeam(1, c.awaySum);
    // The same two teams play all the runs, so their counters are the tallies and no separate
    // count is kept.
    for (int i = 0; i < kRuns; ++i) home->PlayMatch(*away);

    // Fatal, because the shares below divide by kRuns and mean nothing if some matches weren't
    // booked.
    ASSERT_EQ(home->played, kRuns);
    EXPECT_NEAR(home->won / double(kRuns), c.homeWin, kTolerance);
    EXPECT_NEAR(home->drawn / double(kRuns), c.draw, kTolerance);
    EXPECT_NEAR(home->lost / double(kRuns), c.homeLose, kTolerance);
    // The away side is booked with the mirror image of every result.
    EXPECT_EQ(away->won, home->lost);
    EXPECT_EQ(away->lost, home->won);
    EXPECT_EQ(away->drawn, home->drawn);
}

INSTANTIATE_TEST_SUITE_P(Ratings, PlayMatchSplit, ::testing::ValuesIn(kSplits));

TEST(PlayMatch, EveryScoreFitsItsResultAndIsBookedOnceForBothSides) {
    mw::Random::InitState(77);
    // Rating differences of 0, 1, -60 and 95, so the score rules are tried with even sides, a
    // slight favourite and a heavy favourite on either side.
    const std::pair<int, int> sums[] = {{210, 210}, {211, 210}, {180, 240}, {270, 175}};
    for (const auto& [homeSum, awaySum] : sums) {
        auto home = MakeTeam(0, homeSum, "Home");
        auto away = MakeTeam(1, awaySum, "Away");
        for (int i = 0; i < 3000; ++i) {
            // The counters run on through all 3000 matches, so their values before the match are
            // kept and the checks below look at what this one match added.
            const int homePoints = home->point, awayPoints = away->point;
            const int homePlayed = home->played, awayPlayed = away->played;
            const int homeFor = home->goalScored, awayFor = away->goalScored;
            const MatchScore score = home->PlayMatch(*away);
            const int h = score[0][0], a = score[0][1];
            ASSERT_GE(h, 0);
            ASSERT_GE(a, 0);
            if (h == a) {
                ASSERT_LE(h, 3);
                ASSERT_EQ(home->point - homePoints, 1);
                ASSERT_EQ(away->point - awayPoints, 1);
            } else {
                const int winner = std::max(h, a), loser = std::min(h, a);
                // The loser has 0 to 3 goals and the margin is 1 to 3, so no side can score more
                // than 6.
                ASSERT_LE(loser, 3);
                ASSERT_GE(winner - loser, 1);
                ASSERT_LE(winner - loser, 3);
                ASSERT_EQ(home->point - homePoints, h > a ? 3 : 0);
                ASSERT_EQ(away->point - awayPoints, a > h ? 3 : 0);
            }
            ASSERT_EQ(home->played, homePlayed + 1);
            ASSERT_EQ(away->played, awayPlayed + 1);
            ASSERT_EQ(home->goalScored - homeFor, h);
            ASSERT_EQ(away->goalScored - awayFor, a);
            // Checked against the running totals after each match, so a difference that goes stale
            // even once is caught.
            ASSERT_EQ(home->averaj, home->goalScored - home->concededGoal);
            ASSERT_EQ(away->averaj, away->goalScored - away->concededGoal);
        }
        EXPECT_EQ(home->won + home->drawn + home->lost, home->played);
        EXPECT_EQ(home->goalScored, away->concededGoal);
        EXPECT_EQ(home->concededGoal, away->goalScored);
    }
}

// The order of draws is part of the contract: a seeded career must simulate the same weeks on
// every build. The result draw comes first, then the loser's (or the draw's) goals, then the
// winner's goals from loser + 1 to loser + 3.
TEST(PlayMatch, DrawsResultThenLosingGoalsThenWinningGoals) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        for (const int awaySum : {210, 200}) {  // equal ratings, then a difference of 10
            auto home = MakeTeam(0, 210);
            auto away = MakeTeam(1, awaySum);
            // Seeded after both teams are made, so PlayMatch takes the first number of the stream
            // whatever making a team may draw.
            mw::Random::InitState(seed);
            const MatchScore score = home->PlayMatch(*away);

            // Back to the start of the same stream: the draws below must match PlayMatch's in
            // order, range and number type, or the predicted score drifts from the real one.
            mw::Random::InitState(seed);
            int expectHome, expectAway;
            MatchResult result;
            if (awaySum == 210) {
                // Equal ratings draw a whole number from 0 to 4: 0 and 1 win, 2 and 3 lose, 4
                // draws, which gives the 40, 40 and 20 percent of the even row in kSplits.
                const int r = mw::Random::Range(0, 5);
                result = r < 2 ? MatchResult::win : r < 4 ? MatchResult::lose : MatchResult::draw;
            } else {
                // Unequal ratings draw a float instead. With a difference of 10 the cuts lie at
                // 3.6 and 3.6 + 1.4 = 5.0, and the draw sits between win and loss, unlike in the
                // equal case.
                const float x = mw::Random::Range(0.0f, 6.4f);
                result = x < 3.6f ? MatchResult::win : x < 5.0f ? MatchResult::draw : MatchResult::lose;
            }
            if (result == MatchResult::draw) {
                // A draw takes a single number for both sides; a second call would shift the
                // stream.
                expectHome = expectAway = mw::Random::Range(0, 4);
            } else {
                const int loser = mw::Random::Range(0, 4);
                // The upper end of a whole-number range is left out, so a loser on 2 gives
                // Range(3, 6) and a winner on 3, 4 or 5.
                const int winner = mw::Random::Range(loser + 1, loser + 4);
                expectHome = result == MatchResult::win ? winner : loser;
                expectAway = result == MatchResult::win ? loser : winner;
            }
            ASSERT_EQ(score[0][0], expectHome) << "seed " << seed;
            ASSERT_EQ(score[0][1], expectAway) << "seed " << seed;
        }
    }
}

TEST(PlayMatch, LogsThePowerDifferenceAndBothBookings) {
    std::vector<std::string> lines;
    const mw::LogLevel previous = mw::Log::Level();
    mw::Log::SetLevel(mw::LogLevel::Debug);
    // The view is copied into a string, since the logged text need not outlive the call.
    mw::Log::SetSink([&](mw::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto home = MakeTeam(0, 207, "Lions");
    auto away = MakeTeam(1, 210, "Eagles");
    home->PlayMatch(*away);
    // The sink refers to the local lines, so it has to be removed before the test returns.
    mw::Log::SetSink({});
    mw::Log::SetLevel(previous);

    // The difference is home minus away, 207 - 210 = -3, and the home side is booked first.
    // Comparing the whole list also rules out extra lines.
    const std::vector<std::string> expected = {"power Diff -3", "After Match Team: Lions", "After Match Team: Eagles"};
    EXPECT_EQ(lines, expected);
}

TEST(AssignScore, WithoutAnOpponentBooksOnlyThisTeam) {
    auto team = MakeTeam(0, 210);
    // No seed is needed: whatever goals are drawn, a win must have more scored than conceded.
    const MatchScore score = team->AssignScore(MatchResult::win);
    EXPECT_GT(score[0][0], score[0][1]);
    EXPECT_EQ(team->played, 1);
    EXPECT_EQ(team->point, 3);
}

// A score with its result and what that one match should add to each counter; averaj is the
// match's own goal difference.
struct BookingCase {
    int scored, conceded;
    MatchResult result;
    int point, won, drawn, lost, averaj;
};

TEST(AfterMatch, BooksOneMatchIntoTheCounters) {
    const BookingCase cases[] = {
        {2, 1, MatchResult::win, 3, 1, 0, 0, 1},
        {1, 1, MatchResult::draw, 1, 0, 1, 0, 0},
        {0, 3, MatchResult::lose, 0, 0, 0, 1, -3},
    };
    for (const BookingCase& c : cases) {
        auto team = MakeTeam(0, 210);
        team->goalScored = 4;  // earlier matches: 4 for, 2 against
        team->concededGoal = 2;
        team->AfterMatch(c.scored, c.conceded, c.result);
        EXPECT_EQ(team->played, 1);
        EXPECT_EQ(team->point, c.point);
        EXPECT_EQ(team->won, c.won);
        EXPECT_EQ(team->drawn, c.drawn);
        EXPECT_EQ(team->lost, c.lost);
        EXPECT_EQ(team->goalScored, 4 + c.scored);
        EXPECT_EQ(team->concededGoal, 2 + c.conceded);
        // Only the earlier goals were set, not an earlier averaj, so the value has to come from
        // the totals: after 0-3 it is 4 - 5 = -1, which is 2 + (-3).
        EXPECT_EQ(team->averaj, 2 + c.averaj);
    }
}

TEST(TeamsScriptable, ResetTeamStatsClearsCountersButKeepsPosition) {
    auto team = MakeTeam(0, 210);
    team->position = 4;
    // A 3-1 win and a goalless draw leave 2 played, 4 points and a difference of 2 for the reset
    // to clear.
    team->AfterMatch(3, 1, MatchResult::win);
    team->AfterMatch(0, 0, MatchResult::draw);
    team->ResetTeamStats();
    EXPECT_EQ(team->position, 4);
    for (int counter : {team->played, team->won, team->drawn, team->lost, team->goalScored, team->concededGoal,
                        team->averaj, team->point})
        EXPECT_EQ(counter, 0);
}

TEST(TeamsScriptable, FirstBudgetIsRatingSumMinus198) {
    const struct {
        int attack, midrange, defense;
        float budget;
    } cases[] = {{70, 70, 70, 12.0f}, {75, 72, 70, 19.0f}, {60, 65, 62, -11.0f}, {66, 66, 66, 0.0f}};
    for (const auto& c : cases) {
        TeamsScriptable team;
        team.attack = c.attack;
        team.midrange = c.midrange;
        team.defense = c.defense;
        // Exact comparison is fine here, as small whole numbers have no rounding in a float: 75 +
        // 72 + 70 - 198 = 19. Ratings below 198 in sum give a negative budget, not 0.
        EXPECT_EQ(team.CalculateFirstBudget(), c.budget);
    }
}

TEST(TeamsScriptable, DoubleFixtureTeamsRepeatsTheOpponentsInOrder) {
    auto a = MakeTeam(4, 210), b = MakeTeam(7, 210), c = MakeTeam(2, 210);
    TeamsScriptable team;
    team.InitCanBeMatchListAndFixtureTeams(3);
    ASSERT_EQ(team.fixtureTeams.size(), 3u);
    EXPECT_EQ(team.fixtureTeams[0], nullptr);
    // The list holds plain pointers and owns nothing; a, b and c are declared before team and so
    // outlive it.
    team.fixtureTeams = {a.get(), b.get(), c.get()};
    team.DoubleFixtureTeams();
    const std::vector<TeamsScriptable*> expected = {a.get(), b.get(), c.get(), a.get(), b.get(), c.get()};
    EXPECT_EQ(team.fixtureTeams, expected);
    // The test never fills the ids itself, so they must have been taken from the teams in the
    // list, in the same doubled order.
    EXPECT_EQ(team.fixtureTeamsId, (std::vector<int>{4, 7, 2, 4, 7, 2}));
}

}  // namespace
