/*
 * Opens the fixture list panel as a preview and as a list of results, and compares its visible
 * lines with the expected ones. Tests set career.fixtureTeams and the match first, then open the
 * panel, because opening is what writes the lines. Lines reads back what a player would see, while
 * MadeLines also returns hidden lines, to tell whether objects were kept or added. The career
 * team's match comes first, in green, and the other pairings follow in the order of fixtureTeams.
 */
#include "MatchFixture.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/match/PreviewMatchMenuController.h"
#include "game/match/PreviewMatchPanel.h"
#include "game/match/WeeklyFixtureButtonController.h"
#include "tests/game/data/DataFixtures.h"

using namespace matchtest;

namespace {

class PreviewMatchPanelTest : public MatchFixture {
protected:
    PreviewMatchMenuController* panel = nullptr;
    mw::ui::Canvas* canvas = nullptr;

    void SetUp() override {
        MatchFixture::SetUp();
        // These positions appear as the outer columns of the career team's line: "3" for Home and
        // "1" for Away.
        home.position = 3;
        away.position = 1;
        // Kept in a member so that a test can build a second panel on the same canvas after
        // changing the league.
        canvas = &mw::ui::CreateCanvas("Hub");
        panel = &BuildPreviewMatchPanel(canvas->rectTransform());
    }

    // The line objects under the list, shown or not, top to bottom.
    std::vector<WeeklyFixtureButtonController*> MadeLines() {
        std::vector<WeeklyFixtureButtonController*> out;
        for (mw::Transform* child : panel->weeklyfixtureButtonParentTransform->children())
            if (auto* line = child->gameObject().GetComponent<WeeklyFixtureButtonController>()) out.push_back(line);
        return out;
    }

    // One row as text, in the order the panel shows it. The defaulted comparison lets a test
    // compare a whole list at once, so a wrong order or an extra line fails as well. green is true
    // only for a pure green background, the mark of the career team's match.
    struct Line {
        std::string homePos, homeName, result, awayName, awayPos;
        bool green;
        bool operator==(const Line&) const = default;
    };

    // The lines that stand in the list now, top to bottom.
    std::vector<Line> Lines() {
        std::vector<Line> out;
        for (mw::Transform* child : panel->weeklyfixtureButtonParentTransform->children()) {
            mw::GameObject& go = child->gameObject();
            // Hidden lines are kept for later weeks and must not count as shown; objects already
            // destroyed are left out too.
            if (go.destroyed() || !go.activeSelf()) continue;
            auto* line = go.GetComponent<WeeklyFixtureButtonController>();
            if (!line) continue;
            out.push_back({line->homePosText->text(), line->homeTeamNameText->text(), line->resultText->text(),
                           line->awayTeamNameText->text(), line->awayPosText->text(),
                           line->backImage->color() == mw::Color(0, 1, 0, 1)});
        }
        return out;
    }
};

TEST_F(PreviewMatchPanelTest, TwoTeamLeagueListsOnlyTheCareerTeamsMatch) {
    career.fixtureTeams.clear();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(panel->isOpen);

    panel->OpenPreviewMatchMenu();
    EXPECT_TRUE(panel->isOpen);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(Lines(), (std::vector<Line>{{"3", "Home", "-", "Away", "1", true}}));
    // White on pure green would be hard to read.
    auto* line = panel->weeklyfixtureButtonParentTransform->GetChild(0)->gameObject().GetComponent<WeeklyFixtureButtonController>();
    EXPECT_NE(line->homeTeamNameText->color(), mw::Color::White());

    panel->ClosePreviewMatchMenu();
    EXPECT_FALSE(panel->isOpen);
    EXPECT_FALSE(panel->gameObject().activeSelf());

    // The score is set before the opening, which turns the dash of the same line into "2 - 1".
    match.team1Score = 2;
    match.team2Score = 1;
    panel->OpenEndOfMatchPanel();
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_FALSE(panel->isOpen);  // shown as the week's results, not as a preview
    EXPECT_EQ(Lines(), (std::vector<Line>{{"3", "Home", "2 - 1", "Away", "1", true}}));
    // The career team's own match is booked by the hub, not here.
    EXPECT_EQ(home.played, 0);
    EXPECT_EQ(away.played, 0);
}

TEST_F(PreviewMatchPanelTest, WeekWithOtherPairings) {
    TeamsScriptable c, d, e, f;
    const struct {
        TeamsScriptable* team;
        const char* name;
        int position, rating;
    } others[] = {{&c, "Cee", 2, 60}, {&d, "Dee", 6, 70}, {&e, "Eee", 5, 80}, {&f, "Eff", 4, 50}};
    for (const auto& o : others) {
        o.team->teamName = o.name;
        o.team->position = o.position;
        SetRatings(*o.team, o.rating, o.rating, o.rating);
    }
    career.fixtureTeams = {{&c, &d}, {&e, &f}};

    panel->OpenPreviewMatchMenu();
    EXPECT_EQ(Lines(), (std::vector<Line>{{"3", "Home", "-", "Away", "1", true},
                                         {"2", "Cee", "-", "Dee", "6", false},
                                         {"5", "Eee", "-", "Eff", "4", false}}));
    EXPECT_EQ(c.played + d.played + e.played + f.played, 0);  // the preview plays nothing

    // Each call of the result list plays every other pairing once and shows what was booked.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Goals add up over the rounds, so the score of one match is the difference. If c goes
        // from 2 to 5 goals in the second round, its line must show 3, not 5.
        const int cBefore = c.goalScored, dBefore = d.goalScored, eBefore = e.goalScored, fBefore = f.goalScored;
        panel->OpenEndOfMatchPanel();
        // Equal to the round number only if each opening plays a pairing exactly once.
        for (TeamsScriptable* t : {&c, &d, &e, &f}) EXPECT_EQ(t->played, round);
        const std::string cd = std::to_string(c.goalScored - cBefore) + " - " + std::to_string(d.goalScored - dBefore);
        const std::string ef = std::to_string(e.goalScored - eBefore) + " - " + std::to_string(f.goalScored - fBefore);
        EXPECT_EQ(Lines(), (std::vector<Line>{{"3", "Home", "0 - 0", "Away", "1", true},
                                             {"2", "Cee", cd, "Dee", "6", false},
                                             {"5", "Eee", ef, "Eff", "4", false}}));
    }
    EXPECT_EQ(home.played + away.played, 0);
}

// The lines are made with the panel, one per pairing of a week of the career league, and kept:
// each opening writes them for its own week. A week with fewer pairings hides the lines it does
// not need, a preview after the result list shows no score, and a week with more pairings than
// lines adds lines below the kept ones.
TEST_F(PreviewMatchPanelTest, EachOpeningWritesTheKeptLinesForItsWeek) {
    auto league = datatest::MakeLeague(6);
    // The league has to be set before the panel is built, since that is when the lines are made: 6
    // teams give 3 pairings and so 3 lines. The panel from SetUp was built without this league,
    // hence the new one.
    career.league = league.get();
    panel = &BuildPreviewMatchPanel(canvas->rectTransform());
    const std::vector<WeeklyFixtureButtonController*> kept = MadeLines();
    ASSERT_EQ(kept.size(), 3u);
    TeamsScriptable& c = *league->teams[2];
    TeamsScriptable& d = *league->teams[3];
    TeamsScriptable& e = *league->teams[4];
    TeamsScriptable& f = *league->teams[5];
    TeamsScriptable g, h;
    g.teamName = "Gee";
    h.teamName = "Aitch";
    int position = 1;
    // Gives c to h the positions 3 to 8 in this order: the counter starts at 1, and 2 is added to
    // its value before each step.
    for (TeamsScriptable* t : {&c, &d, &e, &f, &g, &h}) t->position = 2 + position++;

    career.fixtureTeams = {{&c, &d}, {&e, &f}};
    panel->OpenPreviewMatchMenu();
    EXPECT_EQ(Lines(), (std::vector<Line>{{"3", "Home", "-", "Away", "1", true},
                                         {"3", "T2", "-", "T3", "4", false},
                                         {"5", "T4", "-", "T5", "6", false}}));
    EXPECT_EQ(MadeLines(), kept);
    panel->ClosePreviewMatchMenu();
    panel->OpenEndOfMatchPanel();
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_NE(Lines()[1].result, "-");

    struct Week {
        const char* name;
        TeamsScriptable* opponent;
        int homePosition;
        std::vector<std::array<TeamsScriptable*, 2>> pairings;
        std::vector<Line> lines;
    };
    // The two weeks lie on either side of the 3 kept lines: the first needs 2 and hides one, the
    // second needs 4 and adds one. In the second, Away stands in an ordinary pairing, so green
    // must follow the career team's match and not a particular opponent.
    const Week weeks[] = {
        {"a week with one other pairing", &c, 2, {{&f, &d}},
         {{"2", "Home", "-", "T2", "3", true}, {"6", "T5", "-", "T3", "4", false}}},
        {"a week with three other pairings", &e, 4, {{&d, &c}, {&away, &f}, {&g, &h}},
         {{"4", "Home", "-", "T4", "5", true},
          {"4", "T3", "-", "T2", "3", false},
          {"1", "Away", "-", "T5", "6", false},
          {"7", "Gee", "-", "Aitch", "8", false}}},
    };
    for (const Week& w : weeks) {
        SCOPED_TRACE(w.name);
        match.team2 = w.opponent;
        home.position = w.homePosition;
        career.fixtureTeams = w.pairings;
        panel->OpenPreviewMatchMenu();
        EXPECT_EQ(Lines(), w.lines);
        const auto made = MadeLines();
        // Hidden lines count here: the larger of 3 and 2 is 3 in the first week, and the larger of
        // 3 and 4 is 4 in the second.
        ASSERT_EQ(made.size(), std::max(kept.size(), w.lines.size()));
        // Compares addresses, so lines remade with equal text would fail. The kept three must also
        // stay in front, which puts an added line at the bottom.
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), made.begin()));
        panel->ClosePreviewMatchMenu();
    }
}

}  // namespace
