// A new career whose file cannot be written: the player is told in his language, no slot file
// is touched, and pressing start again once writing works starts the career.
#include <string>

#include "MenuSceneFixture.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "engine/core/Input.h"
#include "engine/render/Renderer.h"
#include "support/LookWindow.h"
#include "game/core/LanguageController.h"
#include "game/menus/SaveNotice.h"

namespace menutest {
namespace {

// Forces a failed save by switching on an interrupt in the file layer around one tap on the start
// button, then reads the outcome from the current SaveNotice, the hub build count and the slot
// files. That switch outlives a single test, so both fixtures clear it in TearDown before the
// scene goes down. The first fixture checks behaviour and the retry; the second opens a real
// window and measures the banner against the panel, once per language.
class SaveFailureNewCareer : public MenuSceneFixture {
protected:
    void TearDown() override {
        mw::Files::detail::SetInterruptBeforeRename(false);
        MenuSceneFixture::TearDown();
    }
};

TEST_F(SaveFailureNewCareer, TellsThePlayerTouchesNoSlotAndStartsWhenPressedAgain) {
    mw::Prefs::SetInt("Language", static_cast<int>(LanguagesEnum::Espanol));
    const std::string other = "{\"gameData\": \"another career, not to be touched\"}";
    Plant(1, other);
    StartGame();
    OpenCareerScene();
    ASSERT_EQ(Language().languageEnum, LanguagesEnum::Espanol);
    Tap(*Slot(0).slotButton);
    ASSERT_TRUE(Shown(Menu().newCareerMenu));

    // The switch covers only this tap, so the save has to be attempted within it; the later retry
    // then writes normally.
    mw::Files::detail::SetInterruptBeforeRename(true);
    Tap(*Menu().startLeagueButton);
    mw::Files::detail::SetInterruptBeforeRename(false);
    driver.Step(5);

    SaveNotice* notice = SaveNotice::Current();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->shown());
    // Without this check, an empty translation and an empty banner would pass the comparison
    // below.
    EXPECT_FALSE(Language().newCareerSaveFailed.empty());
    EXPECT_EQ(notice->text(), Language().newCareerSaveFailed);
    EXPECT_TRUE(Shown(Menu().newCareerMenu));
    EXPECT_EQ(hubBuilds, 0);
    EXPECT_FALSE(fs::exists(SlotFile(0)));
    // An unreadable file becomes an empty string, which differs from the planted text and so fails
    // the check.
    EXPECT_EQ(mw::Files::ReadAllText(SlotFile(1)).value_or(""), other);

    driver.RunFor(SaveNotice::kFadeInSeconds + SaveNotice::kHoldSeconds + SaveNotice::kFadeOutSeconds + 0.5f);
    EXPECT_FALSE(notice->shown());

    // Set after the failed press, so finding this name in slot 0 shows that the second press wrote
    // the file.
    Career().playerName = "Lucia";
    Tap(*Menu().startLeagueButton);
    ASSERT_TRUE(driver.RunUntil([this] { return hubBuilds > 0; }, 60));
    const nlohmann::json saved = SavedGame(0);
    EXPECT_EQ(saved["playerName"], "Lucia");
    EXPECT_EQ(saved["week"], 0);
    EXPECT_EQ(mw::Files::ReadAllText(SlotFile(1)).value_or(""), other);
}

// The banner over the new-career panel in a 540 × 1170 window in every language: its text fits,
// and it leaves the panel's header and start control in sight. Set MW_MENU_SHOTS to a folder to
// keep the frames.
class SaveFailureNewCareerLook : public MenuSceneFixture, public ::testing::WithParamInterface<int> {
protected:
    // A skip returns before the scene is set up. The language is stored before the test body calls
    // StartGame.
    void SetUp() override {
        std::string why;
        if (!window_.Open(540, 1170, "save notice", why, testsupport::LookWindow::Fit::asked)) GTEST_SKIP() << why;
        mw::Renderer::Get();
        MenuSceneFixture::SetUp();
        mw::Prefs::SetInt(LanguageController::languageKey, GetParam());
    }
    void TearDown() override {
        mw::Files::detail::SetInterruptBeforeRename(false);
        MenuSceneFixture::TearDown();
        window_.Close();
    }
    testsupport::LookWindow window_;
};

TEST_P(SaveFailureNewCareerLook, TheBannerFitsAndLeavesHeaderAndStartInSight) {
    StartGame();
    OpenCareerScene();
    Tap(*Slot(0).slotButton);
    mw::Files::detail::SetInterruptBeforeRename(true);
    Tap(*Menu().startLeagueButton);
    mw::Files::detail::SetInterruptBeforeRename(false);
    // Gives the banner time to fade in before the frame is taken.
    driver.Step(30);
    window_.Frame("savenotice-newcareer-" + std::to_string(GetParam()) + "-540x1170", "MW_MENU_SHOTS");

    SaveNotice* notice = SaveNotice::Current();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->shown());
    EXPECT_EQ(notice->text(), Language().newCareerSaveFailed);
    EXPECT_TRUE(notice->message->layout().fits) << notice->text();
    const auto rectOf = [](const mw::GameObject& go) {
        return static_cast<const mw::ui::RectTransform&>(go.transform()).rect();
    };
    const mw::Rect card = rectOf(*notice->card);
    const mw::Rect start = rectOf(Menu().startLeagueButton->gameObject());
    const mw::Rect title = rectOf(Menu().newCareerText->gameObject());
    // y grows downwards: a card at y 200 with height 80 ends at 280, so start.y must be at least
    // 280.
    EXPECT_LE(card.y + card.h, start.y) << "the banner covers the start control";
    EXPECT_GE(card.y, title.y + title.h) << "the banner covers the panel's title";
}

// Range leaves out its end, so seven languages run as language0 to language6.
INSTANTIATE_TEST_SUITE_P(Languages, SaveFailureNewCareerLook, ::testing::Range(0, kLanguageCount),
                         [](const auto& info) { return "language" + std::to_string(info.param); });

}  // namespace
}  // namespace menutest
