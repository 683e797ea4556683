// Plays the match scene with the shipped content in a 540 × 1170 window and writes what the
// player sees at three moments (the kick-off, mid-match with a full feed, the final whistle)
// as PNGs: to $MATCHWEEK_MATCH_SHOTS (a folder) when set, otherwise to the test temporary
// folder. Every text on the screen must fit its box, in English and in Turkish.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameManager.h"
#include "game/data/ContentStore.h"
#include "game/data/LeagueScriptable.h"
#include "game/match/MatchData.h"
#include "game/match/MatchMenuController.h"
#include "game/match/MatchScene.h"
#include "game/match/PositionManager.h"
#include "game/match/PreviewMatchMenuController.h"
#include "game/match/PreviewMatchPanel.h"
#include "support/LookWindow.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr int kW = 540, kH = 1170;

class MatchScreenLookTest : public ::testing::TestWithParam<LanguagesEnum> {
protected:
    void SetUp() override {
        std::string error;
        if (!window_.Open(kW, kH, "match screen", error, testsupport::LookWindow::Fit::asked)) GTEST_SKIP() << error;
        ASSERT_TRUE(testsupport::BootGame(2024, error)) << error;

        CareerDataScriptable& career = Content().CareerData();
        LeagueScriptable& league = *Content().AllLeagues().leagues[0];
        TeamsScriptable& ours = *league.teams[2];
        TeamsScriptable& theirs = *league.teams[5];
        career.league = &league;
        career.team = &ours;
        career.week = 11;
        career.defPower = ours.defense;
        career.midPower = ours.midrange;
        career.attackPower = ours.attack;
        ours.position = 4;
        theirs.position = 9;
        MatchRecord().team1 = &ours;
        MatchRecord().team2 = &theirs;

        const LanguagesEnum language = GetParam();
        mw::SceneManager::Register(0, "start", [language] {
            auto& gm = mw::GameObject::Create("GameManager").AddComponent<GameManager>();
            gm.matchData = &MatchRecord();
            gm.languagesData = &Content().Languages();
            gm.careerData = &Content().CareerData();
            gm.allLeagues = &Content().AllLeagues();
            gm.ChanceLanguage(language);
        });
        RegisterMatchScene();
        mw::SceneManager::LoadSceneNow(0);
        driver_.Step();
        mw::SceneManager::LoadSceneNow(2);
        driver_.Step();
    }

    void TearDown() override { window_.Close(); }

    // Writes the frame and checks that every text shown fits its box.
    void Shoot(const std::string& moment) {
        SCOPED_TRACE(moment);
        const mw::PixelBuffer shot = window_.Frame("match_" + std::to_string(static_cast<int>(GetParam())) + "_" + moment,
                                                   "MATCHWEEK_MATCH_SHOTS", ::testing::TempDir());
        // The screen's navy shows at the edge, so the frame was drawn.
        const mw::Color edge = shot.GetPixel(4, kH / 2);
        EXPECT_NEAR(edge.r, mw::Color::Hex(0x0b1a33).r, 0.02f);
        EXPECT_NEAR(edge.b, mw::Color::Hex(0x0b1a33).b, 0.02f);

        MatchMenuController* screen = MatchMenuController::Instance();
        ASSERT_NE(screen, nullptr);
        for (mw::ui::Text* text : screen->gameObject().GetComponentsInChildren<mw::ui::Text>()) {
            if (text->text().empty()) continue;
            EXPECT_TRUE(text->layout().fits) << text->gameObject().name() << ": " << text->text();
        }
    }

    MatchData& Match() { return MatchRecord(); }

    mw::Engine engine_;
    mw::HeadlessDriver driver_{engine_, 1.0 / 50.0};
    testsupport::LookWindow window_;
};

TEST_P(MatchScreenLookTest, KickOffMidMatchAndFinalWhistle) {
    // The first frame read back from a new window is black; read one before looking.
    mw::Engine::Get().Render();
    (void)mw::Renderer::Get().ReadPixels();
    driver_.Step();
    Shoot("kickoff");
    // Chances open skill scenes that this test does not register: each one fails after its
    // wait and the match goes on, which fills the feed.
    ASSERT_TRUE(driver_.RunUntil([&] { return Match().minute >= 56 && !PositionManager::Instance()->InWaitTime(); },
                                 200000));
    Match().team1Score = 2;
    Match().team2Score = 1;
    MatchMenuController::Instance()->UpdateMatchMenuUI();
    MatchMenuController::Instance()->CreateEvent("GOAL! " + Match().team1->teamName, Match().team1->teamColor, true,
                                                 &Match().team1->logo);
    driver_.Step(5);
    Shoot("midmatch");
    ASSERT_TRUE(driver_.RunUntil([&] { return Match().endOfMatch; }, 200000));
    driver_.Step(30);
    Shoot("fulltime");
}

// The weekly fixture panel with a full week of the largest league, as the hub shows it.
TEST_P(MatchScreenLookTest, WeeklyFixturePanelBeforeAndAfterTheMatch) {
    LeagueScriptable* largest = Content().AllLeagues().leagues[0].get();
    for (auto& league : Content().AllLeagues().leagues)
        if (league->teams.size() > largest->teams.size()) largest = league.get();
    ASSERT_GE(largest->teams.size(), 4u);
    CareerDataScriptable& career = Content().CareerData();
    career.fixtureTeams.clear();
    for (size_t i = 2; i + 1 < largest->teams.size(); i += 2) {
        largest->teams[i]->position = static_cast<int>(i + 1);
        largest->teams[i + 1]->position = static_cast<int>(i + 2);
        career.fixtureTeams.push_back({largest->teams[i].get(), largest->teams[i + 1].get()});
    }
    MatchRecord().team1 = largest->teams[0].get();
    MatchRecord().team2 = largest->teams[1].get();
    MatchRecord().team1->position = 12;
    MatchRecord().team2->position = 1;
    MatchRecord().team1Score = 3;
    MatchRecord().team2Score = 2;
    MatchMenuController::Instance()->CloseMatchaMenuUI();

    mw::ui::Canvas& canvas = mw::ui::CreateCanvas("Hub", 5);
    mw::ui::Panel& back = mw::ui::CreatePanel(canvas.rectTransform(), "Back");
    back.rectTransform().Stretch();
    back.SetColor(mw::Color::Hex(0x0b1a33));
    mw::ui::RectTransform& area = mw::ui::CreateUIObject("Area", canvas.rectTransform());
    area.Stretch(30, 200, 30, 300);
    PreviewMatchMenuController& panel = BuildPreviewMatchPanel(&area);
    mw::Engine::Get().Render();
    (void)mw::Renderer::Get().ReadPixels();

    auto shoot = [&](const std::string& moment) {
        driver_.Step(2);
        window_.Frame("weekly_" + std::to_string(static_cast<int>(GetParam())) + "_" + moment, "MATCHWEEK_MATCH_SHOTS",
                      ::testing::TempDir());
        for (mw::ui::Text* text : panel.gameObject().GetComponentsInChildren<mw::ui::Text>())
            if (!text->text().empty()) {
                EXPECT_TRUE(text->layout().fits) << moment << ": " << text->text();
            }
    };
    panel.OpenPreviewMatchMenu();
    shoot("preview");
    panel.ClosePreviewMatchMenu();
    panel.OpenEndOfMatchPanel();
    shoot("results");
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchScreenLookTest,
                         ::testing::Values(LanguagesEnum::English, LanguagesEnum::Turkce));

}  // namespace
