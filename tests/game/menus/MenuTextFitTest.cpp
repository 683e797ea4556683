// Every text of the first menu and the career scene fits its box in all seven languages, with
// the longest league and team names of the shipped content and a full-length player name.
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "game/core/LanguageButton.h"
#include "game/core/LanguageController.h"
#include "game/menus/InputPlayerTeamController.h"
#include "MenuSceneFixture.h"

namespace menutest {
namespace {

class MenuTextFitTest : public MenuSceneFixture, public ::testing::WithParamInterface<int> {
protected:
    // Every text on screen now, laid out, must fit; `where` names the screen in failures.
    void ExpectTextsFit(const char* where) {
        driver.Step();
        int checked = 0;
        for (const char* root : {"FirstMenu", "StartMenu"}) {
            mw::GameObject* canvas = mw::GameObject::Find(root);
            if (!canvas) continue;
            for (mw::ui::Text* text : canvas->GetComponentsInChildren<mw::ui::Text>()) {
                if (text->text().empty()) continue;
                ++checked;
                EXPECT_TRUE(text->layout().fits)
                    << where << ": \"" << text->text() << "\" overflows " << text->gameObject().name();
            }
        }
        EXPECT_GT(checked, 0) << where;
    }
};

TEST_P(MenuTextFitTest, EveryScreenFits) {
    mw::Prefs::SetInt(LanguageController::languageKey, GetParam());
    StartGame();
    ExpectTextsFit("first menu");
    {
        // The check itself: a text far too long for its button is reported.
        mw::ui::Text& play = *FirstMenu().playText;
        const std::string kept = play.text();
        play.SetText(std::string(200, 'W'));
        EXPECT_FALSE(play.layout().fits);
        play.SetText(kept);
    }
    Tap(*FirstMenu().options);
    ExpectTextsFit("options");
    Tap(*Options().currentLanguageText);
    ExpectTextsFit("language list");
    TapNamed(*FirstMenu().LanguageMenu, "BackButton");
    TapNamed(*FirstMenu().optionsMenu, "BackButton");

    OpenCareerScene();
    // The longest team name of every league, with a name of the full 20 letters.
    const std::string name = "WWWWWWWWWWWWWWWWWWWW";
    size_t longestLeague = 0, longestTeam = 0;
    for (size_t l = 0; l < Content().AllLeagues().leagues.size(); ++l)
        for (size_t t = 0; t < League(static_cast<int>(l)).teams.size(); ++t)
            if (League(static_cast<int>(l)).teams[t]->teamName.size() >
                League(static_cast<int>(longestLeague)).teams[longestTeam]->teamName.size())
                longestLeague = l, longestTeam = t;
    SaveCareer(0, static_cast<int>(longestLeague), static_cast<int>(longestTeam), name);
    Plant(1, "not a save");
    mw::SceneManager::LoadSceneNow(kCareerScene);
    driver.Step();
    Tap(*Slot(1).slotButton);
    ASSERT_TRUE(Slot(1).loadFailed());
    ExpectTextsFit("slots");

    Tap(*Slot(2).slotButton);
    auto& field = *Menu().newCareerMenu->GetComponent<InputPlayerTeamController>()->playerNameInput;
    Tap(field);
    driver.Type(name);
    ExpectTextsFit("new career");
    for (int league = 0; league < 8; ++league) {
        SCOPED_TRACE(league);
        Tap(*Menu().currentLeagueText);
        Tap(LeagueButtonOf(league));
        ExpectTextsFit("league list");
        TapNamed(*Menu().selectLeagueMenu, "NextButton");
        Tap(*Menu().currentTeamText);
        // Every row of the list, the long names among them.
        ExpectTextsFit("team list");
        // The last team, on the new-career panel.
        std::vector<TeamButton*> rows = TeamList().buttons();
        ASSERT_FALSE(rows.empty());
        rows.back()->EnableTeam();
        TapNamed(*Menu().selectTeamMenu, "NextButton");
        ExpectTextsFit("new career with a league and team");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuTextFitTest, ::testing::Range(0, kLanguageCount));

}  // namespace
}  // namespace menutest
