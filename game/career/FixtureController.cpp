#include "game/career/FixtureController.h"

#include <algorithm>

#include "engine/ui/ScrollList.h"
#include "game/career/CareerRecords.h"
#include "game/career/FixtureButton.h"
#include "game/core/Helpers.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/LeagueScriptable.h"

std::string FixtureController::ResultText(const CareerDataScriptable& career, int week) {
    const size_t w = static_cast<size_t>(week);
    if (week < 0 || week >= career.week || w >= career.scoredGoal.size() || w >= career.concededGoal.size())
        return " ";
    return std::to_string(career.scoredGoal[w]) + " - " + std::to_string(career.concededGoal[w]);
}

void FixtureController::Start() { BuildFixtures(); }

void FixtureController::BuildFixtures() {
    const CareerDataScriptable* career = CareerRecords::Career();
    if (fixtureButtonParentTransform) Helpers::DestroyChildren(*fixtureButtonParentTransform);
    ourTeam = career ? career->team : nullptr;
    if (!ourTeam || !career->league || !fixtureButtonParentTransform || !fixtureButtonTemplate) return;

    const TeamList& teams = career->league->teams;
    float rowHeight = 0;
    for (size_t i = 0; i < ourTeam->fixtureTeamsId.size(); ++i) {
        FixtureButton& row = mw::Instantiate(fixtureButtonTemplate, fixtureButtonParentTransform.get());
        rowHeight = static_cast<mw::ui::RectTransform&>(row.transform()).sizeDelta().y;
        const int opponent = ourTeam->fixtureTeamsId[i];
        // The list is in ascending id order between hub visits, so an id is a list index.
        const TeamsScriptable* other = opponent >= 0 && static_cast<size_t>(opponent) < teams.size()
                                           ? teams[static_cast<size_t>(opponent)].get()
                                           : nullptr;
        row.SetFixtureButton(static_cast<int>(i) + 1, other ? other->teamName : std::string(),
                             ResultText(*career, static_cast<int>(i)));
        if (other) row.SetLogo(other->logo);
        if (static_cast<int>(i) == career->week) row.MarkAsNext();
    }
    // Late in a season the next match is far down the list: start with it in view, one
    // played week above it.
    if (auto* list = fixtureButtonParentTransform->gameObject().GetComponentInParent<mw::ui::ScrollList>()) {
        list->Relayout();
        list->SetScrollPosition(rowHeight * static_cast<float>(std::max(0, career->week - 1)));
    }
}
