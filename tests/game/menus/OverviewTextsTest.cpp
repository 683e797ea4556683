// The career overview's texts and colours, from the career record, its team, the week's
// opponent and the current language.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/ContentStore.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/menus/NormalMenuController.h"

#include <gtest/gtest.h>

namespace {

// Checks the texts and colours that a NormalMenuController writes, without loading a scene. The
// fixture owns the career, team, match and language records, points a GameManager at them and
// builds the panel by hand on a canvas. Each test edits those records, triggers a refresh through
// UpdateNormalMenuUI or by showing the panel again, and reads the labels back. Nothing follows a
// change of a record until such a refresh.
class Overview : public ::testing::Test {
protected:
    mw::Engine engine;
    TeamsScriptable team, opponent;
    CareerDataScriptable career;
    MatchData match{3};
    LanguagesData languages;
    NormalMenuController* panel = nullptr;

    void SetUp() override {
        // A reference into the fixture's own languages, so the manager's currentLanguage below
        // sees these words.
        LanguageSystem& en = languages.languages[0];
        en.season = "Season";
        en.week = "Week";
        en.position = "Position";
        en.budget = "Budget";
        en.nextMatch = "Next Match";
        team.teamName = "Lions";
        team.position = 7;
        opponent.teamName = "Eagles";
        career.team = &team;
        match.team1 = &team;
        match.team2 = &opponent;

        auto& gm = mw::GameObject::Create("GameManager").AddComponent<GameManager>();
        // The manager receives addresses, not copies. A test can therefore change a field directly
        // and see it at the next refresh.
        gm.careerData = &career;
        gm.matchData = &match;
        gm.languagesData = &languages;
        gm.currentLanguage = &en;

        mw::ui::Canvas& canvas = mw::ui::CreateCanvas();
        auto& go = mw::ui::CreateUIObject("NormalMenu", canvas.rectTransform()).gameObject();
        panel = &go.AddComponent<NormalMenuController>();
        // Labels start empty, so any text a test finds was put there by the panel.
        auto text = [&go](const char* name) { return &mw::ui::CreateText(&go.transform(), "", 40, name); };
        panel->logo = &mw::ui::CreateImage(&go.transform(), "Logo");
        panel->teamNameText = text("TeamName");
        panel->defPowText = text("Def");
        panel->midPowText = text("Mid");
        panel->atackPowText = text("Atack");
        panel->seasonAndWeekText = text("SeasonAndWeek");
        panel->posText = text("Pos");
        panel->financeText = text("Finance");
        panel->nextMatchText = text("NextMatch");
    }
};

TEST_F(Overview, LinesShowSeasonAndWeekFromOneThePositionTheBudgetAndTheNextOpponent) {
    struct Case {
        int season, week;
        float budget;
        std::string seasonAndWeek, finance;
    };
    // Season and week are stored from zero and shown from one: week 33 reads "Week 34". The budget
    // has two decimals. -0.004 rounds to zero and must lose its minus sign, and 262.125, which a
    // float holds exactly, must round up to 262.13 where rounding half to even would give 262.12.
    const Case cases[] = {
        {0, 0, 19.0f, "Season 1 - Week 1", "Budget : 19.00M $"},
        {2, 33, -7.5f, "Season 3 - Week 34", "Budget : -7.50M $"},
        {0, 5, -0.004f, "Season 1 - Week 6", "Budget : 0.00M $"},
        {1, 0, 262.125f, "Season 2 - Week 1", "Budget : 262.13M $"},
        {0, 1, 4.75f, "Season 1 - Week 2", "Budget : 4.75M $"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finance);
        career.season = c.season;
        career.week = c.week;
        career.budget = c.budget;
        panel->UpdateNormalMenuUI();
        EXPECT_EQ(panel->seasonAndWeekText->text(), c.seasonAndWeek);
        EXPECT_EQ(panel->financeText->text(), c.finance);
        EXPECT_EQ(panel->posText->text(), "Position : 7");
        EXPECT_EQ(panel->nextMatchText->text(), "Next Match : Eagles");
        EXPECT_EQ(panel->teamNameText->text(), "Lions");
        EXPECT_NE(panel->logo->sprite(), nullptr);
    }
}

TEST_F(Overview, PowersAreColouredByStrength) {
    struct Case {
        int value;
        mw::Color color;
    };
    const mw::Color red{1, 0, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, green{0, 1, 0, 1};
    // The values sit on both sides of the limits 70 and 80, the same bands that the team list uses
    // for its ratings.
    const Case cases[] = {{69, red}, {70, yellow}, {79, yellow}, {80, green}, {0, red}, {99, green}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // All three powers get the same value, so one expected colour serves the three labels.
        // That hides a mix-up between them, which the different values after the loop bring to
        // light.
        career.defPower = c.value;
        career.midPower = c.value;
        career.attackPower = c.value;
        panel->UpdateNormalMenuUI();
        for (mw::ui::Text* text : {panel->defPowText.get(), panel->midPowText.get(), panel->atackPowText.get()}) {
            EXPECT_EQ(text->text(), std::to_string(c.value));
            EXPECT_EQ(text->color(), c.color);
        }
    }
    // Each line shows its own power.
    career.defPower = 65;
    career.midPower = 75;
    career.attackPower = 85;
    panel->UpdateNormalMenuUI();
    EXPECT_EQ(panel->defPowText->text(), "65");
    EXPECT_EQ(panel->midPowText->text(), "75");
    EXPECT_EQ(panel->atackPowText->text(), "85");
}

TEST_F(Overview, ThePanelRefreshesWhenItIsShownAgain) {
    career.budget = 10.0f;
    panel->UpdateNormalMenuUI();
    panel->gameObject().SetActive(false);
    career.budget = 12.5f;
    opponent.teamName = "Wolves";
    // The record has changed but the hidden panel keeps its old text.
    EXPECT_EQ(panel->financeText->text(), "Budget : 10.00M $");
    // Activation alone must refresh the panel: there is no call to UpdateNormalMenuUI and no frame
    // in between.
    panel->gameObject().SetActive(true);
    EXPECT_EQ(panel->financeText->text(), "Budget : 12.50M $");
    EXPECT_EQ(panel->nextMatchText->text(), "Next Match : Wolves");
}

TEST_F(Overview, ShippedLanguagesWriteTheirOwnWords) {
    std::string error;
    // The content store is shared by the whole process, so another test may have loaded it
    // already.
    if (!Content().IsLoaded()) {
            ASSERT_TRUE(Content().Load(DefaultContentDir(), error)) << error;
        }
    career.season = 0;
    career.week = 0;
    career.budget = 19.0f;
    // Taken by reference because the manager keeps the element's address. A copy would be gone
    // after each pass.
    for (LanguageSystem& language : Content().Languages().languages) {
        SCOPED_TRACE(language.languageName);
        GameManager::Instance()->currentLanguage = &language;
        panel->UpdateNormalMenuUI();
        EXPECT_EQ(panel->seasonAndWeekText->text(), language.season + " 1 - " + language.week + " 1");
        // Only the word is translated. The amount keeps its point, two decimals and "M $" in every
        // language.
        EXPECT_EQ(panel->financeText->text(), language.budget + " : 19.00M $");
    }
}

}  // namespace
