#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/KeptRows.h"
#include "engine/ui/RectTransform.h"

class LeagueScriptable;
class StandingButton;
class TeamsScriptable;

// The league table of the career league, one row per team in table order. The rows are made
// and written with the panel and kept: each time the view is shown they are written anew in
// place, and rows beyond the league's teams are hidden.
class StandingsManager : public mw::Behaviour {
public:
    mw::ui::RectRef standingButtonParentTransform;  // the list container
    mw::Prefab<StandingButton> standingButtonTemplate;
    LeagueScriptable* league = nullptr;  // the career league, taken when the table is written

    // Shows the table as it stands now.
    void OnEnable() override;
    // Writes the career league's table into the rows (making more for a larger league).
    void BuildTable();
    const std::vector<mw::Ref<StandingButton>>& rows() const { return rows_.rows(); }

    // The league's teams in table order into `sorted` (which keeps its storage): points, then
    // goal difference, then goals scored; teams equal on all three keep their order in the
    // league list (ascending id).
    static void SortForTable(const LeagueScriptable& league, std::vector<TeamsScriptable*>& sorted);

private:
    mw::ui::KeptRows<StandingButton> rows_;
    std::vector<TeamsScriptable*> order_;
};
