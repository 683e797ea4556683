/*
 * Checks practice mode on the services the fixture sets up: which match it prepares, how results
 * are tallied and which scene indices it accepts. The counting test swaps a scene for one that
 * wins at once, so the loop of result, wait and reload runs without input.
 */
#include "SkillSceneFixture.h"

#include "game/data/TeamsScriptable.h"

using namespace scenetest;

namespace {

// A stand-in skill scene that reports a success at its first frame.
class InstantWin : public mw::Behaviour {
public:
    void Start() override { GameManager::Instance()->EndTheScene(1, 0.5f); }
};

class SkillScenePracticeTest : public SkillSceneFixture {};

TEST_F(SkillScenePracticeTest, PracticeMatchIsTheFirstTwoClubsOfTheFirstLeague) {
    const auto& teams = Manager().allLeagues->leagues.front()->teams;
    EXPECT_EQ(Match().team1, teams[0].get());
    EXPECT_EQ(Match().team2, teams[1].get());
    EXPECT_EQ(Manager().careerData->team, teams[0].get());
    ASSERT_NE(Match().homeTeamJerseyTexture, nullptr);
}

TEST_F(SkillScenePracticeTest, EachResultIsCountedAndTheSceneOpensAgain) {
    int builds = 0;
    // Registered after SetUp has run RegisterAll, so this builder is the one the practice opens,
    // and each reload raises the count.
    mw::SceneManager::Register(static_cast<int>(SceneNameEnum::Pass), "Pass", [&builds] {
        ++builds;
        mw::GameObject::Create("Ender").AddComponent<InstantWin>();
    });
    ASSERT_TRUE(GameScenes::BeginPractice(static_cast<int>(SceneNameEnum::Pass)));
    driver.RunFor(2.0);
    SkillScenePractice* practice = SkillScenePractice::Instance();
    ASSERT_NE(practice, nullptr);
    // A result every half second of wait plus the reload: the scene keeps coming back.
    EXPECT_GE(practice->played, 2);
    EXPECT_EQ(practice->successes, practice->played);
    EXPECT_EQ(builds, practice->played + 1);
    // The scene now open has already reported but is not yet counted: with 3 played there are 4
    // builds and 4 reported ends.
    EXPECT_EQ(static_cast<int>(ends.size()), practice->played + (builds > practice->played ? 1 : 0));
}

TEST_F(SkillScenePracticeTest, OnlySkillScenesCanBePractised) {
    for (int index : {-1, 0, 1, 2, 8, 11, 99}) EXPECT_FALSE(GameScenes::BeginPractice(index)) << index;
}

}  // namespace
