// Renders every screen of the hub in a 540 × 1170 window in each of the seven languages (and in
// a taller window in two of them), and
// writes the frames as PNGs: to $MATCHWEEK_HUB_SHOTS (a folder) when set, otherwise to the test
// temporary folder. Every text shown must fit its box, and the home panel's and the summary's
// lines must not run into each other.
#include <cstdlib>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/core/Input.h"
#include "engine/render/Renderer.h"
#include "support/LookWindow.h"

namespace hubtest {
namespace {

struct Look {
    int language;
    int width, height;
};

class HubLook : public HubFixture, public ::testing::WithParamInterface<Look> {
protected:
    testsupport::LookWindow window;

    void SetUp() override {
        HubFixture::SetUp();
        std::string why;
        const Look look = GetParam();
        if (!window.Open(look.width, look.height, "hub", why, testsupport::LookWindow::Fit::asked)) GTEST_SKIP() << why;
        mw::Renderer::Get();  // the canvases hand their drawing to the renderer once it exists
        languageIndex = look.language;
    }

    void TearDown() override {
        window.Close();
        HubFixture::TearDown();
    }

    void Shoot(const std::string& screen) {
        SCOPED_TRACE(screen);
        driver.Step(2);
        const Look& look = GetParam();
        window.Frame("hub_" + std::to_string(look.language) + "_" + std::to_string(look.width) + "x" +
                         std::to_string(look.height) + "_" + screen,
                     "MATCHWEEK_HUB_SHOTS", ::testing::TempDir());

        for (const char* root : {"MainMenuCanvas"}) {
            mw::GameObject* canvas = mw::GameObject::Find(root);
            ASSERT_NE(canvas, nullptr);
            for (mw::ui::Text* text : canvas->GetComponentsInChildren<mw::ui::Text>()) {
                if (text->text().empty()) continue;
                EXPECT_TRUE(text->layout().fits) << text->gameObject().name() << ": " << text->text();
            }
        }
    }

    // The rows of a panel are stacked bands; none may reach into the next.
    static void ExpectNoOverlap(const std::vector<mw::ui::Text*>& texts) {
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const mw::Rect& a = texts[i]->rectTransform().rect();
                const mw::Rect& b = texts[j]->rectTransform().rect();
                const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                EXPECT_TRUE(apart) << texts[i]->gameObject().name() << " and " << texts[j]->gameObject().name();
            }
    }
};

TEST_P(HubLook, EveryScreenFitsItsTexts) {
    StartCareer();
    Career().budget = -1234.56f;  // the widest budget line a career is likely to show
    Overview().UpdateNormalMenuUI();
    Shoot("home");
    NormalMenuController& o = Overview();
    ExpectNoOverlap({o.teamNameText, o.defPowText, o.midPowText, o.atackPowText, o.seasonAndWeekText, o.posText,
                     o.financeText, o.nextMatchText});

    TapButton("LeagueButton");
    Shoot("league");
    TapButton("TacticsButton");
    Shoot("tactics");
    TapButton("TransferButton");
    Shoot("transfer");
    TapButton("HomeButton");
    TapButton("PlayButton");
    Shoot("preview");
    TapButton("PreviewBackButton");
    TapButton("OptionsButton");
    Shoot("options");
    CloseOptions();

    PlayWeek(2, 1, 4.75f);
    Shoot("results");
    TapButton("EndOfMatchNextButton");

    Career().week = WeekCount() - 1;
    PlayWeek(3, 3, 2.5f);
    Shoot("endofseason");
    EndOfSeasonController& s = Summary();
    ExpectNoOverlap({s.endOfSeasonText, s.teamNameText, s.positionText, s.goalScoredText, s.concededGoalText,
                     s.supporterText});
}

// Every language on the smallest phone screen, and two languages on a taller one.
std::vector<Look> Looks() {
    std::vector<Look> looks;
    for (int language = 0; language < kLanguageCount; ++language) looks.push_back({language, 540, 1170});
    looks.push_back({0, 720, 1600});
    looks.push_back({2, 720, 1600});
    return looks;
}

INSTANTIATE_TEST_SUITE_P(Screens, HubLook, ::testing::ValuesIn(Looks()), [](const auto& info) {
    const Look& l = info.param;
    return "language" + std::to_string(l.language) + "_" + std::to_string(l.width) + "x" + std::to_string(l.height);
});

}  // namespace
}  // namespace hubtest
