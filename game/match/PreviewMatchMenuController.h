#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

class WeeklyFixtureButtonController;

// The hub's weekly fixture panel. Before a match it previews the week (the career team's match
// first, on green, then every other pairing with the teams' league positions); after the match
// it plays the week's other pairings and lists every result.
class PreviewMatchMenuController : public mw::Behaviour {
public:
    mw::Prefab<WeeklyFixtureButtonController> weeklyFixtureButtonTemplate;
    mw::ui::RectRef weeklyfixtureButtonParentTransform;  // the lines are made under it
    bool isOpen = false;  // open as a preview; the hub's play button then starts the match

    void OpenPreviewMatchMenu();
    void ClosePreviewMatchMenu();
    void OpenEndOfMatchPanel();
    void OnPreviewPanelActive();
    // Plays every other pairing of the week once, from the teams' ratings.
    void OnEndOfMatch();

private:
    WeeklyFixtureButtonController* CreateLine();
};
