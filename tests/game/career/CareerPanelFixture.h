#pragma once
// A small running career for the career panels' tests: one six-team league, the career
// record, the shipped languages and transfer market, a game manager, the sound manager, the
// save service on a temporary data folder and a canvas at the phone's default window size.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/data/AllLeaguesScriptable.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/ContentStore.h"
#include "game/data/JsonData.h"
#include "tests/game/data/DataFixtures.h"
#include "support/LookWindow.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace careertest {

namespace fs = std::filesystem;

inline constexpr int kTeams = 6;

class CareerPanelTest : public testsupport::GameFixture {
protected:
    CareerPanelTest() : GameFixture("mw-career", 0.02, 3) {}

    AllLeaguesScriptable all;
    CareerDataScriptable career;
    GameManager* manager = nullptr;
    SoundManager* sound = nullptr;
    JsonData* json = nullptr;
    mw::ui::Canvas* canvas = nullptr;
    testsupport::LookWindow window;  // opened by the first screenshot
    mw::ui::RectTransform* hubArea = nullptr;

    void SetUp() override {
        mw::Screen::SetSize(540, 1170);
        ASSERT_NO_FATAL_FAILURE(GameFixture::SetUp());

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
        window.Close();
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

    // The hub's panel area: below its header, above its button row.
    mw::Transform* HubArea() {
        if (!hubArea) {
            hubArea = &mw::ui::CreateUIObject("HubArea", Parent());
            hubArea->Stretch(20, 230, 20, 260);
        }
        return hubArea;
    }

    // Every text that is on screen under `root` fits its rect at the current window size.
    void ExpectTextsFit(const mw::GameObject& root, const std::string& what) {
        for (mw::ui::Text* t : root.GetComponentsInChildren<mw::ui::Text>()) {
            if (t->text().empty()) continue;
            EXPECT_TRUE(t->layout().fits) << what << ": \"" << t->text() << "\" in " << t->gameObject().name();
        }
    }

    // With $MW_SCREENSHOT_DIR set and a display (xvfb-run), writes the frame as <name>.png.
    void Shoot(const std::string& name) {
        const char* out = std::getenv("MW_SCREENSHOT_DIR");
        if (!out || !mw::DisplayAvailable()) return;
        const int w = mw::Screen::width(), h = mw::Screen::height();
        if (!window.Shows(w, h)) {
            std::string error;
            ASSERT_TRUE(window.Open(w, h, "career panels", error, testsupport::LookWindow::Fit::asked)) << error;
        }
        mw::Renderer::Get();  // the canvases hand their drawing to it at the end of the frame
        driver.Step();
        window.Frame(name, "MW_SCREENSHOT_DIR");
    }

    // The clubs of the shipped leagues with the longest names (name and crest), for layout checks.
    void GiveLongNames() {
        std::vector<const TeamsScriptable*> shipped;
        for (const auto& league : Content().AllLeagues().leagues)
            for (const auto& team : league->teams) shipped.push_back(team.get());
        std::stable_sort(shipped.begin(), shipped.end(), [](const TeamsScriptable* a, const TeamsScriptable* b) {
            return a->teamName.size() > b->teamName.size();
        });
        ASSERT_GE(shipped.size(), static_cast<size_t>(kTeams));
        for (int i = 0; i < kTeams; ++i) {
            Team(i).teamName = shipped[static_cast<size_t>(i)]->teamName;
            Team(i).logo = shipped[static_cast<size_t>(i)]->logo;
        }
    }

    std::string SlotText() { return mw::Files::ReadAllText(JsonData::SlotPath(0)).value_or(""); }
};

}  // namespace careertest
