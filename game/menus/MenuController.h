#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

class CareerScene;
class LeagueScriptable;
class SelectTeam;

// The career scene's panel switcher: the slot panel, the new-career panel, the league list and
// the team list, and the start of a new career.
class MenuController : public mw::Behaviour {
public:
    // Panels.
    mw::Ref<mw::GameObject> newCareerMenu;
    mw::Ref<mw::GameObject> SelectCareerMenu;
    mw::Ref<mw::GameObject> selectLeagueMenu;
    mw::Ref<mw::GameObject> selectTeamMenu;
    // Texts.
    mw::Ref<mw::ui::Text> nameText;
    mw::Ref<mw::ui::Text> LeagueText;
    mw::Ref<mw::ui::Text> teamText;
    mw::Ref<mw::ui::Text> newCareerText;
    mw::Ref<mw::ui::Text> careerText;
    mw::Ref<mw::ui::Text> selectTeamMenuTeamText;
    mw::Ref<mw::ui::Text> currentLeagueText;
    mw::Ref<mw::ui::Text> currentTeamText;
    mw::Ref<mw::ui::Button> startLeagueButton;
    int leagueOrder = 0;  // the league preselected, a LeaguesEnum value

    // Further texts of our layout: the league list's title and the start and confirm labels.
    mw::Ref<mw::ui::Text> selectLeagueMenuLeagueText;
    mw::Ref<mw::ui::Text> startText;
    mw::Ref<mw::ui::Text> leagueNextText;
    mw::Ref<mw::ui::Text> teamNextText;
    // The team list, rebuilt when the league changes after it was first built.
    mw::Ref<SelectTeam> selectTeam;
    // The career scene's fixture generator; it points the career at a league's first team.
    mw::Ref<CareerScene> careerScene;

    void Start() override;

    void AdjustPropPanel();
    void ChanceCurrentTeamTextAsFirstTeam();
    void ChangeCurrentLeagueText(const std::string& currentLanguage);
    void OpenSelectCareerMenu();
    void OpenNewCareerMenu();
    void OpenLeagueMenu();
    void OpenSelectTeamMenu();
    void AssignSelectedTeamAsCurrentTeam();
    void StartLeagueOpenMainMenu();

    // A league button was pressed (after it wrote the career record). When the league changed,
    // the career's team becomes the new league's first team and the team list is rebuilt.
    void OnLeaguePicked(const LeagueScriptable* previousLeague);
    // Back from the league or team list to the new-career panel, with its texts refreshed.
    void BackToNewCareerMenu();
    // The start control: saves the new career into the chosen slot and opens the hub once it
    // is on the disk. A second press does nothing; a career that could not be saved stays here.
    void OnStartButton();

    bool careerStarted() const { return careerStarted_; }
    // Whether the last press of the start control could not save the career.
    bool startFailed() const { return startFailed_; }
    static constexpr mw::Color kStartFailedColor = mw::Color::Hex(0xd8493f);

private:
    // The new career's file was written (or not).
    void OnCareerSaved(bool saved);

    bool careerStarted_ = false;
    bool startPending_ = false;  // its file is on the way to the disk
    bool startFailed_ = false;
    mw::Color startColor_;
};
