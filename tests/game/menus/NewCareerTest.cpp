// The new-career flow of the career scene, played by touch: name, league, team, start.
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/UiFactory.h"
#include "engine/system/Files.h"
#include "game/menus/InputPlayerTeamController.h"
#include "game/menus/MenuScenes.h"
#include "MenuSceneFixture.h"

namespace menutest {
namespace {

// Simulated touches drive the new-career panel, and the checks compare what the panel shows with
// the live career record and, once a career starts, with the slot file and its label. The
// fixture's helpers follow the player's route: a slot opens the new-career panel, that panel opens
// the league or team list, and the list's next button leads back. Picks change the shared career
// record at once, so later steps of a test depend on earlier ones. Start then writes the slot and
// loads the hub. Further tests cover list rebuilds, rating colours, name cleaning, a double start
// and a failed write.
constexpr int kItaly = 1;

class NewCareerTest : public MenuSceneFixture {
protected:
    // First menu, play, then the first (empty) slot.
    void OpenNewCareer(int slot = 0) {
        StartGame();
        OpenCareerScene();
        Tap(*Slot(slot).slotButton);
        // A failed ASSERT leaves only this helper, not the test that called it, so a test whose
        // panel did not open runs on and reports more failures. Read the first one.
        ASSERT_TRUE(Shown(Menu().newCareerMenu));
    }
    void OpenLeagueList() {
        Tap(*Menu().currentLeagueText);
        ASSERT_TRUE(Shown(Menu().selectLeagueMenu));
    }
    void OpenTeamList() {
        Tap(*Menu().currentTeamText);
        ASSERT_TRUE(Shown(Menu().selectTeamMenu));
    }
    void BackToNewCareer(mw::GameObject& panel) {
        // The league and team panels both have a control with this name, so the panel passed in
        // decides which one is pressed.
        TapNamed(panel, "NextButton");
        ASSERT_TRUE(Shown(Menu().newCareerMenu));
    }
    mw::ui::InputField& NameField() {
        return *Menu().newCareerMenu->GetComponent<InputPlayerTeamController>()->playerNameInput;
    }
    // Brings a row of a scroll list into view by dragging the list, then presses it.
    void TapRow(mw::ui::ScrollList& list, mw::Component& row) {
        // The viewport's rectangle stays put while the rows move under it, so it is read once and
        // the row's rectangle again on each pass.
        const mw::Rect view = list.viewport()->rect();
        // The bound ends the search for a row that never fits, for instance one taller than the
        // viewport. The tap below then happens anyway, and the caller's checks show the miss.
        for (int i = 0; i < 20; ++i) {
            const mw::Rect r = static_cast<mw::ui::RectTransform&>(row.gameObject().transform()).rect();
            if (r.y >= view.y && r.bottom() <= view.bottom()) break;
            // With a view at y 100 and 500 high, the drag runs from y 450 to y 250, so both ends
            // lie inside the list. It goes only towards smaller y, which brings up later rows but
            // never earlier ones, so callers pick rows in list order.
            const glm::vec2 from{view.x + view.w * 0.5f, view.y + view.h * 0.7f};
            driver.Drag(from, from - glm::vec2(0.0f, view.h * 0.4f));
        }
        Tap(row);
    }
    // The result keeps the order of the buttons. Comparing it with TeamNamesOf therefore checks
    // the number of rows and their order as well as the names.
    std::vector<std::string> TeamNamesShown() {
        std::vector<std::string> out;
        for (TeamButton* b : TeamList().buttons()) out.push_back(b->TeamText->text());
        return out;
    }
    static std::vector<std::string> TeamNamesOf(int league) {
        std::vector<std::string> out;
        for (const auto& t : League(league).teams) out.push_back(t->teamName);
        return out;
    }
};

TEST_F(NewCareerTest, AnEmptySlotOpensTheNewCareerPanelInTheCurrentLanguage) {
    OpenNewCareer(1);
    MenuController& menu = Menu();
    EXPECT_FALSE(Shown(menu.SelectCareerMenu));
    // The slot's index doubles as the career number, counted from zero. Slot 1 is used here
    // because a record left at 0 would pass with the first slot.
    EXPECT_EQ(Career().careerNumber, 1);
    EXPECT_EQ(menu.newCareerText->text(), Language().menuNewCareer);
    EXPECT_EQ(menu.nameText->text(), Language().menuName);
    EXPECT_EQ(menu.LeagueText->text(), Language().menuLeague);
    EXPECT_EQ(menu.teamText->text(), Language().menuTeam);
    EXPECT_EQ(menu.currentLeagueText->text(), Career().leagueName);
    // Nothing is written until the career starts.
    EXPECT_TRUE(fs::is_empty(dir) || !fs::exists(SlotFile(1)));

    // Back to the slots plays no click.
    LetClickEnd();
    // The click of the tap that opened the panel has to end first, or the check below would hear
    // that one.
    TapNamed(*menu.newCareerMenu, "BackButton");
    EXPECT_FALSE(ClickPlaying());
    EXPECT_TRUE(Shown(menu.SelectCareerMenu));
    EXPECT_FALSE(Shown(menu.newCareerMenu));
}

TEST_F(NewCareerTest, LeaguePicksColourOnlyTheChosenButtonAndWriteTheCareer) {
    OpenNewCareer();
    OpenLeagueList();
    SelectLeague& list = LeagueList();
    // An ASSERT, because the loops below index eight buttons.
    ASSERT_EQ(list.leagueButtons.size(), 8u);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(LeagueButtonOf(k).leagueText->text(), Language().leagueNames[static_cast<size_t>(k)]);
    // The plain colours are sampled from button 0 before any pick and serve as the reference for
    // all eight buttons, so this has to stay ahead of the first TapRow.
    const mw::Color normalFlag = LeagueButtonOf(0).flagBack->color();
    const mw::Color normalText = LeagueButtonOf(0).textBack->color();

    // Every button is checked, not just the chosen one, so a previous pick that kept its green
    // fails too.
    auto greenOnly = [&](int chosen) {
        for (int k = 0; k < 8; ++k) {
            const LeagueButton& b = LeagueButtonOf(k);
            EXPECT_EQ(b.flagBack->color(), k == chosen ? mw::Color::Green() : normalFlag) << "league " << k;
            EXPECT_EQ(b.textBack->color(), k == chosen ? mw::Color::Green() : normalText) << "league " << k;
        }
    };
    auto* scroll = LeagueButtonOf(0).gameObject().GetComponentInParent<mw::ui::ScrollList>();
    ASSERT_NE(scroll, nullptr);
    LetClickEnd();
    TapRow(*scroll, LeagueButtonOf(kItaly));
    EXPECT_TRUE(ClickPlaying());
    greenOnly(kItaly);
    // Compares addresses: the record must point at the league object in the content itself, not at
    // an equal copy.
    EXPECT_EQ(Career().league, &League(kItaly));
    EXPECT_EQ(Career().leagueId, kItaly);
    EXPECT_EQ(Career().leagueName, Language().leagueNames[kItaly]);
    // The career's team follows the league: its first team.
    EXPECT_EQ(Career().team, League(kItaly).teams.front().get());
    EXPECT_EQ(Career().teamId, 0);

    TapRow(*scroll, LeagueButtonOf(6));
    greenOnly(6);
    // The same button twice stays green.
    TapRow(*scroll, LeagueButtonOf(6));
    greenOnly(6);
    EXPECT_EQ(Career().league, &League(6));

    // The labels of the new-career panel are read only after going back. No team was picked by
    // hand, so the team label must name the first team of league 6.
    BackToNewCareer(*Menu().selectLeagueMenu);
    EXPECT_EQ(Menu().currentLeagueText->text(), Language().leagueNames[6]);
    EXPECT_EQ(Menu().currentTeamText->text(), League(6).teams.front()->teamName);
}

TEST_F(NewCareerTest, TeamPicksColourOnlyTheChosenButtonAndWriteTheCareer) {
    OpenNewCareer();
    OpenTeamList();
    std::vector<TeamButton*> buttons = TeamList().buttons();
    // No league has been picked yet, so the team list is built from the league that the settings
    // name.
    const int order = Content().Settings().leagueOrder;
    ASSERT_EQ(buttons.size(), League(order).teams.size());
    EXPECT_EQ(TeamNamesShown(), TeamNamesOf(order));
    for (TeamButton* b : buttons) EXPECT_FALSE(b->chosen());

    // Uses the template's constants for the plain colours, while the league test samples them from
    // a button. The captured pointers stay valid because no league change rebuilds the list in
    // this test.
    auto greenOnly = [&](size_t chosen) {
        for (size_t k = 0; k < buttons.size(); ++k) {
            EXPECT_EQ(buttons[k]->flagBack->color(), k == chosen ? mw::Color::Green() : kTeamFlagBack) << k;
            EXPECT_EQ(buttons[k]->textBack->color(), k == chosen ? mw::Color::Green() : kTeamTextBack) << k;
        }
    };
    mw::ui::ScrollList& scroll = *TeamList().teamButtonParentNormalTransform;
    LetClickEnd();
    TapRow(scroll, *buttons[2]);
    EXPECT_TRUE(ClickPlaying());
    greenOnly(2);
    EXPECT_EQ(Career().team, League(order).teams[2].get());
    EXPECT_EQ(Career().teamId, 2);
    // A team further down the list, reached by scrolling.
    const size_t last = buttons.size() - 1;
    TapRow(scroll, *buttons[last]);
    greenOnly(last);
    // The team's id is its position within its league, so the last row gives the number of teams
    // less one.
    EXPECT_EQ(Career().teamId, static_cast<int>(last));
    TapRow(scroll, *buttons[last]);
    greenOnly(last);

    BackToNewCareer(*Menu().selectTeamMenu);
    EXPECT_EQ(Menu().currentTeamText->text(), League(order).teams[last]->teamName);
}

TEST_F(NewCareerTest, TheTeamListFollowsALeagueChangedAfterItWasBuilt) {
    OpenNewCareer();
    OpenTeamList();
    const int order = Content().Settings().leagueOrder;
    EXPECT_EQ(TeamNamesShown(), TeamNamesOf(order));
    // Marks a row of the old list. Without this pick, the later check that no new row is marked
    // would prove nothing about marks being carried over.
    Tap(*TeamList().buttons()[3]);
    BackToNewCareer(*Menu().selectTeamMenu);

    OpenLeagueList();
    auto* scroll = LeagueButtonOf(0).gameObject().GetComponentInParent<mw::ui::ScrollList>();
    TapRow(*scroll, LeagueButtonOf(kItaly));
    BackToNewCareer(*Menu().selectLeagueMenu);
    OpenTeamList();
    driver.Step();  // the old rows are gone at the end of the frame
    EXPECT_EQ(TeamNamesShown(), TeamNamesOf(kItaly));
    // No row of the new list is marked: the mark went with the old rows.
    for (TeamButton* b : TeamList().buttons()) {
        EXPECT_FALSE(b->chosen());
        EXPECT_EQ(b->textBack->color(), kTeamTextBack);
    }
    Tap(*TeamList().buttons()[1]);
    EXPECT_EQ(Career().team, League(kItaly).teams[1].get());
}

// Ratings as the team list shows them, on a button made from the real template.
TEST_F(NewCareerTest, RatingColoursChangeAt70And80) {
    BootIntoCareerScene();
    mw::ui::RectTransform& parent = mw::ui::CreateUIObject("Parent");
    TeamButton& b = CreateTeamButton(&parent);
    // Each pair sits on both sides of a limit: 69 is red and 70 yellow, 79 yellow and 80 green. 0
    // and 100 cover the ends of the scale.
    const struct {
        int rating;
        mw::Color color;
    } cases[] = {{0, TeamButton::kRed},     {69, TeamButton::kRed},    {70, TeamButton::kYellow},
                 {79, TeamButton::kYellow}, {80, TeamButton::kGreen},  {100, TeamButton::kGreen}};
    EXPECT_EQ(TeamButton::kYellow, (mw::Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}));
    for (const auto& c : cases) {
        // The three ratings go in as defence, midfield, attack. The fixed neighbours 60, 75 and 85
        // fall into three different bands, so a label coloured by the wrong rating shows up:
        // defence 69 must be red, while midfield's 75 would make it yellow.
        b.SetButtonProperties(nullptr, "Team", c.rating, 75, 85);
        EXPECT_EQ(b.defText->text(), std::to_string(c.rating));
        EXPECT_EQ(b.defText->color(), c.color) << c.rating;
        b.SetButtonProperties(nullptr, "Team", 60, c.rating, 85);
        EXPECT_EQ(b.midText->color(), c.color) << c.rating;
        b.SetButtonProperties(nullptr, "Team", 60, 75, c.rating);
        EXPECT_EQ(b.attackText->color(), c.color) << c.rating;
    }
}

TEST_F(NewCareerTest, RatingsOfTheListAreTheTeamsOwn) {
    OpenNewCareer();
    OpenTeamList();
    const int order = Content().Settings().leagueOrder;
    std::vector<TeamButton*> buttons = TeamList().buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const TeamsScriptable& t = *League(order).teams[i];
        EXPECT_EQ(buttons[i]->defText->text(), std::to_string(t.defense));
        EXPECT_EQ(buttons[i]->midText->text(), std::to_string(t.midrange));
        EXPECT_EQ(buttons[i]->attackText->text(), std::to_string(t.attack));
        EXPECT_EQ(buttons[i]->attackText->color(), TeamButton::RatingColor(t.attack));
        // The index stored on a button must match its place in the league's teams, since that
        // number becomes the career's teamId when the button is picked.
        EXPECT_EQ(buttons[i]->teamIndex, static_cast<int>(i));
    }
}

TEST(PlayerName, IsCleanedAndCutTo20Characters) {
    // The limit counts characters, not bytes, so accented letters cost one each. Only the escape
    // byte itself is removed, which is why the bracket after it survives in "AB[". That input is
    // joined from two strings because \x would otherwise take the B as another hex digit.
    const struct {
        std::string typed, kept;
    } cases[] = {
        {"", ""},
        {"Ali", "Ali"},
        {"Ali\tVeli\n", "AliVeli"},
        {std::string("A\x7f") + "B\x1b[", "AB["},
        {"ÇağlarÖzdemirŞahinGül", "ÇağlarÖzdemirŞahinGü"},       // 21 letters, 20 kept, whole letters
        {"12345678901234567890123", "12345678901234567890"},
        {"a\xc3", "a"},                                           // a cut-off letter is dropped
        {"x\xff\xfey", "xy"},                                     // stray bytes are dropped
        {"\xc2\x85name", "name"},                                 // C1 control
        {"名前", "名前"},
    };
    for (const auto& c : cases) EXPECT_EQ(InputPlayerTeamController::CleanPlayerName(c.typed), c.kept) << c.typed;
}

TEST_F(NewCareerTest, TheNameFieldWritesTheCareerNameWithinItsLimits) {
    // Set before the panel opens, so the empty name checked below can only come from opening it.
    Career().playerName = "Left over from an earlier career";
    OpenNewCareer();
    // The field starts empty, and so does the name.
    EXPECT_EQ(NameField().text(), "");
    EXPECT_EQ(Career().playerName, "");
    Tap(NameField());
    ASSERT_TRUE(NameField().isFocused());
    driver.Type("Ali\tCan");
    EXPECT_EQ(Career().playerName, "AliCan");
    // Six characters are already in the field, so 14 of these 26 letters fit, a to n, and the rest
    // are dropped.
    driver.Type("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(Career().playerName, "AliCanabcdefghijklmn");
    EXPECT_EQ(NameField().text(), Career().playerName);
    // 25 presses for 20 characters: the last five hit an empty field and must do no harm.
    for (int i = 0; i < 25; ++i) driver.KeyDown(mw::Key::Backspace), driver.KeyUp(mw::Key::Backspace);
    EXPECT_EQ(Career().playerName, "");
}

TEST_F(NewCareerTest, TheWholeFlowByTouchStartsTheCareerInTheChosenSlot) {
    OpenNewCareer(2);
    Tap(NameField());
    driver.Type("Deniz");
    OpenLeagueList();
    Tap(LeagueButtonOf(kItaly));
    BackToNewCareer(*Menu().selectLeagueMenu);
    OpenTeamList();
    // Gives the rows of the earlier list a frame to disappear, so that index 3 below is a row of
    // the new league.
    driver.Step();
    Tap(*TeamList().buttons()[3]);
    BackToNewCareer(*Menu().selectTeamMenu);
    const TeamsScriptable& team = *League(kItaly).teams[3];
    EXPECT_EQ(Menu().currentTeamText->text(), team.teamName);

    LetClickEnd();
    Tap(*Menu().startLeagueButton);
    EXPECT_TRUE(ClickPlaying());
    ASSERT_TRUE(driver.RunUntil([this] { return hubBuilds > 0; }, 60));
    EXPECT_EQ(mw::SceneManager::activeSceneIndex(), kHub);
    ASSERT_TRUE(fs::exists(SlotFile(2)));
    // Guards against the career being written to the first slot whatever the player chose.
    EXPECT_FALSE(fs::exists(SlotFile(0)));
    const nlohmann::json saved = SavedGame(2);
    EXPECT_EQ(saved["playerName"], "Deniz");
    EXPECT_EQ(saved["ourLeagueId"], kItaly);
    EXPECT_EQ(saved["ourTeamId"], 3);
    EXPECT_EQ(saved["teams"].size(), League(kItaly).teams.size());
    EXPECT_EQ(mw::Prefs::GetString(JsonData::SlotLabelKey(2)), "Deniz - " + team.teamName);
    // Ratings of 70, 72 and 75, for example, add up to 217 and give a budget of 19.
    EXPECT_EQ(Career().budget, static_cast<float>(team.attack + team.midrange + team.defense - 198));
}

TEST_F(NewCareerTest, StartPressedTwiceStartsOneCareer) {
    OpenNewCareer();
    mw::ui::Button& start = *Menu().startLeagueButton;
    const glm::vec2 at = MenuLook::Centre(start);
    driver.Tap(at);
    EXPECT_FALSE(start.interactable());
    EXPECT_TRUE(Menu().careerStarted());
    // The second press goes through the reference to the button, so the career scene must still be
    // up at this point.
    ASSERT_EQ(hubBuilds, 0);
    // The slot file is already written when the tap returns. Its time is kept to show that the
    // second press does not write it again.
    const fs::file_time_type written = fs::last_write_time(SlotFile(0));
    // The hub swaps in on the next frame, sooner than a finger can press again, so the second
    // press reaches the control directly, as the pointer routing would deliver it.
    mw::PointerEvent press;
    press.position = press.pressPosition = at;
    start.OnPointerDown(press);
    start.OnPointerUp(press);
    EXPECT_EQ(fs::last_write_time(SlotFile(0)), written);
    driver.Step(30);
    EXPECT_EQ(hubBuilds, 1);
}

TEST_F(NewCareerTest, AnEmptyNameStartsACareer) {
    OpenNewCareer();
    Tap(*Menu().startLeagueButton);
    ASSERT_TRUE(driver.RunUntil([this] { return hubBuilds > 0; }, 60));
    EXPECT_EQ(SavedGame(0)["playerName"], "");
    const int order = Content().Settings().leagueOrder;
    // With no name the separator still stands at the front of the label. The team is the first one
    // of the settings' league, as neither list was opened.
    EXPECT_EQ(mw::Prefs::GetString(JsonData::SlotLabelKey(0)), " - " + League(order).teams.front()->teamName);
}

}  // namespace
}  // namespace menutest

namespace menutest {
namespace {

// A career whose file cannot be written does not go to the hub as if it had been saved.
TEST_F(NewCareerTest, ACareerThatCannotBeSavedStaysOnThePanelAndCanBeStartedAgain) {
    OpenNewCareer();
    // Makes writes fail just before the finished file would take its final name. The switch is
    // global, so it is turned off right after the tap, or the second start would fail as well.
    mw::Files::detail::SetInterruptBeforeRename(true);
    Tap(*Menu().startLeagueButton);
    mw::Files::detail::SetInterruptBeforeRename(false);
    // Enough frames for the hub to appear if its load had been requested in spite of the failure.
    driver.Step(10);
    EXPECT_EQ(hubBuilds, 0);
    EXPECT_FALSE(fs::exists(SlotFile(0)));
    ASSERT_EQ(mw::SceneManager::activeSceneIndex(), kCareerScene);
    EXPECT_TRUE(Shown(Menu().newCareerMenu));
    EXPECT_TRUE(Menu().startLeagueButton->interactable());
    EXPECT_TRUE(Menu().startFailed());
    EXPECT_EQ(Menu().startLeagueButton->targetGraphic()->color(), MenuController::kStartFailedColor);

    Tap(*Menu().startLeagueButton);
    EXPECT_FALSE(Menu().startFailed());
    EXPECT_EQ(Menu().startLeagueButton->targetGraphic()->color(), MenuLook::kStart);
    ASSERT_TRUE(driver.RunUntil([this] { return hubBuilds > 0; }, 60));
    EXPECT_TRUE(fs::exists(SlotFile(0)));
}

// The real hub after a new career: the services of the first menu and the career scene carry on.
TEST_F(NewCareerTest, StartingOpensTheRealHubWithTheSameServices) {
    // The real hub is registered here, so the test waits for the active scene's index instead of
    // the hubBuilds counter.
    mw::SceneManager::Register(kHub, "MainMenu", [] { BuildMainMenuScene(); });
    OpenNewCareer();
    // Both addresses are taken before the scene change. Finding the same ones afterwards shows
    // that the objects were carried over, not created anew.
    GameManager* manager = GameManager::Instance();
    JsonData* save = JsonData::Instance();
    Tap(*Menu().startLeagueButton);
    ASSERT_TRUE(driver.RunUntil([] { return mw::SceneManager::activeSceneIndex() == kHub; }, 60));
    driver.Step(5);
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(JsonData::Instance(), save);
    ASSERT_NE(save, nullptr);
    // The career scene's generator went with its scene.
    EXPECT_EQ(save->careerSceneManager, nullptr);
    EXPECT_EQ(save->league(), Career().league);
}

}  // namespace
}  // namespace menutest
