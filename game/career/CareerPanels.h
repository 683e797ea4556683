#pragma once

// Builders of the career panels that the main menu hub mounts. Each makes the panel's whole
// object tree under `parent` (a full-size rect is expected: the panel stretches over it) and
// returns the panel's chief component; the panel root is that component's game object, so the
// hub shows and hides a panel with chief.gameObject().SetActive(...).
//
// The panels read the running career through GameManager::Instance() when they first become
// active (the table and the fixture list are built then, the tactic ticks follow the stored
// choices then), so build them hidden and show them from the hub's buttons.

namespace mw {
class Transform;
}

class StandingsOrFixtureManager;
class TransferPanelController;
class TacticsMenuController;
class TacticManager;

// The league panel: the standings/fixtures switch buttons and the two views (the league table
// of the career league and the career team's season fixtures). Opens on the standings.
StandingsOrFixtureManager& BuildLeaguePanel(mw::Transform* parent);

// The transfer panel: the defence, midfield and attack tabs, the open line's icon and power,
// the title, the budget, and one scrolling offer list per line. The hub calls
// InitTransferButtons() at its start and sets updateNormalMenuUI (see TransferPanelController.h)
// so that a purchase refreshes the home panel.
TransferPanelController& BuildTransferPanel(mw::Transform* parent);

// The tactics panel: the title, the tactic groups (two options each, a tick on the chosen one,
// stored in the career record and saved at once) and the cycling team-tactic button. The hub
// calls SetTacticsMenuLanguage() whenever it shows the panel (it also does so itself when it
// becomes active).
TacticsMenuController& BuildTacticsPanel(mw::Transform* parent);

// The cycling team-tactic button alone (both -> attack -> defence -> both), for screens that
// want it outside the tactics panel. The tactics panel already holds one.
TacticManager& BuildTacticButton(mw::Transform* parent);
