#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/KeptRows.h"
#include "engine/ui/RectTransform.h"

class WeeklyFixtureButtonController;

// The hub's weekly fixture panel. Before a match it previews the week (the career team's match
// first, on green, then every other pairing with the teams' league positions); after the match
// it plays the week's other pairings and lists every result. The lines are made with the panel
// (MakeLines) and kept: each opening writes them anew in place and hides those the week does
// not need; a week with more pairings than lines makes the lines it lacks.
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
    // Makes lines until there are `count`.
    void MakeLines(size_t count);
    const std::vector<mw::Ref<WeeklyFixtureButtonController>>& lines() const { return lines_.rows(); }

private:
    // The next line to write, shown and coloured as the career team's or as any other (made if
    // the panel has no more), or null without a template.
    WeeklyFixtureButtonController* NextLine(bool ours = false);

    mw::ui::KeptRows<WeeklyFixtureButtonController> lines_;
};
