/*
 * Drives the first menu and the career scene through simulated taps and gives tests short ways to
 * reach their controllers, panels and save files. SetUp registers the scenes, then a test calls
 * StartGame or BootIntoCareerScene before using any accessor, because the accessors look objects
 * up by name in the loaded scene and dereference the result unchecked. Taps go to screen points
 * through the shared driver, which then steps the game. The career record is one shared object
 * that SaveCareer overwrites before writing a slot.
 */
#pragma once
// The real first menu and career scene on the shipped content, played by touch through the
// headless driver. Saves and preferences go to a fresh temporary folder; the hub is a stand-in
// that counts how often it was opened.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/system/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/career/CareerButtonController.h"
#include "game/career/CareerController.h"
#include "game/core/GameManager.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneNameEnum.h"
#include "game/core/SoundManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/ContentStore.h"
#include "game/data/JsonData.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/menus/FirstMenuUIController.h"
#include "game/menus/LeagueButton.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuLook.h"
#include "game/menus/OptionsMenuController.h"
#include "game/menus/SelectLeague.h"
#include "game/menus/SelectTeam.h"
#include "game/menus/TeamButton.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace menutest {

namespace fs = std::filesystem;

inline constexpr int kFirstMenu = static_cast<int>(SceneNameEnum::FirstMenu);
inline constexpr int kCareerScene = static_cast<int>(SceneNameEnum::StartMenu);
inline constexpr int kHub = static_cast<int>(SceneNameEnum::MainMenu);

class MenuSceneFixture : public testsupport::GameFixture {
protected:
    MenuSceneFixture() : GameFixture("mw-menus", 1.0 / 60.0, 77) {}

    int hubBuilds = 0;

    void SetUp() override {
        // Stops here if the base set-up failed, so no scenes are registered on a half-built
        // fixture.
        ASSERT_NO_FATAL_FAILURE(GameFixture::SetUp());
        GameScenes::RegisterAll();
        mw::SceneManager::Register(kHub, "MainMenu", [this] { ++hubBuilds; });
    }

    void StartGame() {
        mw::SceneManager::LoadSceneNow(kFirstMenu);
        driver.Step();
    }

    // From the first menu's play button to the career scene's first frame.
    void OpenCareerScene() {
        Tap(*FirstMenu().playText);
        // The scene change may take several frames after the tap, so this waits for the index to
        // change, up to a limit of 60, and then steps once more for the new scene's first frame.
        ASSERT_TRUE(driver.RunUntil([] { return mw::SceneManager::activeSceneIndex() == kCareerScene; }, 60));
        driver.Step();
    }

    // Straight into the career scene, as after the first menu.
    void BootIntoCareerScene() {
        // The first menu is loaded first, so the career scene starts with whatever that scene
        // leaves behind, just without the tap on play.
        StartGame();
        mw::SceneManager::LoadSceneNow(kCareerScene);
        driver.Step();
    }

    // Presses a widget where the player sees it (the centre of its rect).
    void Tap(const mw::Component& c) {
        // A failed ASSERT leaves only this helper, not the calling test, which carries on with its
        // next line.
        ASSERT_TRUE(c.gameObject().activeInHierarchy()) << c.gameObject().name() << " is not on screen";
        driver.Tap(MenuLook::Centre(c));
    }
    void Tap(const mw::GameObject& go) {
        ASSERT_TRUE(go.activeInHierarchy()) << go.name() << " is not on screen";
        // The cast is unchecked, so only objects laid out with a RectTransform may be passed in.
        const auto& rt = static_cast<const mw::ui::RectTransform&>(go.transform());
        const mw::Rect& r = rt.rect();
        // A rect at (100, 200) sized 300 by 80 is pressed at (250, 240).
        driver.Tap({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
    void TapNamed(mw::GameObject& under, const std::string& name) {
        mw::Transform* t = Descendant(under.transform(), name);
        ASSERT_NE(t, nullptr) << name;
        Tap(t->gameObject());
    }
    // Searches depth first and returns the first match, never `t` itself. With children A and X,
    // where A also holds an X, the one inside A is found first. Hidden objects are not skipped, so
    // TapNamed can find one and then fail in Tap.
    static mw::Transform* Descendant(mw::Transform& t, const std::string& name) {
        for (mw::Transform* c : t.children()) {
            if (c->gameObject().name() == name) return c;
            if (mw::Transform* found = Descendant(*c, name)) return found;
        }
        return nullptr;
    }

    // Runs until the click sound has died away, so the next press can be heard on its own.
    void LetClickEnd() {
        ASSERT_TRUE(driver.RunUntil([] { return !Sound().IsPlaying(static_cast<int>(Sounds::Click)); }, 600));
    }
    static bool ClickPlaying() { return Sound().IsPlaying(static_cast<int>(Sounds::Click)); }

    static SoundManager& Sound() { return *SoundManager::Instance(); }
    static GameManager& Manager() { return *GameManager::Instance(); }
    // Read afresh on each call, so after a language pick it gives the new language.
    static const LanguageSystem& Language() { return *Manager().currentLanguage; }
    static CareerDataScriptable& Career() { return Content().CareerData(); }
    static LeagueScriptable& League(int id) { return *Content().AllLeagues().leagues[static_cast<size_t>(id)]; }

    static FirstMenuUIController& FirstMenu() {
        return *mw::GameObject::Find("FirstMenu")->GetComponent<FirstMenuUIController>();
    }
    static OptionsMenuController& Options() {
        // Passing true includes inactive children, so the options can be reached while their panel
        // is closed.
        return *mw::GameObject::Find("FirstMenu")->GetComponentInChildren<OptionsMenuController>(true);
    }
    static MenuController& Menu() { return *mw::GameObject::Find("StartMenu")->GetComponent<MenuController>(); }
    static CareerController& Slots() {
        return *mw::GameObject::Find("StartMenu")->GetComponentInChildren<CareerController>(true);
    }
    // Slots count from 0, matching the numbers used for the save files.
    static CareerButtonController& Slot(int number) { return *Slots().careeerButton[static_cast<size_t>(number)]; }
    static SelectLeague& LeagueList() {
        return *mw::GameObject::Find("StartMenu")->GetComponentInChildren<SelectLeague>(true);
    }
    static SelectTeam& TeamList() { return *Menu().selectTeam; }
    static LeagueButton& LeagueButtonOf(int league) {
        return *LeagueList().leagueButtons[static_cast<size_t>(league)];
    }
    // A null panel counts as not shown, and so does an active panel under a hidden parent.
    static bool Shown(const mw::Ref<mw::GameObject>& panel) { return panel && panel->activeInHierarchy(); }
    static bool Shown(const mw::GameObject* panel) { return panel && panel->activeInHierarchy(); }

    // Writes a career into `slot` as a started career would, from inside the career scene.
    void SaveCareer(int slot, int league, int team, const std::string& name) {
        // This is the live record, not a copy, so the last career saved stays the current one
        // afterwards.
        CareerDataScriptable& career = Career();
        career.careerNumber = slot;
        career.league = &League(league);
        career.leagueId = league;
        // The league keeps ownership of the team. `team` is an index within that league: league 3
        // with team 4 picks the fifth entry of League(3).teams.
        career.team = League(league).teams[static_cast<size_t>(team)].get();
        career.teamId = team;
        career.playerName = name;
        // The save goes through the JsonData instance, so a scene that provides one must be loaded
        // first.
        ASSERT_NE(JsonData::Instance(), nullptr);
        ASSERT_TRUE(JsonData::Instance()->InitLeague());
    }

    fs::path SlotFile(int slot) const { return data.SlotFile(slot); }
    // The bytes are passed on as they are, which lets a test plant a file that is not valid JSON.
    void Plant(int slot, const std::string& bytes) const { data.PlantSlot(slot, bytes); }
    // Parsing throws if the slot's text is not JSON, while an object without "gameData" gives a
    // null value.
    nlohmann::json SavedGame(int slot) const { return nlohmann::json::parse(data.SlotText(slot))["gameData"]; }
};

}  // namespace menutest
