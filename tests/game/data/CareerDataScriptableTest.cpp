/*
 * Checks the two ways a career record starts over. RestartCareerData must go back to season 0 and
 * clear ten spare entries, while OnEndOfSeason must move on to the next season and keep the
 * budget, powers and spare lists. Both are run on a record that FillMidCareer has filled with
 * non-zero values, so a field left alone can be told from one that was reset. The test in between
 * starts from a new record whose spare floats hold a single entry.
 */
#include <gtest/gtest.h>

#include "game/data/CareerDataScriptable.h"
#include "game/data/TeamsScriptable.h"

namespace {

// A record in mid-career: season 2, week 9, tactics chosen, spares used.
void FillMidCareer(CareerDataScriptable& career) {
    career.season = 2;
    career.week = 9;
    career.budget = 37.5f;
    career.defPower = 81;
    career.midPower = 77;
    career.attackPower = 90;
    // Four weeks of scores, while the tests ask for 14, so comparing with fourteen zeros shows
    // that the arrays are resized as well as cleared.
    career.scoredGoal = {1, 2, 0, 3};
    career.concededGoal = {0, 2, 1, 1};
    career.tacticNumbers = {1, 0, 1};
    // Twelve entries, two more than a restart clears, so index 11 shows where the clearing stops.
    career.nextFloats.assign(12, 2.5f);
    career.nextInt.assign(12, 7);
    career.nextStrings.assign(12, "kept");
}

TEST(CareerDataScriptable, RestartCareerDataStartsAFreshCareer) {
    CareerDataScriptable career;
    FillMidCareer(career);
    // Taken before the call, because the address is what tells a reset in place from a new array.
    const int* tacticStorage = career.tacticNumbers.data();
    career.RestartCareerData(14);

    EXPECT_EQ(career.season, 0);
    EXPECT_EQ(career.week, 0);
    EXPECT_EQ(career.scoredGoal, std::vector<int>(14, 0));
    EXPECT_EQ(career.concededGoal, std::vector<int>(14, 0));
    EXPECT_EQ(career.tacticNumbers, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(career.tacticNumbers.data(), tacticStorage);  // the authored array stays in place
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(career.nextFloats[i], 0.0f);
        EXPECT_EQ(career.nextInt[i], 0);
        EXPECT_TRUE(career.nextStrings[i].empty());
    }
    // Only the first ten spare entries are cleared.
    EXPECT_EQ(career.nextInt[11], 7);
    // Budget and powers are set by whoever starts the career, not here.
    EXPECT_EQ(career.budget, 37.5f);
}

TEST(CareerDataScriptable, RestartCareerDataGrowsShortSpareArraysToTen) {
    CareerDataScriptable career;
    career.nextFloats = {1.0f};
    career.RestartCareerData(6);
    // The lone 1.0 must turn to zero as well, not just gain nine zeros after it.
    EXPECT_EQ(career.nextFloats, std::vector<float>(10, 0.0f));
    EXPECT_EQ(career.nextInt, std::vector<int>(10, 0));
    EXPECT_EQ(career.nextStrings.size(), 10u);
}

TEST(CareerDataScriptable, OnEndOfSeasonCarriesBudgetPowersAndSparesOver) {
    CareerDataScriptable career;
    FillMidCareer(career);
    career.OnEndOfSeason(14);

    // Season 2 becomes 3, where a restart would have gone back to 0.
    EXPECT_EQ(career.season, 3);
    EXPECT_EQ(career.week, 0);
    EXPECT_EQ(career.scoredGoal, std::vector<int>(14, 0));
    EXPECT_EQ(career.concededGoal, std::vector<int>(14, 0));
    EXPECT_EQ(career.tacticNumbers, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(career.budget, 37.5f);
    EXPECT_EQ(career.defPower, 81);
    EXPECT_EQ(career.midPower, 77);
    EXPECT_EQ(career.attackPower, 90);
    EXPECT_EQ(career.nextFloats, std::vector<float>(12, 2.5f));
    EXPECT_EQ(career.nextInt, std::vector<int>(12, 7));
    EXPECT_EQ(career.nextStrings, std::vector<std::string>(12, "kept"));
}

}  // namespace
