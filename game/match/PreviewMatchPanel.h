#pragma once

// Builder of the weekly fixture panel that the main menu hub mounts. It makes the panel's whole
// object tree under `parent` (a full-size rect is expected: the panel stretches over it) and
// returns its chief component; the panel root is that component's game object.
//
// The panel is built hidden, with a line for each pairing of a week of the career league (kept
// and written anew by each opening). The hub opens it with OpenPreviewMatchMenu() (the week's preview,
// sets isOpen) or, when it is entered after a match, with OpenEndOfMatchPanel() (simulates the
// week's other pairings and lists every result), and hides it with ClosePreviewMatchMenu().
// Both lists read the game manager's match record (team1, team2 and the score) and the career
// record's fixtureTeams, so fill those in before opening the panel.
//
// The panel fills the rect it is given; give it a parent rect that leaves room for the hub's
// own play button. Its list scrolls when the week has more pairings than fit.

namespace mw {
class Transform;
}

class PreviewMatchMenuController;
class WeeklyFixtureButtonController;

PreviewMatchMenuController& BuildPreviewMatchPanel(mw::Transform* parent);

// One line of the list (the panel's row template): home position, home name, result, away
// name, away position, on a rounded background.
WeeklyFixtureButtonController& BuildWeeklyFixtureButton(mw::Transform* parent);
