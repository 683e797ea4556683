// A language picked from the options changes every text at once, on every screen that can be
// open when it happens: the first menu with its options and language panels, and the hub with
// each of its panels, its bars and its options.
#include <string>
#include <vector>

#include "HubFixture.h"
#include "LanguageWords.h"
#include "MenuSceneFixture.h"
#include "game/core/LanguageButton.h"
#include "game/core/LanguageController.h"
#include "game/core/SelectLanguage.h"

namespace {

constexpr int kEnglish = 0;
constexpr int kTurkish = 3;

LanguageButton* ButtonOf(mw::GameObject& languageMenu, int language) {
    for (LanguageButton* b : languageMenu.GetComponentsInChildren<LanguageButton>(true))
        if (static_cast<int>(b->language) == language) return b;
    return nullptr;
}

bool Marked(const LanguageButton& b) { return b.textBackImage()->color() == LanguageButton::kChosen; }

using menutest::MenuSceneFixture;

class FirstMenuLanguage : public MenuSceneFixture {};

TEST_F(FirstMenuLanguage, EveryTextOfTheFirstMenuFollowsAPickAtOnce) {
    mw::Prefs::SetInt(LanguageController::languageKey, kEnglish);
    StartGame();
    FirstMenuUIController& menu = FirstMenu();
    mw::GameObject* root = mw::GameObject::Find("FirstMenu");
    Tap(*menu.options);
    Tap(*Options().currentLanguageText);
    ASSERT_TRUE(Shown(menu.LanguageMenu));
    LanguageButton* english = ButtonOf(*menu.LanguageMenu, kEnglish);
    LanguageButton* turkish = ButtonOf(*menu.LanguageMenu, kTurkish);
    ASSERT_TRUE(english && turkish);
    EXPECT_TRUE(Marked(*english)) << "the list marks the language in use";

    for (int to : {kTurkish, kEnglish}) {
        const int from = to == kTurkish ? kEnglish : kTurkish;
        SCOPED_TRACE("to language " + std::to_string(to));
        Tap(*ButtonOf(*menu.LanguageMenu, to));
        ASSERT_EQ(&Language(), &Content().Languages().languages[static_cast<size_t>(to)]);
        // On the language panel itself: its title, and every hidden panel behind it.
        EXPECT_EQ(Options().languageMenuLanguage->text(), Language().menuLanguage);
        EXPECT_TRUE(Marked(*ButtonOf(*menu.LanguageMenu, to)));
        EXPECT_FALSE(Marked(*ButtonOf(*menu.LanguageMenu, from)));
        EXPECT_GT(languagewords::ExpectNoneShown({root}, languagewords::WordsOnlyIn(from, to), "language panel"), 15u);
    }
    // Back on the options and the play panel, still in the language picked last.
    TapNamed(*menu.LanguageMenu, "BackButton");
    EXPECT_EQ(Options().currentLanguageText->text(), Language().languageName);
    languagewords::ExpectNoneShown({root}, languagewords::WordsOnlyIn(kTurkish, kEnglish), "options");
}

using hubtest::HubFixture;

class HubLanguage : public HubFixture {
protected:
    // Opens the options from the top bar, picks `language` on the language panel and comes
    // back to the hub, checking the texts on the language panel and again on the hub.
    void SwitchTo(int language, const std::string& where) {
        const int from = Manager().currentLanguage == &Content().Languages().languages[kEnglish] ? kEnglish : kTurkish;
        const std::vector<std::string> words = languagewords::WordsOnlyIn(from, language);
        const std::vector<mw::GameObject*> roots = {mw::GameObject::Find("MainMenuCanvas")};
        TapButton("OptionsButton");
        mw::Transform* entry = Ui().optionsMenu->transform().Find("LanguageButton");
        ASSERT_NE(entry, nullptr);
        TapObject(entry->gameObject());
        mw::GameObject* languageMenu = mw::GameObject::Find("LanguageMenu");
        ASSERT_TRUE(languageMenu && languageMenu->activeInHierarchy());
        EXPECT_TRUE(Marked(*ButtonOf(*languageMenu, from))) << where;
        TapObject(ButtonOf(*languageMenu, language)->gameObject());
        ASSERT_EQ(&Language(), &Content().Languages().languages[static_cast<size_t>(language)]);
        languagewords::ExpectNoneShown(roots, words, where + ", on the language panel");
        mw::Transform* back = languageMenu->transform().Find("Header/BackButton");
        ASSERT_NE(back, nullptr);
        TapObject(back->gameObject());
        CloseOptions();
        driver.Step();
        EXPECT_GT(languagewords::ExpectNoneShown(roots, words, where + ", back on the hub"), 60u);
    }
};

TEST_F(HubLanguage, EveryTextOfEveryHubPanelFollowsAPickAtOnce) {
    languageIndex = kEnglish;
    StartCareer();
    struct Step {
        const char* where;
        const char* tap;  // the button that opens the panel, or null
    };
    const Step steps[] = {{"home", nullptr},
                          {"league", "LeagueButton"},
                          {"tactics", "TacticsButton"},
                          {"transfers", "TransferButton"},
                          {"preview", "PlayButton"}};
    int language = kTurkish;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.where);
        if (s.tap) TapButton(s.tap);
        SwitchTo(language, s.where);
        language = language == kTurkish ? kEnglish : kTurkish;
    }
}

TEST_F(HubLanguage, TheResultsAndTheSeasonSummaryFollowAPickAndKeepTheirFigures) {
    languageIndex = kEnglish;
    StartCareer();
    PlayWeek(2, 0, 1.0f);
    ASSERT_TRUE(Shown(Ui().endOfMatchButtons));
    SwitchTo(kTurkish, "results");

    // The last week of the season: the summary shows the season just finished.
    Career().week = WeekCount() - 1;
    PlayWeek(3, 1, 1.0f);
    ASSERT_TRUE(Shown(Ui().endOfSeasonMenu));
    const std::string goals = Summary().goalScoredText->text();
    const std::string before = goals.substr(goals.find(" : "));
    SwitchTo(kEnglish, "season summary");
    EXPECT_EQ(Summary().goalScoredText->text(), Language().goalScored + before);
    EXPECT_EQ(Summary().endOfSeasonText->text(), Language().endOfTheSeason);
}

}  // namespace
