#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class MainMenuUiController;
class NormalMenuController;
class TransferPanelController;
class LeagueScriptable;

// The hub's bookkeeping: when it is entered after a match it books the result into both teams
// and the career, moves on a week or closes the season, adds the match revenue and saves;
// then it pairs the week's fixtures and puts the table positions in order.
class ManinMenuSceneManager : public mw::Behaviour {
public:
    mw::Ref<MainMenuUiController> mainMenuUI;
    mw::Ref<NormalMenuController> normalMenuUI;
    mw::Ref<TransferPanelController> transferPanelController;

    void Start() override;

    // This week's opponent into the match record and the other pairings into the career.
    void SetTeams();
    // Each team's place in table order (points, goal difference, goals scored); teams equal
    // on all three keep ascending id order. The league list is left in ascending id order.
    void SetTeamPositions();

    // The same on a given league (the hub uses the career's).
    static void SetTeamPositions(LeagueScriptable& league);

private:
    void BookMatch();
};
