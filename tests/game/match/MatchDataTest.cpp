/*
 * Checks the numbers MatchData works out for a match between the career team and one opponent.
 * CalculateTeamPowers turns ratings into totals, attack and defence sums and starting chance
 * powers, and IncreasePowers then raises those powers tick by tick. AssignValues clears the score
 * and clock and settles the kits, writing a clash into the opponent's own record. Sides sets up
 * both teams, the career record and the match that points at them.
 */
#include "game/data/CareerDataScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"

#include <gtest/gtest.h>

namespace {

// match keeps pointers to home and away inside the same object, so build it in place: the match in
// a copy would still point at the first object's teams.
struct Sides {
    TeamsScriptable home, away;
    CareerDataScriptable career;
    MatchData match{3};

    // Mind the order: the career team's ratings run defence, midfield, attack, but the opponent's
    // run attack, midfield, defence.
    Sides(int d1, int m1, int a1, int a2, int m2, int d2) {
        career.defPower = d1;
        career.midPower = m1;
        career.attackPower = a1;
        away.attack = a2;
        away.midrange = m2;
        away.defense = d2;
        // The career team's own ratings are not used in a match.
        home.attack = home.midrange = home.defense = 1;
        home.firstColorType = ColorsEnum::Red;
        away.firstColorType = ColorsEnum::Blue;
        match.team1 = &home;
        match.team2 = &away;
    }
};

TEST(MatchDataTest, WorkedExampleToTheLastFloat) {
    Sides s(75, 72, 78, 80, 76, 70);
    s.match.CalculateTeamPowers(s.career);
    const MatchData& m = s.match;
    EXPECT_EQ(m.team1TotalPower, 225);
    EXPECT_EQ(m.GetTeam2TotalPower(), 226);
    EXPECT_EQ(m.team1Attack, 153);
    EXPECT_EQ(m.team2Attack, 156);
    EXPECT_EQ(m.team1Defense, 147);
    EXPECT_EQ(m.team2Defense, 146);
    // The step per tick is 0.005 of the total rating: 225 * 0.005 = 1.125.
    EXPECT_EQ(m.team1Increase, 1.125f);
    EXPECT_EQ(m.team1BaseIncrease, 1.125f);
    // The long literal is the float nearest 1.13 written out as a double. The float is widened for
    // the comparison, so a plain 1.13 would not be equal.
    EXPECT_EQ(m.team2Increase, 1.1299999952316284f);
    EXPECT_EQ(m.team2BaseIncrease, 1.1299999952316284f);
    // A starting power is 0.15 of the total plus the attack sum's lead over the other side's
    // defence sum: 33.75 + (153 - 146) = 40.75. For the opponent it is 33.9 + (156 - 147) = 42.9.
    EXPECT_EQ(m.team1AtckPower, 40.75f);
    EXPECT_EQ(m.baseTeam1, 40.75f);
    EXPECT_EQ(m.team2AtckPower, 42.9000015258789f);
    EXPECT_EQ(m.baseTeam2, 42.9000015258789f);
    EXPECT_EQ(m.team2Pos, 17.2f);
    // The double-precision sums would differ in the last bits.
    EXPECT_NE(static_cast<double>(m.team2AtckPower), 226 * 0.15 + 9);
}

TEST(MatchDataTest, FirstTickPowersOfTheWorkedExample) {
    Sides s(75, 72, 78, 80, 76, 70);
    s.match.CalculateTeamPowers(s.career);
    s.match.IncreasePowers();
    EXPECT_EQ(s.match.team2AtckPower, 42.9000015258789f + 1.1299999952316284f);
    EXPECT_FLOAT_EQ(s.match.team2AtckPower, 44.03f);  // the opponent's first check, 45 in 1400
    s.match.IncreasePowers();
    // Two ticks from 40.75 add 2 * 1.125. These values are exact in binary, so the sum is exactly
    // 43.
    EXPECT_EQ(s.match.team1AtckPower, 43.0f);  // the career team's first check, 43 in 1400
}

TEST(MatchDataTest, AdvantageIsNeverNegative) {
    struct Case {
        int d1, m1, a1, a2, m2, d2;
        float power1, power2;
    };
    // A lead below zero counts as 0 and takes nothing off the power: in the first case 40 - 180
    // leaves the career team with 60 * 0.15 = 9.
    const Case cases[] = {
        // Opponent's defence sum 180 above the career team's attack sum 40: advantage 0.
        {20, 20, 20, 10, 90, 90, 60 * 0.15f, 190 * 0.15f + (100 - 40)},
        // The other way round.
        {90, 90, 90, 10, 10, 10, 270 * 0.15f + (180 - 20), 30 * 0.15f},
        // Both sums equal: both advantages 0.
        {50, 50, 50, 50, 50, 50, 150 * 0.15f, 150 * 0.15f},
    };
    for (const Case& c : cases) {
        Sides s(c.d1, c.m1, c.a1, c.a2, c.m2, c.d2);
        s.match.CalculateTeamPowers(s.career);
        EXPECT_EQ(s.match.team1AtckPower, c.power1) << c.d1 << "," << c.a2;
        EXPECT_EQ(s.match.team2AtckPower, c.power2) << c.d1 << "," << c.a2;
    }
}

TEST(MatchDataTest, WeakAttackGivesNegativeGoalPercentage) {
    Sides s(70, 70, 70, 20, 30, 80);
    s.match.CalculateTeamPowers(s.career);
    // This percentage has no floor at zero, unlike the advantage above: -30 * 0.2 gives -6.
    EXPECT_EQ(s.match.team2Pos, -30.0f * 0.2f);
    EXPECT_LT(s.match.team2Pos, 0.0f);
}

TEST(MatchDataTest, KitClashChangesOnlyTheOpponent) {
    for (bool clash : {false, true}) {
        // A new pair for each round, because a clash overwrites the away team's colours and would
        // carry over.
        Sides s(70, 70, 70, 70, 70, 70);
        s.home.teamColor = s.home.sliderColor = {1, 0, 0, 1};
        s.away.teamColor = {0, 0, 1, 1};
        s.away.sliderColor = {0, 0, 0.8f, 1};
        s.away.secondColor = {1, 1, 1, 1};
        // The clash is decided by the colour types alone; the red and blue colours set above are
        // the same in both rounds.
        s.away.firstColorType = clash ? ColorsEnum::Red : ColorsEnum::Blue;
        s.match.AssignValues(s.career);
        EXPECT_EQ(s.home.teamColor, mw::Color(1, 0, 0, 1));
        EXPECT_EQ(s.home.sliderColor, mw::Color(1, 0, 0, 1));
        EXPECT_EQ(s.match.homeTeamJerseyTexture, &s.home.JerseyTexture);
        if (clash) {
            EXPECT_EQ(s.away.teamColor, mw::Color(1, 1, 1, 1));
            EXPECT_EQ(s.away.sliderColor, mw::Color(1, 1, 1, 1));
            // In a clash the away side has no jersey texture at all, so code that draws the kit
            // has to expect null here.
            EXPECT_EQ(s.match.awayTeamJerseyTexture, nullptr);
        } else {
            EXPECT_EQ(s.away.teamColor, mw::Color(0, 0, 1, 1));
            EXPECT_EQ(s.away.sliderColor, mw::Color(0, 0, 0.8f, 1));
            EXPECT_EQ(s.match.awayTeamJerseyTexture, &s.away.JerseyTexture);
        }
    }
}

TEST(MatchDataTest, AssignValuesStartsAFreshMatch) {
    Sides s(70, 70, 70, 70, 70, 70);
    s.match.team1Score = 3;
    s.match.team2Score = 2;
    s.match.minute = 90;
    s.match.endOfMatch = true;
    s.match.positionState = 1;
    s.match.AssignValues(s.career);
    EXPECT_EQ(s.match.team1Score, 0);
    EXPECT_EQ(s.match.team2Score, 0);
    EXPECT_EQ(s.match.minute, 0);
    EXPECT_FALSE(s.match.endOfMatch);
    EXPECT_EQ(s.match.positionState, 0);
}

TEST(MatchDataTest, TacticOperations) {
    Sides s(75, 72, 78, 80, 76, 70);
    s.match.CalculateTeamPowers(s.career);
    s.match.SetForDefense();
    // Each call moves the attack sum by 10 and leaves the defence sum alone: 153 falls to 143,
    // then two attacking calls bring it to 163.
    EXPECT_EQ(s.match.team1Attack, 143);
    EXPECT_EQ(s.match.team1Defense, 147);
    s.match.SetForAttack();
    s.match.SetForAttack();
    EXPECT_EQ(s.match.team1Attack, 163);
    EXPECT_EQ(s.match.team1AtckPower, 40.75f);  // no chance number changes until recomputed
}

TEST(MatchDataTest, FinishTheMatchReadsNinety) {
    for (int reached : {0, 45, 89}) {
        Sides s(70, 70, 70, 70, 70, 70);
        s.match.minute = reached;
        // Jumps straight to the end from whatever minute was reached, without playing the ticks
        // between.
        s.match.FinishTheMatch();
        EXPECT_EQ(s.match.minute, 90);
        EXPECT_TRUE(s.match.endOfMatch);
    }
}

}  // namespace
