// The whole game by touch, from the first menu to a played week booked in the hub: play, an
// empty slot, start, the hub's play pressed twice, the match to its final whistle, the result
// view, and back in the hub with the week booked and saved; then the hub's panels. And a whole
// season the same way, to its summary and the next season. Skill scenes that are not built yet
// are stood in for by a scene that ends the chance as missed.
#include "SkillSceneStandIns.h"
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/system/AdService.h"
#include "engine/system/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/career/CareerButtonController.h"
#include "game/career/CareerController.h"
#include "game/career/EndOfSeasonController.h"
#include "game/core/GameManager.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneNameEnum.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/ContentStore.h"
#include "game/data/JsonData.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/match/MatchMenuController.h"
#include "game/match/MatchResultController.h"
#include "game/match/PreviewMatchMenuController.h"
#include "game/menus/MainMenuUiController.h"
#include "game/menus/MenuController.h"
#include "game/menus/NormalMenuController.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr int kFirstMenu = static_cast<int>(SceneNameEnum::FirstMenu);
constexpr int kCareerScene = static_cast<int>(SceneNameEnum::StartMenu);
constexpr int kMatch = static_cast<int>(SceneNameEnum::MatchMenu);
constexpr int kHub = static_cast<int>(SceneNameEnum::MainMenu);
constexpr int kSkillScenes[] = {3, 4, 5, 6, 7, 9};

// Stands in for a skill scene that is not built yet: the chance is missed.
class MissedChance : public mw::Behaviour {
public:
    void Start() override { GameManager::Instance()->EndTheScene(0, 0.3f); }
};

class FirstWeekByTouch : public testsupport::GameFixture {
protected:
    FirstWeekByTouch() : GameFixture("mw-e2e", 1.0 / 30.0, 31) {}

    void SetUp() override {
        mw::AdService::SetFill(mw::AdFill::Off);
        ASSERT_NO_FATAL_FAILURE(GameFixture::SetUp());
        GameScenes::RegisterAll();
        e2e::StandInForSkillScenes();
        for (int index : kSkillScenes)
            if (!mw::SceneManager::IsRegistered(index))
                mw::SceneManager::Register(index, "SkillStandIn", [] {
                    mw::GameObject::Create("SkillStandIn").AddComponent<MissedChance>();
                });
    }

    void TearDown() override {
        MatchRecord().team1 = nullptr;
        MatchRecord().team2 = nullptr;
        Content().CareerData().fixtureTeams.clear();
        mw::AdService::SetFill(mw::AdFill::Default);
    }

    void Tap(const mw::GameObject& go) {
        ASSERT_TRUE(go.activeInHierarchy()) << go.name() << " is not on screen";
        const mw::Rect& r = static_cast<const mw::ui::RectTransform&>(go.transform()).rect();
        driver.Tap({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
    void Tap(const mw::Component& c) { Tap(c.gameObject()); }
    void TapNamed(const std::string& name) {
        mw::GameObject* go = mw::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        Tap(*go);
    }
    bool RunUntilScene(int index, int frames = 120) {
        return driver.RunUntil([index] { return mw::SceneManager::activeSceneIndex() == index; }, frames);
    }

    // From the first menu to the hub of a new career in the first slot, by touch.
    void StartNewCareerByTouch() {
        mw::SceneManager::LoadSceneNow(kFirstMenu);
        driver.Step();
        TapNamed("PlayButton");
        ASSERT_TRUE(RunUntilScene(kCareerScene));
        driver.Step();
        auto* slots = mw::GameObject::Find("StartMenu")->GetComponentInChildren<CareerController>(true);
        ASSERT_NE(slots, nullptr);
        Tap(*slots->careeerButton[0]->slotButton);
        MenuController& menu = *mw::GameObject::Find("StartMenu")->GetComponent<MenuController>();
        ASSERT_TRUE(Shown(menu.newCareerMenu));
        Tap(*menu.startLeagueButton);
        ASSERT_TRUE(RunUntilScene(kHub));
        driver.Step();
    }

    // From the hub's home panel: play twice, the match to its final whistle, its next button,
    // the result view's next button, and back in the hub.
    void PlayWeekByTouch() {
        TapNamed("PlayButton");
        ASSERT_TRUE(Hub().previewMatchMenuController->isOpen);
        TapNamed("PreviewNextButton");
        ASSERT_TRUE(RunUntilScene(kMatch));
        driver.Step();
        ASSERT_TRUE(driver.RunUntil([] { return MatchRecord().endOfMatch; }, 40000));
        MatchMenuController* screen = MatchMenuController::Instance();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(driver.RunUntil([screen] { return Shown(screen->nextButtonPanel); }, 600));
        mw::Transform* next = screen->nextButtonPanel->transform().Find("NextButton");
        ASSERT_NE(next, nullptr);
        Tap(next->gameObject());
        auto* result = screen->gameObject().GetComponentInChildren<MatchResultController>();
        ASSERT_NE(result, nullptr);
        driver.Step();
        Tap(*result->nextButton);
        ASSERT_TRUE(RunUntilScene(kHub, 600));
        driver.Step();
    }

    static CareerDataScriptable& Career() { return Content().CareerData(); }
    static MainMenuUiController& Hub() {
        return *mw::GameObject::Find("MainMenuCanvas")->GetComponentInChildren<MainMenuUiController>(true);
    }
    static bool Shown(const mw::Ref<mw::GameObject>& g) { return g && g->activeInHierarchy(); }
    nlohmann::json SavedGame() { return nlohmann::json::parse(data.SlotText(0))["gameData"]; }
};

TEST_F(FirstWeekByTouch, FromTheFirstMenuToAWeekBookedInTheHub) {
    StartNewCareerByTouch();

    // The hub of a new career: week 1, the first opponent lined up, nothing booked.
    ASSERT_NE(Career().team, nullptr);
    TeamsScriptable& ours = *Career().team;
    TeamsScriptable* opponent = MatchRecord().team2;
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(Career().week, 0);
    const float budgetAtStart = Career().budget;
    EXPECT_TRUE(Shown(Hub().normalMenu));

    PlayWeekByTouch();
    const int ourGoals = MatchRecord().team1Score, theirGoals = MatchRecord().team2Score;
    const float revenue = MatchRecord().matchRevune;
    EXPECT_GT(revenue, 0.0f);

    // Back in the hub: the week is booked, saved, and its results are on screen.
    EXPECT_EQ(MatchMenuController::Instance(), nullptr);
    EXPECT_EQ(Career().week, 1);
    EXPECT_EQ(Career().scoredGoal[0], ourGoals);
    EXPECT_EQ(Career().concededGoal[0], theirGoals);
    EXPECT_EQ(ours.played, 1);
    EXPECT_EQ(opponent->played, 1);
    EXPECT_EQ(ours.goalScored, ourGoals);
    EXPECT_EQ(opponent->goalScored, theirGoals);
    EXPECT_FLOAT_EQ(Career().budget, budgetAtStart + revenue);
    for (auto& team : Career().league->teams) EXPECT_EQ(team->played, 1) << team->teamName;
    const nlohmann::json saved = SavedGame();
    EXPECT_EQ(saved["week"], 1);
    EXPECT_EQ(saved["scoredGoal"][0], ourGoals);
    EXPECT_FLOAT_EQ(saved["budget"].get<float>(), Career().budget);
    EXPECT_TRUE(Shown(Hub().endOfMatchButtons));

    // On to the home panel of week 2, then every panel of the hub.
    TapNamed("EndOfMatchNextButton");
    EXPECT_TRUE(Shown(Hub().normalMenu));
    auto* overview = Hub().normalMenu->GetComponent<NormalMenuController>();
    const LanguageSystem& language = *GameManager::Instance()->currentLanguage;
    EXPECT_EQ(overview->seasonAndWeekText->text(), language.season + " 1 - " + language.week + " 2");
    EXPECT_EQ(MatchRecord().team2, Career().league->teams[static_cast<size_t>(ours.fixtureTeamsId[1])].get());
    for (const char* button : {"LeagueButton", "TacticsButton", "TransferButton", "HomeButton"}) {
        SCOPED_TRACE(button);
        TapNamed(button);
    }
    EXPECT_TRUE(Shown(Hub().normalMenu));

    // Exit leads back to the first menu.
    TapNamed("ExitButton");
    ASSERT_TRUE(RunUntilScene(kFirstMenu));
}

TEST_F(FirstWeekByTouch, AWholeSeasonByTouchEndsInTheSummaryAndTheNextSeason) {
    StartNewCareerByTouch();
    const int weeks = 2 * static_cast<int>(Career().league->teams.size()) - 2;
    TeamsScriptable& ours = *Career().team;
    float budget = Career().budget;
    int scored = 0, conceded = 0;
    for (int week = 0; week < weeks; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        ASSERT_EQ(Career().week, week);
        PlayWeekByTouch();
        budget += MatchRecord().matchRevune;
        scored += MatchRecord().team1Score;
        conceded += MatchRecord().team2Score;
        if (week + 1 < weeks) {
            ASSERT_TRUE(Shown(Hub().endOfMatchButtons));
            TapNamed("EndOfMatchNextButton");
        }
    }
    // The summary of the season just finished, then the first week of the next one.
    ASSERT_TRUE(Shown(Hub().endOfSeasonMenu));
    const LanguageSystem& language = *GameManager::Instance()->currentLanguage;
    auto* summary = Hub().endOfSeasonMenu->GetComponent<EndOfSeasonController>();
    EXPECT_EQ(summary->goalScoredText->text(), language.goalScored + " : " + std::to_string(scored));
    EXPECT_EQ(summary->concededGoalText->text(), language.concededGoal + " : " + std::to_string(conceded));
    EXPECT_EQ(Career().season, 1);
    EXPECT_EQ(Career().week, 0);
    EXPECT_EQ(ours.played, 0);
    EXPECT_FLOAT_EQ(Career().budget, budget);
    const nlohmann::json saved = SavedGame();
    EXPECT_EQ(saved["season"], 1);
    EXPECT_EQ(saved["week"], 0);
    EXPECT_FLOAT_EQ(saved["budget"].get<float>(), budget);

    TapNamed("EndOfSeasonNextButton");
    EXPECT_TRUE(Shown(Hub().normalMenu));
    PlayWeekByTouch();
    EXPECT_EQ(Career().season, 1);
    EXPECT_EQ(Career().week, 1);
    EXPECT_EQ(ours.played, 1);
}

}  // namespace
