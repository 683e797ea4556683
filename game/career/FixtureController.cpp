/*
 * Turns the career team's fixture ids into list rows, one per week, and scrolls to the next match.
 * BuildFixtures reads the career record afresh on each call and rewrites the kept rows;
 * ScrollToNextMatch then relies on those rows for the row height. Weeks count from 0 in the
 * records and from 1 on screen.
 */
#include "game/career/FixtureController.h"

#include <algorithm>

#include "engine/ui/ScrollList.h"
#include "game/career/CareerRecords.h"
#include "game/career/FixtureButton.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/LeagueScriptable.h"

std::string FixtureController::ResultText(const CareerDataScriptable& career, int week) {
    const size_t w = static_cast<size_t>(week);
    // The negative test comes first because w would wrap to a huge value. A week also counts as
    // unplayed when either goal list is too short to hold it.
    if (week < 0 || week >= career.week || w >= career.scoredGoal.size() || w >= career.concededGoal.size())
        return " ";
    // Short enough for the string's own room: no allocation.
    return std::to_string(career.scoredGoal[w]) + " - " + std::to_string(career.concededGoal[w]);
}

void FixtureController::OnEnable() { BuildFixtures(); }

void FixtureController::Start() { ScrollToNextMatch(); }

void FixtureController::BuildFixtures() {
    const CareerDataScriptable* career = CareerRecords::Career();
    // Without a career or league the team is null and the week count 0, so the loop is skipped and
    // HideRest clears the view of old rows.
    ourTeam = career && career->league ? career->team : nullptr;
    const size_t weeks = ourTeam ? ourTeam->fixtureTeamsId.size() : 0;
    rows_.Make(fixtureButtonParentTransform, fixtureButtonTemplate, weeks);
    rows_.Begin();
    for (size_t i = 0; i < weeks; ++i) {
        FixtureButton* row = rows_.Next(fixtureButtonParentTransform, fixtureButtonTemplate);
        if (!row) break;
        const TeamList& teams = career->league->teams;
        const int opponent = ourTeam->fixtureTeamsId[i];
        // The list is in ascending id order between hub visits, so an id is a list index.
        const TeamsScriptable* other = opponent >= 0 && static_cast<size_t>(opponent) < teams.size()
                                           ? teams[static_cast<size_t>(opponent)].get()
                                           : nullptr;
        // An id outside the team list still gets its row, with an empty name and no crest, so the
        // week numbers stay unbroken.
        row->SetFixtureButton(static_cast<int>(i) + 1, other ? std::string_view(other->teamName) : std::string_view(),
                              ResultText(*career, static_cast<int>(i)));
        row->SetLogo(other ? &other->logo : nullptr);
        row->MarkAsNext(static_cast<int>(i) == career->week);
    }
    rows_.HideRest();
}

void FixtureController::ScrollToNextMatch() {
    const CareerDataScriptable* career = CareerRecords::Career();
    if (!career || !fixtureButtonParentTransform) return;
    auto* list = fixtureButtonParentTransform->gameObject().GetComponentInParent<mw::ui::ScrollList>();
    if (!list) return;
    const auto& rows = rows_.rows();
    const float rowHeight =
        rows.empty() || !rows.front() ? 0.0f : static_cast<mw::ui::RectTransform&>(rows.front()->transform()).sizeDelta().y;
    // The list is laid out before the scroll position is set, so that the position is applied to
    // the rows' current extent.
    list->Relayout();
    // With week 10 and rows of 112 units this scrolls to 1008, which puts row index 9, the last
    // played, at the top and the next match below it. Weeks 0 and 1 both give 0.
    list->SetScrollPosition(rowHeight * static_cast<float>(std::max(0, career->week - 1)));
}
