// The menu screens as drawn: a hidden window under Xvfb renders every screen of the first menu
// and the career scene; the chosen league and team rows come out pure green on screen. Set
// MW_MENU_SHOTS to a folder to keep the frames as PNGs for looking at.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Input.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "support/LookWindow.h"
#include "engine/ui/InputField.h"
#include "game/menus/ConfirmDialog.h"
#include "game/core/LanguageButton.h"
#include "game/core/LanguageController.h"
#include "game/menus/InputPlayerTeamController.h"
#include "MenuSceneFixture.h"

namespace menutest {
namespace {

struct ScreenCase {
    int language;
    int width, height;
};

class MenuScreensRenderTest : public MenuSceneFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        std::string why;
        const ScreenCase& c = GetParam();
        if (!window_.Open(c.width, c.height, "menu screens", why)) GTEST_SKIP() << why;
        // The renderer joins the frame before the first scene, so the first frame is drawn too.
        mw::Renderer::Get();
        MenuSceneFixture::SetUp();
        mw::Prefs::SetInt(LanguageController::languageKey, c.language);
    }
    void TearDown() override {
        MenuSceneFixture::TearDown();
        window_.Close();
    }

    // Renders the current frame and keeps it when a folder for shots is given.
    mw::PixelBuffer Shot(const std::string& name) {
        driver.Step(2);
        const ScreenCase& c = GetParam();
        return window_.Frame(name + "-" + std::to_string(c.language) + "-" + std::to_string(c.width) + "x" +
                                 std::to_string(c.height),
                             "MW_MENU_SHOTS");
    }
    // A pixel just inside the left edge of a background, half-way down (clear of its text).
    static mw::Color EdgePixel(const mw::PixelBuffer& frame, const mw::Component& c) {
        const mw::Rect& r = static_cast<const mw::ui::RectTransform&>(c.gameObject().transform()).rect();
        return frame.GetPixel(static_cast<int>(r.x + 5), static_cast<int>(r.y + r.h * 0.5f));
    }
    static void ExpectGreen(const mw::Color& c, const char* what) {
        EXPECT_LT(c.r, 0.05f) << what;
        EXPECT_GT(c.g, 0.95f) << what;
        EXPECT_LT(c.b, 0.05f) << what;
    }

    testsupport::LookWindow window_;
};

TEST_P(MenuScreensRenderTest, EveryScreenDrawsAndTheChosenRowsArePureGreen) {
    StartGame();
    Shot("first-menu");
    Tap(*FirstMenu().options);
    Shot("options");
    Tap(*Options().currentLanguageText);
    Shot("languages");
    TapNamed(*FirstMenu().LanguageMenu, "BackButton");
    TapNamed(*FirstMenu().optionsMenu, "BackButton");

    // Two careers on the slot panel and one broken file.
    OpenCareerScene();
    SaveCareer(0, 3, 4, "Ali");
    SaveCareer(2, 1, 2, "Çağlar Özdemir");
    Plant(1, "{ broken");
    mw::Prefs::SetString(JsonData::SlotLabelKey(1), "Eva - Lions");
    mw::SceneManager::LoadSceneNow(kCareerScene);
    driver.Step();
    Tap(*Slot(1).slotButton);
    Shot("slots");

    Tap(*Slot(1).deleteButton);
    ASSERT_NE(ConfirmDialog::Current(), nullptr);
    EXPECT_TRUE(ConfirmDialog::Current()->title->layout().fits) << ConfirmDialog::Current()->title->text();
    EXPECT_TRUE(ConfirmDialog::Current()->message->layout().fits) << ConfirmDialog::Current()->message->text();
    Shot("slots-delete-question");
    Tap(*ConfirmDialog::Current()->secondButton);
    Shot("slots-after-delete");
    Tap(*Slot(1).slotButton);
    auto& field = *Menu().newCareerMenu->GetComponent<InputPlayerTeamController>()->playerNameInput;
    Tap(field);
    driver.Type("Deniz Yıldırım");
    Shot("new-career");

    Tap(*Menu().currentLeagueText);
    Tap(LeagueButtonOf(2));
    mw::PixelBuffer leagues = Shot("leagues");
    ExpectGreen(EdgePixel(leagues, *LeagueButtonOf(2).textBack), "chosen league");
    const mw::Color other = EdgePixel(leagues, *LeagueButtonOf(3).textBack);
    EXPECT_LT(other.g, 0.5f) << "another league";
    TapNamed(*Menu().selectLeagueMenu, "NextButton");

    Tap(*Menu().currentTeamText);
    driver.Step();
    Tap(*TeamList().buttons()[1]);
    mw::PixelBuffer teams = Shot("teams");
    ExpectGreen(EdgePixel(teams, *TeamList().buttons()[1]->flagBack), "chosen team");
    EXPECT_LT(EdgePixel(teams, *TeamList().buttons()[2]->flagBack).g, 0.5f) << "another team";
    TapNamed(*Menu().selectTeamMenu, "NextButton");
    Shot("new-career-chosen");
}

// English and Portugues (the first-start language) on the smallest phone screen; the longer
// German, Turkish and French texts on it, on a large phone and on a wide 16:9 window.
INSTANTIATE_TEST_SUITE_P(Screens, MenuScreensRenderTest,
                         ::testing::Values(ScreenCase{0, 540, 1170}, ScreenCase{2, 540, 1170},
                                           ScreenCase{4, 540, 1170}, ScreenCase{3, 1080, 2400},
                                           ScreenCase{6, 720, 1280}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return "Language" + std::to_string(info.param.language) + "_" +
                                    std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace menutest
