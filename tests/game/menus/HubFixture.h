#pragma once
// The real main menu hub on the shipped content: a boot scene that brings the persistent
// services (game manager, sound manager, save service) and starts a career, the real match
// scene, a stand-in first menu, and the hub itself. Saves go to a fresh temporary folder.
#include <filesystem>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/system/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/career/EndOfSeasonController.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/core/SoundManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/ContentStore.h"
#include "game/data/JsonData.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/match/MatchMenuController.h"
#include "game/match/MatchScene.h"
#include "game/match/PositionManager.h"
#include "game/match/PreviewMatchMenuController.h"
#include "game/menus/MainButtonsController.h"
#include "game/menus/MainMenuUiController.h"
#include "game/menus/ManinMenuSceneManager.h"
#include "game/menus/MenuScenes.h"
#include "game/menus/NormalMenuController.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace hubtest {

namespace fs = std::filesystem;

inline constexpr int kBoot = static_cast<int>(SceneNameEnum::StartMenu);
inline constexpr int kFirstMenu = static_cast<int>(SceneNameEnum::FirstMenu);
inline constexpr int kMatch = static_cast<int>(SceneNameEnum::MatchMenu);
inline constexpr int kHub = static_cast<int>(SceneNameEnum::MainMenu);
inline constexpr int kTurkey = 3;  // an 18-team league of the shipped content

// Marks the stand-in first menu.
class FirstMenuMarker : public mw::Behaviour {};

class HubFixture : public testsupport::GameFixture {
protected:
    HubFixture() : GameFixture("mw-hub", 1.0 / 60.0, 2024) {}

    int leagueIndex = kTurkey;
    int teamIndex = 4;
    int languageIndex = 0;  // English

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameFixture::SetUp());
        mw::SceneManager::Register(kBoot, "Boot", [this] { BuildBoot(); });
        mw::SceneManager::Register(kFirstMenu, "FirstMenu", [] {
            mw::GameObject::Create("FirstMenu").AddComponent<FirstMenuMarker>();
        });
        RegisterMatchScene();
        mw::SceneManager::Register(kHub, "MainMenu", [] { BuildMainMenuScene(); });
    }

    void TearDown() override {
        // The match record outlives the test; it must not point at this test's team records.
        MatchRecord().team1 = nullptr;
        MatchRecord().team2 = nullptr;
        Content().CareerData().fixtureTeams.clear();
    }

    // The services the first menu and the career scene would bring, and a new career.
    void BuildBoot() {
        ContentStore& content = Content();
        auto& gm = mw::GameObject::Create("GameManager").AddComponent<GameManager>();
        gm.careerData = &content.CareerData();
        gm.allLeagues = &content.AllLeagues();
        gm.matchData = &MatchRecord();
        gm.languagesData = &content.Languages();
        gm.currentLanguage = &content.Languages().languages[static_cast<size_t>(languageIndex)];
        CreateSoundManager();
        mw::GameObject::Create("JsonData").AddComponent<JsonData>();
    }

    // A new career in the chosen league and team, as the new-career panel starts it.
    void NewCareer() {
        ContentStore& content = Content();
        CareerDataScriptable& career = content.CareerData();
        LeagueScriptable& league = *content.AllLeagues().leagues[static_cast<size_t>(leagueIndex)];
        career.careerNumber = 0;
        career.leagueId = leagueIndex;
        career.league = &league;
        career.teamId = teamIndex;
        career.team = league.teams[static_cast<size_t>(teamIndex)].get();
        career.playerName = "Ali";
        ASSERT_NE(JsonData::Instance(), nullptr);
        EXPECT_TRUE(JsonData::Instance()->InitLeague());
        MatchRecord().team1 = nullptr;
        MatchRecord().team2 = nullptr;
    }

    // Boots and opens the hub as a new career does (no match to book).
    void StartCareer() {
        mw::SceneManager::LoadSceneNow(kBoot);
        driver.Step();
        NewCareer();
        OpenHub(false);
    }

    void OpenHub(bool afterMatch) {
        Manager().SetEndOfMatch(afterMatch);
        mw::SceneManager::LoadSceneNow(kHub);
        driver.Step();
    }

    // Plays this week's match through the real match scene with a chosen final score, then
    // enters the hub as the result screen does.
    void PlayWeek(int ourGoals, int theirGoals, float revenue) {
        mw::SceneManager::LoadSceneNow(kMatch);
        driver.Step();
        MatchData& match = MatchRecord();
        match.team1Score = ourGoals;
        match.team2Score = theirGoals;
        match.matchRevune = revenue;
        OpenHub(true);
    }

    GameManager& Manager() { return *GameManager::Instance(); }
    CareerDataScriptable& Career() { return Content().CareerData(); }
    LeagueScriptable& League() { return *Career().league; }
    TeamsScriptable& Team(int id) { return *League().teams[static_cast<size_t>(id)]; }
    TeamsScriptable& Ours() { return *Career().team; }
    MatchData& Match() { return MatchRecord(); }
    const LanguageSystem& Language() { return *Manager().currentLanguage; }
    int WeekCount() { return 2 * static_cast<int>(League().teams.size()) - 2; }

    template <class T>
    T& Find() {
        T* found = nullptr;
        for (mw::GameObject* root : {mw::GameObject::Find("MainMenuCanvas"), mw::GameObject::Find("ManinMenuSceneManager")})
            if (root && !found) found = root->GetComponentInChildren<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    MainMenuUiController& Ui() { return Find<MainMenuUiController>(); }
    MainButtonsController& Buttons() { return Find<MainButtonsController>(); }
    NormalMenuController& Overview() { return Find<NormalMenuController>(); }
    PreviewMatchMenuController& Preview() { return Find<PreviewMatchMenuController>(); }
    EndOfSeasonController& Summary() { return Find<EndOfSeasonController>(); }

    static bool Shown(const mw::Ref<mw::GameObject>& object) { return object && object->activeInHierarchy(); }

    // Presses the named button where the player sees it.
    void TapButton(const std::string& name) {
        mw::GameObject* go = mw::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        ASSERT_TRUE(go->activeInHierarchy()) << name << " is not on screen";
        const mw::Rect& r = static_cast<const mw::ui::RectTransform&>(go->transform()).rect();
        driver.Tap({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }

    // Presses a button object where the player sees it.
    void TapObject(mw::GameObject& go) {
        ASSERT_TRUE(go.activeInHierarchy()) << go.name() << " is not on screen";
        const mw::Rect& r = static_cast<const mw::ui::RectTransform&>(go.transform()).rect();
        driver.Tap({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
    // The options' back arrow.
    void CloseOptions() {
        mw::Transform* back = Ui().optionsMenu->transform().Find("Header/BackButton");
        ASSERT_NE(back, nullptr);
        TapObject(back->gameObject());
    }

    nlohmann::json SavedGame() { return nlohmann::json::parse(data.SlotText(0))["gameData"]; }
    fs::path SaveFile() { return data.SlotFile(0); }
};

}  // namespace hubtest
