#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/Helpers.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/match/MatchMenuController.h"
#include "game/match/PositionManager.h"

#include <gtest/gtest.h>

using namespace mw;

namespace {

// The frame time of these tests; 1.2 s of game time is exactly 60 frames of 0.02 s.
constexpr double kFrame = 0.02;

// The teams and the match record are declared before the engine, so they are destroyed after it
// and the pointers held by scene objects stay valid. The driver takes the engine by reference and
// therefore has to follow it.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            teams[i].id = i;
            teams[i].teamName = i == 0 ? "Home" : "Away";
            teams[i].attack = teams[i].midrange = teams[i].defense = 70;
            teams[i].firstColorType = i == 0 ? ColorsEnum::Red : ColorsEnum::Blue;
        }
        match.team1 = &teams[0];
        match.team2 = &teams[1];

        // The scene builders capture this fixture, so they may only run while the test that
        // registered them is alive.
        SceneManager::Register(0, "first", [this] { BuildManager(); });
        // The match scene: its screen controller with a panel, and the chance manager.
        SceneManager::Register(2, "match", [this] {
            auto& menuGo = GameObject::Create("MatchMenuController");
            auto& menu = menuGo.AddComponent<MatchMenuController>();
            menu.MatchMenuUi = &GameObject::Create("MatchMenuUi", &menuGo.transform());
            GameObject::Create("PositionManager").AddComponent<PositionManager>();
            // Counts how often the scene was built, which lets a test see that a delayed load has
            // not happened yet.
            matchScenesBuilt++;
        });
        SceneManager::Register(5, "shoot", [] { GameObject::Create("ShootScene"); });
        SceneManager::Register(8, "hub", [] { GameObject::Create("Hub"); });
        SceneManager::LoadSceneNow(0);
        driver.Step();
    }

    // The record pointers are filled in here, after the component was added; a manager created
    // without this helper has no match data.
    GameManager& BuildManager() {
        auto& gm = GameObject::Create("GameManager").AddComponent<GameManager>();
        gm.matchData = &match;
        gm.languagesData = &languages;
        return gm;
    }

    // Returns null as long as there is no match screen, so check it before use in a test that
    // opens the match late.
    GameObject* Panel() const {
        auto* menu = MatchMenuController::Instance();
        return menu ? menu->MatchMenuUi.get() : nullptr;
    }

    TeamsScriptable teams[2];
    MatchData match;
    LanguagesData languages;
    int matchScenesBuilt = 0;
    Engine engine;
    HeadlessDriver driver{engine, kFrame};
};

}  // namespace

TEST_F(GameManagerTest, NewerSingletonReplacesTheOlderAndKeepsItsOwnFields) {
    GameManager* first = GameManager::Instance();
    ASSERT_NE(first, nullptr);
    first->gameState = GameStates::Playing;
    Ref<GameObject> firstObject(first->gameObject());

    // Made without BuildManager on purpose: its default state and empty match data show that
    // nothing is copied over from the older manager.
    auto& second = GameObject::Create("GameManager2").AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), &second);
    EXPECT_EQ(second.gameState, GameStates::MatchMenu);
    EXPECT_EQ(second.matchData, nullptr);
    // The older object is removed by the next frame, while Instance already gives the newer one
    // before it.
    driver.Step();
    EXPECT_FALSE(firstObject);  // the whole older object is gone
    EXPECT_EQ(GameManager::Instance(), &second);
}

TEST_F(GameManagerTest, SurvivesSceneChangesAndIsForgottenWhenTheGameQuits) {
    GameManager* gm = GameManager::Instance();
    gm->OpenScene(8);
    driver.Step(3);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 8);
    EXPECT_EQ(GameManager::Instance(), gm);
    engine.Quit();
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(GameManagerTest, OpenSceneChangesNeitherStateNorEndOfMatch) {
    GameManager* gm = GameManager::Instance();
    gm->gameState = GameStates::MainMenu;
    gm->SetEndOfMatch(true);
    gm->OpenScene(8);
    driver.Step(3);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 8);
    EXPECT_EQ(gm->gameState, GameStates::MainMenu);
    EXPECT_TRUE(gm->GetEndOfMatch());
}

TEST_F(GameManagerTest, OpenMatchSceneWaitsThenLoadsAndOnlySkillScenesHideThePanel) {
    GameManager* gm = GameManager::Instance();
    gm->OpenMatchScene(2);
    driver.Step(59);  // 1.18 s: not yet
    EXPECT_EQ(matchScenesBuilt, 0);
    // 62 frames in all, or 1.24 s, which takes the game past the wait of 1.2 s.
    driver.Step(3);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 2);
    driver.Step(2);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->activeSelf());
    EXPECT_EQ(gm->gameState, GameStates::MatchMenu);

    // The second call starts from a loaded match screen. The panel and the state may change only
    // once the skill scene is really there, so the old screen stays visible during the wait.
    gm->OpenMatchScene(5);
    driver.Step(61);  // waited, the load was asked for, not finished yet
    EXPECT_EQ(gm->gameState, GameStates::MatchMenu);
    EXPECT_TRUE(Panel()->activeSelf());
    driver.RunUntil([] { return SceneManager::activeSceneIndex() == 5; }, 5);
    driver.Step();  // the task resumes after the swap
    EXPECT_EQ(SceneManager::activeSceneIndex(), 5);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_EQ(gm->gameState, GameStates::Playing);
    // The match screen's controllers live on under the skill scene.
    EXPECT_NE(MatchMenuController::Instance(), nullptr);
    EXPECT_NE(PositionManager::Instance(), nullptr);
}

TEST_F(GameManagerTest, EndTheSceneActsOnALaterFrameAndHandsTheResultOn) {
    SceneManager::LoadSceneNow(2);
    driver.Step();
    PositionManager::Instance()->ResetPositionManager();
    GameManager* gm = GameManager::Instance();
    Panel()->SetActive(false);
    gm->gameState = GameStates::Playing;

    // Even with a delay of 0 the call itself changes nothing; the three checks below hold until
    // the driver steps.
    gm->EndTheScene(1, 0.0f);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_EQ(gm->gameState, GameStates::Playing);
    EXPECT_EQ(PositionManager::Instance()->SuccededPos(), 0);
    driver.Step();
    EXPECT_TRUE(Panel()->activeSelf());
    EXPECT_EQ(gm->gameState, GameStates::MatchMenu);
    EXPECT_EQ(PositionManager::Instance()->SuccededPos(), 1);
}

TEST_F(GameManagerTest, EndTheSceneWithoutTheMatchScreenIsLoggedNotFatal) {
    std::vector<std::string> warnings;
    // The sink writes into a local vector, so it has to be removed before the vector goes out of
    // scope.
    Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level >= LogLevel::Warn) warnings.emplace_back(m);
    });
    GameManager* gm = GameManager::Instance();
    gm->gameState = GameStates::Playing;
    gm->EndTheScene(0, 0.5f);
    // 30 frames are 0.6 s, enough to pass the delay of 0.5 s.
    driver.Step(30);
    Log::SetSink({});
    EXPECT_EQ(gm->gameState, GameStates::MatchMenu);
    EXPECT_EQ(warnings.size(), 2u);  // no screen to show, no chance manager to tell
}

TEST_F(GameManagerTest, ChanceLanguagePicksTheEntryOfTheEnumValue) {
    for (size_t i = 0; i < languages.languages.size(); ++i) languages.languages[i].languageName = "lang" + std::to_string(i);
    GameManager* gm = GameManager::Instance();
    // The enum value is used as the index into the table: 3 must give the entry named lang3 above.
    gm->ChanceLanguage(static_cast<LanguagesEnum>(3));
    ASSERT_NE(gm->currentLanguage, nullptr);
    EXPECT_EQ(gm->currentLanguage, &languages.languages[3]);
    EXPECT_EQ(gm->currentLanguage->languageName, "lang3");
}

TEST_F(GameManagerTest, DestroyChildrenEmptiesANodeAndLeavesALeafAlone) {
    Transform& list = GameObject::Create("list").transform();
    Helpers::DestroyChildren(list);  // no children: nothing happens
    EXPECT_EQ(list.childCount(), 0u);
    Ref<GameObject> row(GameObject::Create("row", &list));
    Ref<GameObject> cell(GameObject::Create("cell", &row->transform()));
    GameObject::Create("row2", &list);
    Helpers::DestroyChildren(list);
    // The row is switched off at once but still exists, so it can be read here. It and its cell
    // are gone only after the next frame.
    EXPECT_FALSE(row->activeInHierarchy());
    driver.Step();
    EXPECT_EQ(list.childCount(), 0u);
    EXPECT_FALSE(row);
    EXPECT_FALSE(cell);
    EXPECT_TRUE(list.gameObject().activeSelf());
}
