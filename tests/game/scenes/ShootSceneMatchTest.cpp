// A goal in the shoot scene is a goal of the match: the real match scene with its chance
// manager opens the real shoot scene as a finishing scene, the shot is played by touch, and the
// result comes back to the scoreboard and the feed.
#include "KickSceneFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/match/EventControl.h"
#include "game/match/EventManager.h"
#include "game/match/MatchMenuController.h"
#include "game/match/PositionManager.h"

#include <algorithm>

using namespace kickscenetest;

namespace {

class ShootSceneMatchTest : public KickSceneFixture {
protected:
    // The match screen with a finishing chance of the career team opening the shoot scene.
    void OpenShootSceneFromTheMatch() {
        mw::SceneManager::LoadSceneNow(static_cast<int>(SceneNameEnum::MatchMenu));
        driver.Step(2);
        PositionManager& chances = *PositionManager::Instance();
        chances.ChangeInWaitTime(true);  // a chance is in progress: the clock stands
        Match().positionState = 1;       // its finishing scene
        Manager().OpenMatchScene(static_cast<int>(SceneNameEnum::Shoot));
        ASSERT_TRUE(driver.RunUntil(
            [] { return mw::SceneManager::activeSceneIndex() == static_cast<int>(SceneNameEnum::Shoot); }, 300));
        driver.Step();
        // A clear sight of goal from straight in front.
        for (NPCController* npc : Footballers(NPCTYPE::opponent)) mw::DestroyImmediate(npc->gameObject());
        g = GoalLineZ();
        Ball().transform().SetPosition({0.0f, 0.0f, g - 23.0f});
        Ball().Restart();  // the aim is measured from here
        Keeper()->transform().SetPosition({0.0f, 0.0f, g - 0.6f});
        driver.Step();
    }
    // The keeper out of the way: these tests are about what the match makes of the result.
    void KeeperAside() { Keeper()->transform().SetPosition({-20.0f, 0.0f, g - 0.6f}); }
    float g = 0.0f;  // the goal line
    std::string LastFeedLine() {
        const auto& rows = MatchMenuController::Instance()->eventManager->events;
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if (*it && (*it)->text && !(*it)->text->text().empty()) return (*it)->text->text();
        return {};
    }
};

TEST_F(ShootSceneMatchTest, GoalInTheShootSceneIsAGoalOnTheScoreboardAndInTheFeed) {
    ASSERT_NO_FATAL_FAILURE(OpenShootSceneFromTheMatch());
    const int before = Match().team1Score;
    EXPECT_FALSE(MatchMenuController::Instance()->score->gameObject().activeInHierarchy() &&
                 Manager().gameState == GameStates::MatchMenu)
        << "the match screen is hidden while the scene plays";

    KeeperAside();
    ASSERT_TRUE(Kick({0.0f, 1.0f, g}, 1.0f));
    ASSERT_TRUE(RunUntilResult());
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_EQ(ends[0].result, 1) << "into the empty goal";

    // After the 1.5 s wait the match screen is back with the goal.
    driver.RunFor(1.6);
    EXPECT_EQ(Manager().gameState, GameStates::MatchMenu);
    EXPECT_EQ(Match().team1Score, before + 1);
    EXPECT_EQ(MatchMenuController::Instance()->score->text(),
              std::to_string(before + 1) + " - " + std::to_string(Match().team2Score));
    const auto& pool = Manager().currentLanguage->CompleteShoot;
    EXPECT_NE(std::find(pool.begin(), pool.end(), LastFeedLine()), pool.end()) << LastFeedLine();
    EXPECT_EQ(Match().positionState, 0);
    EXPECT_FALSE(PositionManager::Instance()->InWaitTime()) << "the clock runs again";

    // The shoot scene stays loaded behind the match screen until the next chance, its goal
    // caption still up: the caption must not show through the match screen.
    mw::GameObject* captions = mw::GameObject::Find("Kick captions");
    ASSERT_NE(captions, nullptr);
    auto* captionCanvas = captions->GetComponent<mw::ui::Canvas>();
    auto* matchCanvas = MatchMenuController::Instance()->gameObject().GetComponent<mw::ui::Canvas>();
    ASSERT_TRUE(captionCanvas && matchCanvas);
    EXPECT_LT(captionCanvas->sortOrder(), matchCanvas->sortOrder());
}

TEST_F(ShootSceneMatchTest, SavedShotLeavesTheScoreAndPostsTheKeepersLine) {
    ASSERT_NO_FATAL_FAILURE(OpenShootSceneFromTheMatch());
    const int before = Match().team1Score;
    ASSERT_TRUE(Kick({0.0f, 0.0f, g}, 0.8f));
    ASSERT_TRUE(RunUntilResult());
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_EQ(ends[0].result, 0);
    driver.RunFor(1.4);
    EXPECT_EQ(Match().team1Score, before);
    const auto& pool = Manager().currentLanguage->FailKeeper;
    EXPECT_NE(std::find(pool.begin(), pool.end(), LastFeedLine()), pool.end()) << LastFeedLine();
}

}  // namespace
