#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// The league panel's switch between the table and the fixture list.
class StandingsOrFixtureManager : public mw::Behaviour {
public:
    mw::Ref<mw::GameObject> standings, fixture;
    mw::Ref<mw::ui::Button> standingButton, fixtureButton;

    void OpenStandingsPanel();
    void OpenFixtureTeams();
};
