#pragma once
// A small world for match tests: two teams, a career record, one language, a game manager,
// the real match scene, and stand-in skill scenes that end with chosen results.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageSystem.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/BoostScript.h"
#include "game/match/EventControl.h"
#include "game/match/EventManager.h"
#include "game/match/MatchData.h"
#include "game/match/MatchMenuController.h"
#include "game/match/MatchScene.h"
#include "game/match/MatchSound.h"
#include "game/match/PositionManager.h"

#include <gtest/gtest.h>

namespace matchtest {

inline constexpr double kFrame = 0.02;
inline const std::vector<int> kSkillScenes = {3, 4, 5, 6, 7, 9};

// A skill scene that ends at its first frame with the next scripted result.
class SceneEnder : public mw::Behaviour {
public:
    int result = 0;
    float wait = 0.5f;
    void Start() override {
        if (PositionManager* chances = PositionManager::Instance())
            chances->SetCurrentMessage("outcome of scene " + std::to_string(mw::SceneManager::activeSceneIndex()));
        GameManager::Instance()->EndTheScene(result, wait);
    }
};

inline void SetRatings(TeamsScriptable& t, int attack, int midrange, int defense) {
    t.attack = attack;
    t.midrange = midrange;
    t.defense = defense;
}

class MatchFixture : public ::testing::Test {
protected:
    mw::Engine engine;
    mw::HeadlessDriver driver{engine, kFrame};
    TeamsScriptable home, away;
    CareerDataScriptable career;
    LanguagesData languages;
    MatchData match{3};
    std::deque<int> sceneResults;      // results the next skill scenes end with
    std::vector<int> scenesOpened;     // build indices of the skill scenes that loaded
    std::vector<int> played, stopped;  // sounds
    bool registerSkillScenes = true;   // false: a build without any skill scene

    void SetUp() override {
        mw::Random::InitState(12345);
        home.teamName = "Home";
        home.teamColor = {1, 0, 0, 1};
        home.sliderColor = {0.9f, 0, 0, 1};
        home.secondColor = {1, 1, 1, 1};
        home.firstColorType = ColorsEnum::Red;
        home.logo.initials = "H";
        away.teamName = "Away";
        away.teamColor = {0, 0, 1, 1};
        away.sliderColor = {0, 0, 0.9f, 1};
        away.secondColor = {1, 1, 0, 1};
        away.firstColorType = ColorsEnum::Blue;
        away.logo.initials = "A";
        SetCareerPowers(75, 72, 78);
        SetRatings(away, 80, 76, 70);
        career.team = &home;
        career.week = 4;
        match.team1 = &home;
        match.team2 = &away;

        LanguageSystem& en = languages.languages[0];
        for (int m = 0; m < kMessageTypeCount; ++m)
            *en.MessagePool(static_cast<MessageType>(m)) = {"pool " + std::to_string(m)};
        en.KickOff = "Kick-off";
        en.matchended = "Full time";
        en.week = "Week";
        en.next = "Next";

        MatchSound::SetPlayer([this](int i) { played.push_back(i); }, [this](int i) { stopped.push_back(i); });

        mw::SceneManager::Register(0, "start", [this] {
            auto& gm = mw::GameObject::Create("GameManager").AddComponent<GameManager>();
            gm.matchData = &match;
            gm.languagesData = &languages;
            gm.currentLanguage = &languages.languages[0];
            gm.careerData = &career;
        });
        RegisterMatchScene();
        for (int index : registerSkillScenes ? kSkillScenes : std::vector<int>{}) {
            mw::SceneManager::Register(index, "skill", [this, index] {
                scenesOpened.push_back(index);
                auto& ender = mw::GameObject::Create("SkillScene").AddComponent<SceneEnder>();
                if (!sceneResults.empty()) {
                    ender.result = sceneResults.front();
                    sceneResults.pop_front();
                }
            });
        }
        mw::SceneManager::LoadSceneNow(0);
        driver.Step();
    }

    void TearDown() override { MatchSound::SetPlayer({}, {}); }

    void SetCareerPowers(int def, int mid, int attack) {
        career.defPower = def;
        career.midPower = mid;
        career.attackPower = attack;
    }

    // Loads the match scene and runs its first frame (the reset happens in its start).
    void StartMatch() {
        mw::SceneManager::LoadSceneNow(2);
        driver.Step();
    }

    // Teams whose chance powers start below zero and fall further at every failed check:
    // no chance ever comes, and every check doubles that side's (negative) increase.
    void MakeChancesImpossible() {
        SetCareerPowers(-10, 0, 0);
        SetRatings(away, -10, 0, 0);
    }

    PositionManager& Chances() { return *PositionManager::Instance(); }
    MatchMenuController& Screen() { return *MatchMenuController::Instance(); }
    BoostScript& Boost() { return *Screen().boostController; }
    GameManager& Manager() { return *GameManager::Instance(); }

    // Texts of the feed's rows that show an event, top to bottom.
    std::vector<std::string> FeedTexts() {
        std::vector<std::string> out;
        for (auto& row : Screen().eventManager->events)
            if (row && row->text && !row->text->text().empty()) out.push_back(row->text->text());
        return out;
    }

    // Presses a widget the way a finger would, at the centre of its rect.
    void TapOn(const mw::Component& widget) { driver.Tap(CentreOf(widget)); }
    static glm::vec2 CentreOf(const mw::Component& widget) {
        const auto& rect = static_cast<const mw::ui::RectTransform&>(widget.transform()).rect();
        return {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    }
    // Runs until a widget just shown again takes presses, as a player sees it before pressing.
    bool WaitUntilPressable(const mw::Component& widget) {
        return driver.RunUntil([&] { return engine.TakesPressAt(CentreOf(widget)); }, 100);
    }

    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 20000) { return driver.RunUntil(pred, maxFrames); }
};

}  // namespace matchtest
