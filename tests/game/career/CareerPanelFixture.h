#pragma once
// A small running career for the career panels' tests: one six-team league, the career
// record, the shipped languages and transfer market, a game manager, the sound manager, the
// save service on a temporary data folder and a canvas at the phone's default window size.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/data/AllLeaguesScriptable.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/ContentStore.h"
#include "game/data/JsonData.h"
#include "tests/game/data/DataFixtures.h"

#include <gtest/gtest.h>

namespace careertest {

namespace fs = std::filesystem;

inline constexpr int kTeams = 6;

class CareerPanelTest : public ::testing::Test {
protected:
    mw::Engine engine;
    mw::HeadlessDriver driver{engine, 0.02};
    AllLeaguesScriptable all;
    CareerDataScriptable career;
    GameManager* manager = nullptr;
    SoundManager* sound = nullptr;
    JsonData* json = nullptr;
    mw::ui::Canvas* canvas = nullptr;
    fs::path dir;

    void SetUp() override {
        mw::Screen::SetSize(540, 1170);
        static std::atomic<int> counter{0};
        dir = fs::temp_directory_path() / ("mw-career-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        mw::SetPersistentDataPath(dir);
        mw::Prefs::Reload();
        mw::Random::InitState(3);
        if (!Content().IsLoaded()) {
            std::string error;
            ASSERT_TRUE(Content().Load(DefaultContentDir(), error)) << error;
        }

        auto league = datatest::MakeLeague(kTeams);
        for (int i = 0; i < kTeams; ++i) league->teams[static_cast<size_t>(i)]->logo.initials = "T" + std::to_string(i);
        all.leagues.push_back(std::move(league));
        career.tacticNumbers.assign(3, 0);
        career.nextFloats.assign(10, 0.0f);
        career.nextInt.assign(10, 0);
        career.nextStrings.assign(10, "");

        manager = &mw::GameObject::Create("GameManager").AddComponent<GameManager>();
        manager->careerData = &career;
        manager->allLeagues = &all;
        manager->languagesData = &Content().Languages();
        manager->currentLanguage = &Content().Languages().languages[0];
        sound = &CreateSoundManager();
        json = &mw::GameObject::Create("JsonData").AddComponent<JsonData>();
        canvas = &mw::ui::CreateCanvas("Hub");
        driver.Step();
    }

    void TearDown() override {
        mw::SetPersistentDataPath({});
        mw::Prefs::Reload();
        fs::remove_all(dir);
        mw::Screen::SetSize(mw::Screen::kDefaultWidth, mw::Screen::kDefaultHeight);
    }

    LeagueScriptable& League() { return *all.leagues[0]; }
    TeamsScriptable& Team(int id) { return *League().teams[static_cast<size_t>(id)]; }

    // A new career in slot 0 with team `teamId`, started and saved as the new-career panel does.
    void StartCareer(int teamId) {
        career.careerNumber = 0;
        career.leagueId = 0;
        career.league = &League();
        career.teamId = teamId;
        career.team = &Team(teamId);
        career.playerName = "Ali";
        ASSERT_TRUE(json->InitLeague());
    }

    mw::Transform* Parent() { return canvas->rectTransform(); }

    // Presses and releases the pointer on the middle of a widget, through the real input.
    void Tap(const mw::Component& widget) {
        const auto& rt = static_cast<const mw::ui::RectTransform&>(widget.transform());
        const mw::Rect r = rt.rect();
        driver.Tap({r.x + r.w / 2, r.y + r.h / 2});
    }

    // Silences the click so that the next press must start it again.
    void ResetClick() { sound->StopSound(static_cast<int>(Sounds::Click)); }
    bool Clicked() const { return sound->IsPlaying(static_cast<int>(Sounds::Click)); }

    std::string SlotText() { return mw::Files::ReadAllText(JsonData::SlotPath(0)).value_or(""); }
};

}  // namespace careertest
