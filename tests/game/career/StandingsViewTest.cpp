#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/ui/ScrollList.h"
#include "game/art/ArtCache.h"
#include "game/career/CareerPanels.h"
#include "game/career/FixtureButton.h"
#include "game/career/FixtureController.h"
#include "game/career/StandingButton.h"
#include "game/career/StandingsManager.h"
#include "game/career/StandingsOrFixtureManager.h"
#include "game/menus/ManinMenuSceneManager.h"
#include "tests/game/career/CareerPanelFixture.h"

namespace {

using careertest::CareerPanelTest;

struct Counts {
    int played, won, drawn, lost, scored, conceded, averaj, point;
};

// The rows on show in a list container, top to bottom (the lists keep rows they do not need
// hidden).
template <class Row>
std::vector<Row*> Rows(mw::ui::RectTransform* content) {
    std::vector<Row*> rows;
    for (mw::Transform* child : content->children())
        if (!child->gameObject().destroyed() && child->gameObject().activeSelf())
            if (Row* row = child->gameObject().GetComponent<Row>()) rows.push_back(row);
    return rows;
}

class StandingsView : public CareerPanelTest {
protected:
    StandingsOrFixtureManager* panel = nullptr;

    void SetCounts(int id, Counts c) {
        TeamsScriptable& t = Team(id);
        t.played = c.played;
        t.won = c.won;
        t.drawn = c.drawn;
        t.lost = c.lost;
        t.goalScored = c.scored;
        t.concededGoal = c.conceded;
        t.averaj = c.averaj;
        t.point = c.point;
    }

    // The hub builds the panel hidden and shows it from its league button.
    void OpenPanel() {
        panel = &BuildLeaguePanel(Parent());
        panel->gameObject().SetActive(false);
        driver.Step();
        panel->gameObject().SetActive(true);
        driver.Step();
    }

    // The hub closes the panel for another one and opens it again.
    void ReopenPanel() {
        panel->gameObject().SetActive(false);
        driver.Step();
        panel->gameObject().SetActive(true);
        driver.Step();
    }

    // The table on show is `order` (team ids of `league`, top first): positions, names, counts
    // and crests, with only the career team's row green and its texts dark.
    void ExpectTable(const LeagueScriptable& league, const std::vector<int>& order, int careerId) {
        const auto rows = TableRows();
        ASSERT_EQ(rows.size(), order.size());
        for (size_t k = 0; k < rows.size(); ++k) {
            const TeamsScriptable& t = *league.teams[static_cast<size_t>(order[k])];
            const StandingButton& row = *rows[k];
            SCOPED_TRACE("row " + std::to_string(k));
            EXPECT_EQ(row.posText->text(), std::to_string(k + 1));
            EXPECT_EQ(row.nameText->text(), t.teamName);
            const std::vector<std::string> shown = {row.playedText->text(),       row.winText->text(),
                                                    row.drawText->text(),         row.loseText->text(),
                                                    row.scoredGoalText->text(),   row.concededGoalText->text(),
                                                    row.averajText->text(),       row.pointText->text()};
            const std::vector<std::string> expected = {
                std::to_string(t.played),     std::to_string(t.won),          std::to_string(t.drawn),
                std::to_string(t.lost),       std::to_string(t.goalScored),   std::to_string(t.concededGoal),
                std::to_string(t.averaj),     std::to_string(t.point)};
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(row.logoImage->sprite().get(), ArtCache::Crest(t.logo, 96).get());
            const bool careerRow = order[k] == careerId;
            EXPECT_EQ(row.buttonImage->color() == mw::Color::Green(), careerRow);
            EXPECT_EQ(row.pointText->color() == mw::Color::White(), !careerRow);
            EXPECT_EQ(row.nameText->color() == mw::Color::White(), !careerRow);
        }
    }

    std::vector<StandingButton*> TableRows() {
        return Rows<StandingButton>(panel->standings->GetComponent<StandingsManager>()->standingButtonParentTransform);
    }
    std::vector<FixtureButton*> FixtureRows() {
        return Rows<FixtureButton>(panel->fixture->GetComponent<FixtureController>()->fixtureButtonParentTransform);
    }
};

TEST_F(StandingsView, TableRowsShowEveryTeamsCountsInTableOrderWithTheCareerRowGreen) {
    StartCareer(2);
    SetCounts(0, {3, 1, 0, 2, 4, 6, -2, 3});
    SetCounts(1, {3, 2, 1, 0, 5, 2, 3, 7});
    SetCounts(2, {3, 0, 3, 0, 2, 2, 0, 3});
    SetCounts(3, {3, 3, 0, 0, 9, 1, 8, 9});
    SetCounts(4, {3, 1, 0, 2, 8, 3, 5, 3});
    SetCounts(5, {3, 0, 0, 3, 0, 9, -9, 0});
    OpenPanel();

    // T4 (+5), the career team T2 (0) and T0 (-2) are level on 3 points.
    ExpectTable(League(), {3, 1, 4, 2, 0, 5}, 2);
    // The league list itself is left in id order for the fixture lookups.
    for (int i = 0; i < careertest::kTeams; ++i) EXPECT_EQ(League().teams[static_cast<size_t>(i)]->id, i);
}

// The table keeps its rows: shown again after a week's results it writes the new order,
// counts, crests and highlight into the same rows; a career in a smaller league hides the rows
// it does not need, and a larger league adds rows below the kept ones.
TEST_F(StandingsView, TableShownAgainRewritesItsKeptRows) {
    StartCareer(2);
    SetCounts(0, {1, 1, 0, 0, 2, 0, 2, 3});
    SetCounts(1, {1, 0, 0, 1, 0, 2, -2, 0});
    SetCounts(2, {1, 0, 1, 0, 1, 1, 0, 1});
    SetCounts(3, {1, 0, 1, 0, 1, 1, 0, 1});
    SetCounts(4, {1, 1, 0, 0, 3, 1, 2, 3});
    SetCounts(5, {1, 0, 0, 1, 1, 3, -2, 0});
    OpenPanel();
    ExpectTable(League(), {4, 0, 2, 3, 5, 1}, 2);
    const std::vector<StandingButton*> kept = TableRows();

    // The career team wins big and goes top; the leaders lose.
    SetCounts(0, {2, 1, 0, 1, 2, 2, 0, 3});
    SetCounts(1, {2, 1, 0, 1, 3, 2, 1, 3});
    SetCounts(2, {2, 1, 1, 0, 6, 1, 5, 4});
    SetCounts(3, {2, 0, 2, 0, 1, 1, 0, 2});
    SetCounts(4, {2, 1, 0, 1, 3, 6, -3, 3});
    SetCounts(5, {2, 0, 1, 1, 3, 5, -2, 1});
    ReopenPanel();
    EXPECT_EQ(TableRows(), kept);
    ExpectTable(League(), {2, 1, 0, 4, 3, 5}, 2);

    struct LeagueCase {
        int teams, careerId;
        std::vector<int> order;  // all level: id order
    };
    for (const LeagueCase& c : {LeagueCase{4, 3, {0, 1, 2, 3}}, LeagueCase{8, 6, {0, 1, 2, 3, 4, 5, 6, 7}}}) {
        SCOPED_TRACE(std::to_string(c.teams) + " teams");
        all.leagues.push_back(datatest::MakeLeague(c.teams));
        LeagueScriptable& other = *all.leagues.back();
        for (auto& t : other.teams) t->logo.initials = "L" + std::to_string(t->id);
        career.league = &other;
        career.team = other.teams[static_cast<size_t>(c.careerId)].get();
        ReopenPanel();
        ExpectTable(other, c.order, c.careerId);
        const auto rows = TableRows();
        const size_t reused = std::min(rows.size(), kept.size());
        EXPECT_TRUE(std::equal(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(reused), rows.begin()));
        // Every row made stays under the list: the ones not on show are hidden, none is left over.
        const auto& made = panel->standings->GetComponent<StandingsManager>()->rows();
        EXPECT_EQ(made.size(), std::max(rows.size(), kept.size()));
    }
}

// The tie order: points, then goal difference, then goals scored, then the league list's
// order (ascending id). Each team is {points, scored, conceded}.
struct TieCase {
    const char* name;
    std::array<std::array<int, 3>, careertest::kTeams> teams;
    std::vector<int> order;  // team ids, top of the table first
};

const TieCase kTieCases[] = {
    {"a club on +2 below three clubs on +3 with the same points",
     {{{10, 5, 3}, {10, 6, 3}, {10, 4, 1}, {10, 3, 0}, {4, 1, 1}, {0, 0, 5}}},
     {1, 2, 3, 0, 4, 5}},
    {"-2 below +6 on the same points",
     {{{7, 2, 4}, {7, 8, 2}, {9, 1, 1}, {0, 0, 0}, {0, 1, 1}, {1, 0, 0}}},
     {2, 1, 0, 5, 4, 3}},
    {"more goals scored breaks an equal goal difference",
     {{{5, 3, 2}, {5, 6, 5}, {5, 4, 3}, {5, 1, 0}, {5, 1, 0}, {5, 2, 1}}},
     {1, 2, 0, 5, 3, 4}},
    {"points come before goal difference",
     {{{9, 1, 6}, {8, 12, 2}, {9, 0, 0}, {8, 3, 3}, {1, 20, 0}, {0, 0, 0}}},
     {2, 0, 1, 3, 4, 5}},
    {"equal on every key keeps id order",
     {{{3, 2, 2}, {3, 2, 2}, {3, 2, 2}, {3, 2, 2}, {3, 2, 2}, {3, 2, 2}}},
     {0, 1, 2, 3, 4, 5}},
    {"a negative goal difference above a worse one, goals scored between equal ones",
     {{{0, 1, 4}, {0, 2, 5}, {0, 0, 2}, {0, 3, 6}, {0, 0, 1}, {0, 5, 9}}},
     {4, 2, 3, 1, 0, 5}},
};

TEST_F(StandingsView, TeamsLevelOnPointsAreRankedByGoalDifferenceThenGoalsThenId) {
    StartCareer(0);
    for (const TieCase& c : kTieCases) {
        SCOPED_TRACE(c.name);
        for (int id = 0; id < careertest::kTeams; ++id) {
            const auto& [point, scored, conceded] = c.teams[static_cast<size_t>(id)];
            SetCounts(id, {1, 0, 0, 0, scored, conceded, scored - conceded, point});
        }
        OpenPanel();
        std::vector<std::string> shown, expected;
        for (StandingButton* row : TableRows()) shown.push_back(row->nameText->text());
        for (int id : c.order) expected.push_back(Team(id).teamName);
        EXPECT_EQ(shown, expected);

        // The hub's positions (and with them the home panel and the season summary) agree.
        ManinMenuSceneManager::SetTeamPositions(League());
        for (size_t k = 0; k < c.order.size(); ++k)
            EXPECT_EQ(Team(c.order[k]).position, static_cast<int>(k) + 1) << "team " << c.order[k];
        panel->gameObject().SetActive(false);
        mw::Destroy(panel->gameObject());
        driver.Step();
    }
}

// Eighteen teams in three bands of points, every one on the same goal difference and goals:
// large enough that a sort that does not keep ties in order shows it.
TEST_F(StandingsView, EighteenTeamsEqualOnEveryKeyKeepAscendingIdOrder) {
    auto league = datatest::MakeLeague(18);
    for (auto& t : league->teams) {
        t->point = (t->id * 7) % 3;
        t->goalScored = 4;
        t->concededGoal = 2;
        t->averaj = 2;
    }
    // The view takes the career's league.
    all.leagues[0] = std::move(league);
    career.league = all.leagues[0].get();
    career.team = all.leagues[0]->teams[0].get();
    OpenPanel();
    const auto rows = TableRows();
    ASSERT_EQ(rows.size(), 18u);
    std::vector<std::string> shown, expected;
    for (StandingButton* row : rows) shown.push_back(row->nameText->text());
    for (int band = 2; band >= 0; --band)
        for (auto& t : League().teams)
            if (t->point == band) expected.push_back(t->teamName);
    EXPECT_EQ(shown, expected);
}

TEST_F(StandingsView, FreshSeasonShowsZerosInIdOrderWithTheCareerRowGreen) {
    StartCareer(5);
    OpenPanel();
    const auto rows = TableRows();
    ASSERT_EQ(rows.size(), static_cast<size_t>(careertest::kTeams));
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k]->nameText->text(), Team(static_cast<int>(k)).teamName);
        for (const auto* text : {&rows[k]->playedText, &rows[k]->pointText, &rows[k]->averajText})
            EXPECT_EQ((*text)->text(), "0");
        EXPECT_EQ(rows[k]->buttonImage->color() == mw::Color::Green(), k == 5);
    }
}

// Each showing writes the kept rows anew: a week played since shows its score and the badge
// moves on.
TEST_F(StandingsView, FixtureListShowsEveryWeekWithScoresOfPlayedOnes) {
    StartCareer(1);
    career.scoredGoal[0] = 2;
    career.concededGoal[0] = 1;
    career.scoredGoal[1] = 0;
    career.concededGoal[1] = 0;
    career.scoredGoal[2] = 4;  // not played yet: week 2 is the next one, its score is not shown
    career.concededGoal[2] = 3;
    career.week = 2;
    OpenPanel();
    Tap(*panel->fixtureButton);
    const auto kept = FixtureRows();

    const struct {
        int week;
        std::vector<std::string> results;  // of the first four weeks
    } steps[] = {{2, {"2 - 1", "0 - 0", " ", " "}}, {3, {"2 - 1", "0 - 0", "4 - 3", " "}}};
    for (const auto& step : steps) {
        SCOPED_TRACE("next week " + std::to_string(step.week));
        career.week = step.week;
        ReopenPanel();
        const auto rows = FixtureRows();
        const auto& ids = Team(1).fixtureTeamsId;
        ASSERT_EQ(rows.size(), static_cast<size_t>(2 * careertest::kTeams - 2));
        ASSERT_EQ(ids.size(), rows.size());
        EXPECT_EQ(rows, kept);
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("week " + std::to_string(i));
            EXPECT_EQ(rows[i]->weekText->text(), std::to_string(i + 1));
            EXPECT_EQ(rows[i]->opponentText->text(), Team(ids[i]).teamName);
            EXPECT_EQ(rows[i]->logoImage->sprite().get(), ArtCache::Crest(Team(ids[i]).logo, 96).get());
            EXPECT_EQ(rows[i]->resultText->text(), i < step.results.size() ? step.results[i] : " ");
            EXPECT_EQ(rows[i]->weekBackImage->color() == FixtureButton::kNextWeekColor,
                      static_cast<int>(i) == step.week);
        }
    }
}

// Late in a long season the list opens with the week before the next match at the top.
TEST_F(StandingsView, LateInTheSeasonTheFixturesOpenWithTheNextMatchInView) {
    all.leagues[0] = datatest::MakeLeague(18);
    StartCareer(3);
    career.week = 12;
    OpenPanel();
    Tap(*panel->fixtureButton);
    const auto rows = FixtureRows();
    ASSERT_EQ(rows.size(), 34u);
    auto* list = panel->fixture->GetComponentInChildren<mw::ui::ScrollList>();
    ASSERT_NE(list, nullptr);
    const float rowHeight = static_cast<mw::ui::RectTransform&>(rows[0]->transform()).sizeDelta().y;
    ASSERT_GT(list->maxScroll(), 11 * rowHeight);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 11 * rowHeight);
    EXPECT_EQ(rows[12]->weekBackImage->color(), FixtureButton::kNextWeekColor);
}

TEST_F(StandingsView, SwitchButtonsShowOneViewAndClick) {
    StartCareer(0);
    OpenPanel();
    ASSERT_TRUE(panel->standings->activeSelf());
    ASSERT_FALSE(panel->fixture->activeSelf());

    struct Step {
        bool toFixtures;
        bool standingsShown, standingTabLive, fixtureTabLive, clicked;
    };
    // Pressing the chosen (green) switch does nothing, not even a click; the other one swaps
    // the views.
    const Step steps[] = {{true, false, true, false, true},
                          {true, false, true, false, false},
                          {false, true, false, true, true}};
    for (const Step& s : steps) {
        ResetClick();
        Tap(s.toFixtures ? *panel->fixtureButton : *panel->standingButton);
        EXPECT_EQ(panel->standings->activeSelf(), s.standingsShown);
        EXPECT_EQ(panel->fixture->activeSelf(), !s.standingsShown);
        EXPECT_EQ(panel->standingButton->interactable(), s.standingTabLive);
        EXPECT_EQ(panel->fixtureButton->interactable(), s.fixtureTabLive);
        EXPECT_EQ(Clicked(), s.clicked);
    }
    EXPECT_EQ(panel->standingButton->colors().disabled, mw::Color::Green());
}

TEST_F(StandingsView, LongNamesAndBigNumbersFitInEveryLanguage) {
    GiveLongNames();
    StartCareer(2);
    for (int i = 0; i < careertest::kTeams; ++i) SetCounts(i, {38, 29 - i, 9, i, 102, 57 + i * 9, 45 - i * 9, 96 - i * 4});
    SetCounts(4, {38, 0, 3, 35, 12, 120, -108, 3});
    career.week = 4;
    for (int w = 0; w < 4; ++w) {
        career.scoredGoal[static_cast<size_t>(w)] = 10 + w;
        career.concededGoal[static_cast<size_t>(w)] = w;
    }
    for (int language = 0; language < kLanguageCount; ++language) {
        manager->currentLanguage = &Content().Languages().languages[static_cast<size_t>(language)];
        const std::string tag = std::to_string(language);
        panel = &BuildLeaguePanel(HubArea());
        driver.Step();
        ExpectTextsFit(panel->gameObject(), "table, language " + tag);
        EXPECT_FALSE(panel->standings->GetComponentInChildren<mw::ui::Text>()->text().empty());
        Shoot("league_table_" + tag);
        Tap(*panel->fixtureButton);
        ExpectTextsFit(panel->gameObject(), "fixtures, language " + tag);
        Shoot("league_fixtures_" + tag);
        mw::DestroyImmediate(panel->gameObject());
    }

    // A larger, taller phone: the same layout, scaled, with nothing cut off.
    mw::Screen::SetSize(1080, 2400);
    manager->currentLanguage = &Content().Languages().languages[2];
    panel = &BuildLeaguePanel(HubArea());
    
    driver.Step();
    ExpectTextsFit(panel->gameObject(), "1080 x 2400");
    Shoot("league_table_large");
}

}  // namespace
