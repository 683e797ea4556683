#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/KeptRows.h"
#include "engine/ui/RectTransform.h"

class CareerDataScriptable;
class FixtureButton;
class TeamsScriptable;

// The career team's season: one row per week with the opponent and, once played, the score.
// The rows are made and written with the panel and kept: each time the view is shown they are
// written anew in place, and rows beyond the season's weeks are hidden.
class FixtureController : public mw::Behaviour {
public:
    mw::ui::RectRef fixtureButtonParentTransform;  // the list container
    mw::Prefab<FixtureButton> fixtureButtonTemplate;
    TeamsScriptable* ourTeam = nullptr;  // the career team, taken when the list is written

    // Shows the season as it stands now.
    void OnEnable() override;
    // The first showing of a hub visit starts with the next match in view.
    void Start() override;
    // Writes the career team's weeks into the rows (making more for a longer season).
    void BuildFixtures();
    // Late in a season the next match is far down the list: one played week above it stands at
    // the top.
    void ScrollToNextMatch();
    const std::vector<mw::Ref<FixtureButton>>& rows() const { return rows_.rows(); }

    // "2 - 1" for a week already played, a single space for one still to come.
    static std::string ResultText(const CareerDataScriptable& career, int week);

private:
    mw::ui::KeptRows<FixtureButton> rows_;
};
