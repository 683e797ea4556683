// The save banner on the hub in a 540 × 1170 window in each of the seven languages: after a
// match whose save failed (over the week's results) and after a failed tactic choice. Frames go
// to $MATCHWEEK_HUB_SHOTS (a folder) when set, otherwise to the test temporary folder. The
// banner's text must fit, and the banner must leave the top bar free and stay on screen.
#include <cstdlib>
#include <string>

#include "HubFixture.h"
#include "engine/core/Input.h"
#include "engine/system/Files.h"
#include "engine/render/Renderer.h"
#include "support/LookWindow.h"
#include "game/career/TacticButtonController.h"
#include "game/career/TacticParentController.h"
#include "game/career/TacticsMenuController.h"
#include "game/menus/SaveNotice.h"

namespace hubtest {
namespace {

class SaveFailureLook : public HubFixture, public ::testing::WithParamInterface<int> {
protected:
    testsupport::LookWindow window;

    void SetUp() override {
        HubFixture::SetUp();
        std::string why;
        if (!window.Open(540, 1170, "save notice", why, testsupport::LookWindow::Fit::asked)) GTEST_SKIP() << why;
        mw::Renderer::Get();
        languageIndex = GetParam();
    }

    void TearDown() override {
        mw::Files::detail::SetInterruptBeforeRename(false);
        window.Close();
        HubFixture::TearDown();
    }

    void Shoot(const std::string& screen) {
        SCOPED_TRACE(screen);
        window.Frame("savenotice_" + std::to_string(GetParam()) + "_540x1170_" + screen, "MATCHWEEK_HUB_SHOTS",
                     ::testing::TempDir());

        SaveNotice* notice = SaveNotice::Current();
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(notice->shown());
        EXPECT_FLOAT_EQ(notice->opacity(), 1.0f) << "shot while fully shown";
        ASSERT_TRUE(notice->message);
        EXPECT_TRUE(notice->message->layout().fits) << notice->message->text();
        ASSERT_TRUE(notice->card);
        const mw::Rect& card = static_cast<const mw::ui::RectTransform&>(notice->card->transform()).rect();
        EXPECT_GE(card.x, 0.0f);
        EXPECT_LE(card.x + card.w, 540.0f);
        const mw::GameObject* topBar = mw::GameObject::Find("TopBar");
        ASSERT_NE(topBar, nullptr);
        const mw::Rect& bar = static_cast<const mw::ui::RectTransform&>(topBar->transform()).rect();
        EXPECT_GE(card.y, bar.y + bar.h) << "the banner covers the top bar";
    }
};

TEST_P(SaveFailureLook, TheBannerFitsItsTextBelowTheTopBar) {
    StartCareer();
    mw::Files::detail::SetInterruptBeforeRename(true);
    PlayWeek(2, 1, 4.75f);
    driver.Step(30);  // faded in
    Shoot("results");

    TapButton("EndOfMatchNextButton");
    TapButton("TacticsButton");
    driver.RunFor(SaveNotice::kHoldSeconds + SaveNotice::kFadeOutSeconds + 0.5f);  // the first one is gone
    auto groups = Find<TacticsMenuController>().gameObject().GetComponentsInChildren<TacticParentController>(true);
    ASSERT_FALSE(groups.empty());
    TapObject(groups[0]->secondTacticButton->gameObject());
    driver.Step(30);
    Shoot("tactics");
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveFailureLook, ::testing::Range(0, kLanguageCount),
                         [](const auto& info) { return "language" + std::to_string(info.param); });

}  // namespace
}  // namespace hubtest
