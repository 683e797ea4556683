#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class CareerDataScriptable;
class FixtureButton;
class TeamsScriptable;

// The career team's season: one row per week with the opponent and, once played, the score.
class FixtureController : public mw::Behaviour {
public:
    mw::ui::RectRef fixtureButtonParentTransform;  // the list container
    mw::Prefab<FixtureButton> fixtureButtonTemplate;
    TeamsScriptable* ourTeam = nullptr;  // the career team, taken when the view starts

    void Start() override;
    void BuildFixtures();

    // "2 - 1" for a week already played, a single space for one still to come.
    static std::string ResultText(const CareerDataScriptable& career, int week);
};
