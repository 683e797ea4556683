// The hub's panel switching, button row, click sounds, texts and scene changes, pressed where
// the player sees the buttons.
#include <functional>
#include <string>
#include <vector>

#include "HubFixture.h"

namespace hubtest {
namespace {

using HubScreen = HubFixture;

// Walks the row's direct children in sibling order and keeps those whose own active flag is set.
// Because it asks activeSelf and not activeInHierarchy, the answer does not depend on whether a
// parent is hidden. The order of the names matters: callers compare the whole vector, so a right
// set in a wrong order fails.
std::vector<std::string> ShownButtons(MainButtonsController& row) {
    std::vector<std::string> out;
    for (mw::Transform* child : row.transform().children())
        if (child->gameObject().activeSelf()) out.push_back(child->gameObject().name());
    return out;
}

// Left edges of the shown buttons, in sibling order, must grow: the row lays them side by side.
void ExpectSideBySide(MainButtonsController& row) {
    // Starts far to the left, so the first shown button passes wherever the row begins, even at a
    // negative x.
    float lastRight = -1e9f;
    for (mw::Transform* child : row.transform().children()) {
        // A hidden button is neither checked nor allowed to move lastRight.
        if (!child->gameObject().activeSelf()) continue;
        const mw::Rect& r = static_cast<mw::ui::RectTransform*>(child)->rect();
        // Touching edges pass, overlap does not: after a button at x 100 with width 50, the next
        // must start at 150 or later.
        EXPECT_GE(r.x, lastRight) << child->gameObject().name();
        EXPECT_GT(r.w, 0.0f);
        lastRight = r.x + r.w;
    }
    const mw::Rect& rowRect = static_cast<mw::ui::RectTransform&>(row.transform()).rect();
    // The last button must end inside the row, with half a unit allowed for rounding. With no
    // button shown this would pass trivially, so the caller compares the names first.
    EXPECT_LE(lastRight, rowRect.x + rowRect.w + 0.5f);
}

// The steps build on each other: each tap starts from the panel the step before left open.
// LeagueButton can be tapped a second time only because the transfer step brought it back, since
// TapButton demands a button that is on screen.
TEST_F(HubScreen, TheButtonRowPutsHomeInThePlaceOfTheOpenPanelsButton) {
    StartCareer();
    struct Step {
        const char* tap;
        std::vector<std::string> shown;
        const char* panel;
    };
    const Step steps[] = {
        {"LeagueButton", {"HomeButton", "TacticsButton", "TransferButton", "PlayButton"}, "league"},
        {"TacticsButton", {"LeagueButton", "HomeButton", "TransferButton", "PlayButton"}, "tactics"},
        {"TransferButton", {"LeagueButton", "TacticsButton", "HomeButton", "PlayButton"}, "transfer"},
        {"LeagueButton", {"HomeButton", "TacticsButton", "TransferButton", "PlayButton"}, "league"},
        {"HomeButton", {"LeagueButton", "TacticsButton", "TransferButton", "PlayButton"}, "home"},
    };
    // A freshly opened hub must show the same row as the last step, which returns home.
    EXPECT_EQ(ShownButtons(Buttons()), steps[4].shown);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tap);
        TapButton(step.tap);
        EXPECT_EQ(ShownButtons(Buttons()), step.shown);
        ExpectSideBySide(Buttons());
        // Held as a std::string so that == compares the text and not two pointers. Of the four
        // panels exactly one may then be shown.
        const std::string panel = step.panel;
        EXPECT_EQ(Shown(Ui().normalMenu), panel == "home");
        EXPECT_EQ(Shown(Ui().leagueMenu), panel == "league");
        EXPECT_EQ(Shown(Ui().tacticsMenu), panel == "tactics");
        EXPECT_EQ(Shown(Ui().transferMenu), panel == "transfer");
        EXPECT_FALSE(Preview().isOpen);
    }
}

// The first press only opens the preview inside the hub; the scene changes on the preview's own
// next button. Going back in between must restore the row and the home panel, so that Play can be
// pressed again.
TEST_F(HubScreen, PlayTwiceOpensTheMatchAndBackLeavesThePreview) {
    StartCareer();
    TapButton("PlayButton");
    EXPECT_TRUE(Preview().isOpen);
    EXPECT_TRUE(Preview().gameObject().activeInHierarchy());
    EXPECT_FALSE(Shown(Ui().MainButtonsParent));
    EXPECT_TRUE(Shown(Ui().previewButtonsParent));
    EXPECT_FALSE(Shown(Ui().normalMenu));

    TapButton("PreviewBackButton");
    EXPECT_FALSE(Preview().isOpen);
    EXPECT_FALSE(Preview().gameObject().activeInHierarchy());
    EXPECT_TRUE(Shown(Ui().MainButtonsParent));
    EXPECT_FALSE(Shown(Ui().previewButtonsParent));
    EXPECT_TRUE(Shown(Ui().normalMenu));
    EXPECT_EQ(mw::SceneManager::activeSceneIndex(), kHub);

    TapButton("PlayButton");
    TapButton("PreviewNextButton");
    // The tap only starts the change of scene, so frames run until the match scene is the active
    // one.
    ASSERT_TRUE(driver.RunUntil([] { return mw::SceneManager::activeSceneIndex() == kMatch; }, 30));
    EXPECT_NE(MatchMenuController::Instance(), nullptr);
    // No match has been booked, so the opponent is still the one at schedule index 0.
    EXPECT_EQ(Match().team2, &Team(Ours().fixtureTeamsId[0]));
}

TEST_F(HubScreen, ExitReturnsToTheFirstMenuAndTheHubBringsNoGameManager) {
    StartCareer();
    // Kept to compare identity: the same object must survive the match scene, the hub and the
    // first menu.
    GameManager* manager = GameManager::Instance();
    // The game manager that carried the end of the match is the one the hub reads and clears.
    PlayWeek(1, 0, 1.0f);
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(Career().week, 1);
    EXPECT_FALSE(manager->GetEndOfMatch());
    // The hub opened on the week's results, so these are left first.
    TapButton("EndOfMatchNextButton");
    TapButton("ExitButton");
    ASSERT_TRUE(driver.RunUntil([] { return mw::SceneManager::activeSceneIndex() == kFirstMenu; }, 10));
    EXPECT_NE(mw::GameObject::Find("FirstMenu"), nullptr);
    EXPECT_EQ(GameManager::Instance(), manager);
}

TEST_F(HubScreen, OptionsHideTheHubAndCloseBackToIt) {
    StartCareer();
    EXPECT_FALSE(Shown(Ui().optionsMenu));
    TapButton("OptionsButton");
    EXPECT_TRUE(Shown(Ui().optionsMenu));
    EXPECT_FALSE(Shown(Ui().mainMenuUi));
    CloseOptions();
    EXPECT_FALSE(Shown(Ui().optionsMenu));
    EXPECT_TRUE(Shown(Ui().mainMenuUi));
    EXPECT_TRUE(Shown(Ui().normalMenu));
}

// Calls the handlers directly, so none needs its button on screen. All cases run on one hub, in
// table order, and each finds the panels as the case before left them.
TEST_F(HubScreen, HandlersClickWhereThePlayerPressesAndNowhereElse) {
    StartCareer();
    SoundManager& sound = *SoundManager::Instance();
    MainMenuUiController& ui = Ui();
    struct Case {
        const char* name;
        std::function<void()> run;
        bool clicks;
    };
    const Case cases[] = {
        {"OpenNormalMenu", [&] { ui.OpenNormalMenu(); }, true},
        {"OpenLeaguePanel", [&] { ui.OpenLeaguePanel(); }, true},
        {"OpenTacticsMenu", [&] { ui.OpenTacticsMenu(); }, true},
        {"OpenTransferMenu", [&] { ui.OpenTransferMenu(); }, true},
        {"OpenPreviewMatchMenu", [&] { ui.OpenPreviewMatchMenu(); }, true},
        {"BackButton", [&] { ui.BackButton(); }, true},
        {"OnEndOfMatch", [&] { ui.OnEndOfMatch(); }, false},
        {"NextButtonEndOfMatch", [&] { ui.NextButtonEndOfMatch(); }, true},
        {"OpenEndOfSeasonMenu", [&] { ui.OpenEndOfSeasonMenu(); }, false},
        {"NextEndOfSeason", [&] { ui.NextEndOfSeason(); }, true},
        {"OptionsButton", [&] { ui.OptionsButton(); }, true},
        {"CloseOptionsButton", [&] { ui.CloseOptionsButton(); }, true},
        {"CloseAllPanels", [&] { ui.CloseAllPanels(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A click from the case before could still be sounding; it would fail a silent handler and
        // hide a missing click in the others.
        sound.StopSound(static_cast<int>(Sounds::Click));
        c.run();
        // No frame is stepped after the call, so the click must start within the handler itself.
        EXPECT_EQ(sound.IsPlaying(static_cast<int>(Sounds::Click)), c.clicks);
    }
    sound.StopSound(static_cast<int>(Sounds::Click));
    // Kept for last because it leaves the hub; like the handlers marked false, it must make no
    // click.
    ui.ExitButton();
    EXPECT_FALSE(sound.IsPlaying(static_cast<int>(Sounds::Click)));
}

// Runs the handlers in the order a season's end can use them, so each must also hide what the one
// before showed.
TEST_F(HubScreen, EndOfMatchAndEndOfSeasonHandlersSwitchTheirPanels) {
    StartCareer();
    MainMenuUiController& ui = Ui();
    ui.OnEndOfMatch();
    EXPECT_FALSE(Shown(ui.MainButtonsParent));
    EXPECT_FALSE(Shown(ui.normalMenu));
    EXPECT_TRUE(Shown(ui.endOfMatchButtons));
    EXPECT_TRUE(Preview().gameObject().activeInHierarchy());
    // The results appear in the preview's object while isOpen stays false: being visible and being
    // open are separate states.
    EXPECT_FALSE(Preview().isOpen);

    ui.OpenEndOfSeasonMenu();
    EXPECT_FALSE(Preview().gameObject().activeInHierarchy());
    EXPECT_FALSE(Shown(ui.endOfMatchButtons));
    EXPECT_TRUE(Shown(ui.endOfSeasonButton));
    EXPECT_FALSE(Shown(ui.MainButtonsParent));
    EXPECT_FALSE(Shown(ui.normalMenu));
    EXPECT_TRUE(Shown(ui.endOfSeasonMenu));

    ui.NextEndOfSeason();
    EXPECT_FALSE(Shown(ui.endOfSeasonButton));
    EXPECT_FALSE(Shown(ui.endOfSeasonMenu));
    EXPECT_TRUE(Shown(ui.MainButtonsParent));
    EXPECT_TRUE(Shown(ui.normalMenu));
    EXPECT_EQ(ShownButtons(Buttons()),
              (std::vector<std::string>{"LeagueButton", "TacticsButton", "TransferButton", "PlayButton"}));
}

TEST_F(HubScreen, TextsComeFromTheCurrentLanguage) {
    for (int language : {0, 4}) {
        // Must be set before StartCareer, because BuildBoot reads it when it gives the game
        // manager its language.
        languageIndex = language;
        StartCareer();
        const LanguageSystem& l = Language();
        SCOPED_TRACE(l.languageName);
        MainButtonsController& row = Buttons();
        EXPECT_EQ(row.leagueText->text(), l.menuLeague);
        EXPECT_EQ(row.tacticsText->text(), l.tactic);
        EXPECT_EQ(row.transferText->text(), l.transfer);
        EXPECT_EQ(row.homeText->text(), l.home);
        EXPECT_EQ(row.playText->text(), l.play);
        MainMenuUiController& ui = Ui();
        EXPECT_EQ(ui.playerNameText->text(), "Ali");
        EXPECT_EQ(ui.previewButtonsBack->text(), l.back);
        EXPECT_EQ(ui.previewButtonsNext->text(), l.next);
        EXPECT_EQ(ui.endOfMatchButtonNext->text(), l.next);
        EXPECT_EQ(ui.endOfSeasonButtonNext->text(), l.next);
        // Season and week count from 0 in the career and from 1 on screen, so season 0, week 0
        // reads as 1 and 1.
        EXPECT_EQ(Overview().seasonAndWeekText->text(), l.season + " 1 - " + l.week + " 1");
        EXPECT_EQ(Overview().nextMatchText->text(), l.nextMatch + " : " + Match().team2->teamName);
        EXPECT_EQ(Overview().teamNameText->text(), Ours().teamName);
    }
}

// Enters the hub through OpenScene and not through StartCareer, which steps a further frame after
// loading and could hide texts that are filled one frame late.
TEST_F(HubScreen, TheFirstPictureOfTheHubAfterALoadShowsThePositionAndTheNextOpponent) {
    mw::SceneManager::LoadSceneNow(kBoot);
    driver.Step();
    NewCareer();
    // As a loaded career comes in: no position yet, no opponent in the match record.
    for (auto& team : League().teams) team->position = 0;
    Match().team2 = nullptr;
    Manager().OpenScene(kHub);
    // Stops at the first frame on which the hub is active, after ten steps at most, and steps no
    // further before the texts are read.
    int frames = 0;
    while (mw::SceneManager::activeSceneIndex() != kHub && frames++ < 10) driver.Step();
    ASSERT_EQ(mw::SceneManager::activeSceneIndex(), kHub);

    // The frame that swapped the hub in has made its first picture: its texts are filled.
    ASSERT_GE(Ours().position, 1);
    EXPECT_EQ(Overview().posText->text(), Language().position + " : " + std::to_string(Ours().position));
    // Asserted, not just expected, because the next line reads the opponent's name through this
    // pointer.
    ASSERT_NE(Match().team2, nullptr);
    EXPECT_EQ(Overview().nextMatchText->text(), Language().nextMatch + " : " + Match().team2->teamName);
    EXPECT_NE(Overview().nextMatchLogo->sprite(), nullptr);
    EXPECT_EQ(Ui().previewButtonsNext->text(), Language().next);
}

}  // namespace
}  // namespace hubtest
