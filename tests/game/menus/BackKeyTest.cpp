// Escape does what the screen's own back or close control does, on the screens that have one,
// and nothing on the first menu.
#include "HubFixture.h"
#include "MenuSceneFixture.h"
#include "game/core/BackControl.h"

namespace {

// Escape pressed and let go, a frame each.
void PressEscape(mw::HeadlessDriver& driver) {
    driver.KeyDown(mw::Key::Escape);
    driver.Step();
    driver.KeyUp(mw::Key::Escape);
    driver.Step();
}

using menutest::MenuSceneFixture;

class BackKeyMenus : public MenuSceneFixture {
protected:
    void Escape() { PressEscape(driver); }
};

TEST_F(BackKeyMenus, EscapeStepsBackThroughTheOptionsAndDoesNothingOnTheFirstMenu) {
    StartGame();
    FirstMenuUIController& menu = FirstMenu();
    Escape();
    EXPECT_TRUE(Shown(menu.playMenu));
    EXPECT_FALSE(engine.quitRequested()) << "the first menu asks nothing and does nothing";

    Tap(*menu.options);
    Tap(*Options().currentLanguageText);
    ASSERT_TRUE(Shown(menu.LanguageMenu));
    struct Step {
        const char* after;
        mw::GameObject* shown;
    };
    const Step steps[] = {{"the language list", menu.optionsMenu.get()}, {"the options", menu.playMenu.get()}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.after);
        Escape();
        EXPECT_TRUE(Shown(s.shown));
    }
    EXPECT_FALSE(Shown(menu.LanguageMenu));
    EXPECT_FALSE(Shown(menu.optionsMenu));
    Escape();
    EXPECT_TRUE(Shown(menu.playMenu));
    EXPECT_FALSE(engine.quitRequested());
}

TEST_F(BackKeyMenus, EscapeOnTheSlotPanelReturnsToTheFirstMenu) {
    StartGame();
    OpenCareerScene();
    Escape();
    ASSERT_TRUE(driver.RunUntil([] { return mw::SceneManager::activeSceneIndex() == menutest::kFirstMenu; }, 60));
}

using hubtest::HubFixture;

class BackKeyHub : public HubFixture {
protected:
    void Escape() { PressEscape(driver); }
};

TEST_F(BackKeyHub, EscapeClosesTheOptionsAndThePreviewAndNothingElse) {
    // The hub fixture brings its own services; the back key is one of them in the game.
    mw::SceneManager::LoadSceneNow(hubtest::kBoot);
    driver.Step();
    Manager().gameObject().AddComponent<BackKey>();
    NewCareer();
    OpenHub(false);

    TapButton("OptionsButton");
    ASSERT_TRUE(Shown(Ui().optionsMenu));
    Escape();
    EXPECT_FALSE(Shown(Ui().optionsMenu));
    EXPECT_TRUE(Shown(Ui().normalMenu));

    TapButton("PlayButton");
    ASSERT_TRUE(Preview().isOpen);
    Escape();
    EXPECT_FALSE(Preview().isOpen);
    EXPECT_TRUE(Shown(Ui().MainButtonsParent));

    // The home panel has no back control: Escape leaves the hub as it is.
    Escape();
    EXPECT_TRUE(Shown(Ui().normalMenu));
    EXPECT_EQ(mw::SceneManager::activeSceneIndex(), hubtest::kHub);
}

}  // namespace
