#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class LeagueScriptable;
class StandingButton;
class TeamsScriptable;

// The league table of the career league, one row per team in table order.
class StandingsManager : public mw::Behaviour {
public:
    mw::ui::RectRef standingButtonParentTransform;  // the list container
    mw::Prefab<StandingButton> standingButtonTemplate;
    LeagueScriptable* league = nullptr;  // the career league, taken when the view is created

    // Builds the table when the view first comes into being.
    void Awake() override;
    void BuildTable();

    // The league's teams in table order: points, then goal difference, then goals scored;
    // teams equal on all three keep their order in the league list (ascending id).
    static std::vector<TeamsScriptable*> SortedForTable(const LeagueScriptable& league);
};
