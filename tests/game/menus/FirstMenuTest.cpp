// The first menu and its options, played by touch on the real scene 0.
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/art/ArtCache.h"
#include "game/core/LanguageController.h"
#include "game/core/LanguageButton.h"
#include "game/core/SoundButton.h"
#include "MenuSceneFixture.h"

namespace menutest {
namespace {

class FirstMenuTest : public MenuSceneFixture {};

TEST_F(FirstMenuTest, StartsOnThePlayPanelInTheFirstStartLanguage) {
    StartGame();
    FirstMenuUIController& menu = FirstMenu();
    // A first start shows the table's entry 2.
    const LanguageSystem& portugues = Content().Languages().languages[2];
    ASSERT_EQ(&Language(), &portugues);
    EXPECT_TRUE(Shown(menu.playMenu));
    EXPECT_FALSE(Shown(menu.optionsMenu));
    EXPECT_FALSE(Shown(menu.LanguageMenu));
    EXPECT_EQ(menu.playText->text(), portugues.play);
    EXPECT_EQ(menu.options->text(), portugues.options);
    EXPECT_EQ(menu.exitText->text(), portugues.exit);
}

TEST_F(FirstMenuTest, OptionsShowTheCurrentLanguageAndTheSoundSwitch) {
    // Written before StartGame, which picks the language from it. Without a stored value the game
    // would start in entry 2, not in English.
    mw::Prefs::SetInt(LanguageController::languageKey, 0);
    StartGame();
    FirstMenuUIController& menu = FirstMenu();
    // Lets any click still sounding run out, so that the one heard after the tap can only come
    // from that tap.
    LetClickEnd();
    Tap(*menu.options);
    EXPECT_TRUE(ClickPlaying());
    EXPECT_FALSE(Shown(menu.playMenu));
    ASSERT_TRUE(Shown(menu.optionsMenu));
    EXPECT_FALSE(Shown(menu.LanguageMenu));

    const LanguageSystem& english = Content().Languages().languages[0];
    OptionsMenuController& options = Options();
    EXPECT_EQ(options.optionsText->text(), english.options);
    EXPECT_EQ(options.languageText->text(), english.menuLanguage);
    EXPECT_EQ(options.currentLanguageText->text(), english.languageName);
    EXPECT_EQ(options.soundText->text(), english.voice);
    // Compares sprite pointers: the cache must return the same sprite for the same flag and size,
    // so the size here has to match the one the menu asks for.
    EXPECT_EQ(options.flagImage->sprite(), ArtCache::Flag(english.flag, 192, 128));
    SoundButton* sound = mw::GameObject::Find("FirstMenu")->GetComponentInChildren<SoundButton>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->currentSoundStateText->text(), english.on);
}

// The language panel: pick a language, come back, and every panel speaks it.
TEST_F(FirstMenuTest, ALanguagePickedOnTheLanguagePanelShowsEverywhereOnTheWayBack) {
    StartGame();
    FirstMenuUIController& menu = FirstMenu();
    Tap(*menu.options);
    OptionsMenuController& options = Options();
    LetClickEnd();
    Tap(*options.currentLanguageText);
    EXPECT_TRUE(ClickPlaying());
    ASSERT_TRUE(Shown(menu.LanguageMenu));
    EXPECT_FALSE(Shown(menu.optionsMenu));
    // Opening the list changes no language yet, so its heading is still in entry 2.
    EXPECT_EQ(options.languageMenuLanguage->text(), Content().Languages().languages[2].menuLanguage);

    // Deutsch is the fifth button of the list.
    std::vector<LanguageButton*> buttons = menu.LanguageMenu->GetComponentsInChildren<LanguageButton>();
    // Asserted before buttons[4] is used. The order of the buttons follows the language table, so
    // index 4 is also the table entry and the stored value checked below.
    ASSERT_EQ(buttons.size(), 7u);
    Tap(*buttons[4]);
    const LanguageSystem& deutsch = Content().Languages().languages[4];
    // Compared by address: the current language must be the table's own entry, not merely one with
    // equal words.
    EXPECT_EQ(&Language(), &deutsch);
    EXPECT_EQ(mw::Prefs::GetInt(LanguageController::languageKey), 4);

    // Back from the language panel plays no click of its own.
    LetClickEnd();
    // The earlier click has to be over here, or its tail would be taken for a click of the back
    // button.
    TapNamed(*menu.LanguageMenu, "BackButton");
    EXPECT_FALSE(ClickPlaying());
    EXPECT_TRUE(Shown(menu.optionsMenu));
    EXPECT_FALSE(Shown(menu.LanguageMenu));
    // The options were hidden when the language was picked, so these checks show that their labels
    // are brought up to date by the time they are seen again.
    EXPECT_EQ(options.currentLanguageText->text(), deutsch.languageName);
    EXPECT_EQ(options.optionsText->text(), deutsch.options);
    EXPECT_EQ(options.soundText->text(), deutsch.voice);

    TapNamed(*menu.optionsMenu, "BackButton");
    EXPECT_TRUE(ClickPlaying());
    EXPECT_TRUE(Shown(menu.playMenu));
    EXPECT_FALSE(Shown(menu.optionsMenu));
    // The first menu was hidden two panels back, yet it must speak the new language as well.
    EXPECT_EQ(menu.playText->text(), deutsch.play);
    EXPECT_EQ(menu.exitText->text(), deutsch.exit);
}

TEST_F(FirstMenuTest, ExitQuitsAtOnce) {
    StartGame();
    Tap(*FirstMenu().exitText);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(FirstMenuTest, PlayOpensTheCareerSceneOnItsSlotPanel) {
    StartGame();
    LetClickEnd();
    OpenCareerScene();
    MenuController& menu = Menu();
    EXPECT_TRUE(Shown(menu.SelectCareerMenu));
    EXPECT_FALSE(Shown(menu.newCareerMenu));
    EXPECT_FALSE(Shown(menu.selectLeagueMenu));
    EXPECT_FALSE(Shown(menu.selectTeamMenu));
    // The preselected league and its first team are in the career record.
    const int order = Content().Settings().leagueOrder;
    // The record is filled before the player has chosen anything, so the slot panel already has a
    // team to name. Team id 0 matches the first team of that league, and the league's name comes
    // from the current language by the same index.
    EXPECT_EQ(Career().league, &League(order));
    EXPECT_EQ(Career().team, League(order).teams.front().get());
    EXPECT_EQ(Career().teamId, 0);
    EXPECT_EQ(Career().leagueId, order);
    EXPECT_EQ(Career().leagueName, Language().leagueNames[static_cast<size_t>(order)]);
    EXPECT_EQ(menu.careerText->text(), Language().career);
    EXPECT_EQ(menu.currentTeamText->text(), League(order).teams.front()->teamName);
    ASSERT_NE(JsonData::Instance(), nullptr);
}

TEST_F(FirstMenuTest, BackOnTheSlotPanelReturnsToTheFirstMenu) {
    StartGame();
    OpenCareerScene();
    TapNamed(*Menu().SelectCareerMenu, "BackButton");
    // The scene does not have to change within the tap itself; it gets up to 60 frames to do so.
    ASSERT_TRUE(driver.RunUntil([] { return mw::SceneManager::activeSceneIndex() == kFirstMenu; }, 60));
    // One more frame lets the newly opened scene run before its menu is looked up and checked.
    driver.Step();
    EXPECT_TRUE(Shown(FirstMenu().playMenu));
}

}  // namespace
}  // namespace menutest
