// The end-of-season summary: its lines, and the supporters' mood by final position.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "game/career/EndOfSeasonController.h"
#include "game/core/GameManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/ContentStore.h"
#include "game/data/TeamsScriptable.h"

#include <gtest/gtest.h>

namespace {

// Builds just enough for the panel to work: a team, a career record, a GameManager that leads to
// both the record and the language, and five text labels.
class EndOfSeason : public ::testing::Test {
protected:
    mw::Engine engine;
    TeamsScriptable team;
    CareerDataScriptable career;
    EndOfSeasonController* panel = nullptr;

    void SetUp() override {
        std::string error;
        // The content store is shared by the tests of a run, so it is loaded only if no earlier
        // test has done so.
        if (!Content().IsLoaded()) {
            ASSERT_TRUE(Content().Load(DefaultContentDir(), error)) << error;
        }
        team.teamName = "Lions";
        career.team = &team;
        auto& gm = mw::GameObject::Create("GameManager").AddComponent<GameManager>();
        gm.careerData = &career;
        gm.languagesData = &Content().Languages();
        gm.currentLanguage = &Content().Languages().languages[0];

        mw::ui::Canvas& canvas = mw::ui::CreateCanvas();
        auto& go = mw::ui::CreateUIObject("EndOfSeasonMenu", canvas.rectTransform()).gameObject();
        // Switched off before the component is added, because showing the panel fills its labels.
        // Those pointers are still null at this point and are set below.
        go.SetActive(false);
        panel = &go.AddComponent<EndOfSeasonController>();
        auto text = [&go](const char* name) { return &mw::ui::CreateText(&go.transform(), "", 40, name); };
        panel->endOfSeasonText = text("Title");
        panel->positionText = text("Position");
        panel->goalScoredText = text("GoalScored");
        panel->concededGoalText = text("ConcededGoal");
        panel->supporterText = text("Supporter");
    }
};

TEST_F(EndOfSeason, TheMoodFollowsFixedPositionBands) {
    const LanguageSystem& en = Content().Languages().languages[0];
    struct Case {
        int position;
        std::string mood;
    };
    // The cases sit on the edges of the bands, where a shifted limit shows first: 1 to 3 very
    // happy, 4 to 6 happy, 7 to 12 emotionless, 13 and below sad.
    const Case cases[] = {
        {1, en.very + " " + en.happy}, {3, en.very + " " + en.happy}, {4, en.happy},     {6, en.happy},
        {7, en.emotionless},           {12, en.emotionless},          {13, en.sad},      {20, en.sad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        team.position = c.position;
        // Called directly with the panel still hidden, so each case rewrites the labels without
        // being shown again.
        panel->SetEndOfSeasonMenu();
        EXPECT_EQ(panel->supporterText->text(), en.supporter + " : " + c.mood);
        EXPECT_EQ(panel->positionText->text(), en.position + " : " + std::to_string(c.position));
    }
    // The English words, spelled out once.
    team.position = 3;
    panel->SetEndOfSeasonMenu();
    EXPECT_EQ(panel->supporterText->text(), "Fans : Very Happy");
    team.position = 13;
    panel->SetEndOfSeasonMenu();
    EXPECT_EQ(panel->supporterText->text(), "Fans : Unhappy");
}

TEST_F(EndOfSeason, ShowingThePanelFillsItWithTheSeasonsTotals) {
    team.position = 5;
    team.goalScored = 61;
    team.concededGoal = 38;
    // Nothing calls SetEndOfSeasonMenu here: activation alone must fill the labels, so the team's
    // totals have to be set before this line.
    panel->gameObject().SetActive(true);
    EXPECT_EQ(panel->endOfSeasonText->text(), "End of Season");
    EXPECT_EQ(panel->positionText->text(), "Position : 5");
    EXPECT_EQ(panel->goalScoredText->text(), "Goals Scored : 61");
    EXPECT_EQ(panel->concededGoalText->text(), "Goals Conceded : 38");
    EXPECT_EQ(panel->supporterText->text(), "Fans : Happy");
    // Clearing the counters afterwards does not change what the panel shows.
    team.ResetTeamStats();
    // The label holds text written when the panel was shown, so the season's counters can be
    // cleared while the summary is still on screen.
    EXPECT_EQ(panel->goalScoredText->text(), "Goals Scored : 61");
}

}  // namespace
