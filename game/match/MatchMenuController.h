#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/StaticInstance.h"
#include "game/data/ArtRecipes.h"

namespace mw::ui {
class Image;
class Slider;
class Text;
}  // namespace mw::ui

class BoostScript;
class EventManager;
class LinePowersController;
class MatchData;
class TeamLogoAndNameController;

// The match screen: teams, score, minute, power bar, boost button, tactics panel and feed.
// Created with the match scene; survives the skill scenes, which hide and show its panel; the
// hub destroys it after the match.
class MatchMenuController : public PersistentSingleton<MatchMenuController> {
public:
    // Root of the screen's interface, shown and hidden as a whole.
    mw::Ref<mw::GameObject> MatchMenuUi;
    mw::Ref<mw::ui::Text> score;
    mw::Ref<EventManager> eventManager;
    mw::Ref<mw::ui::Text> minuteText;
    mw::Ref<mw::ui::Image> team1Image;  // the career team's side of the power bar
    mw::Ref<mw::ui::Image> team2Image;
    mw::Ref<mw::ui::Slider> prioritySlider;  // its value is the career team's share
    mw::Ref<BoostScript> boostController;
    mw::Color boostColor{1.0f, 0.85f, 0.1f, 1.0f};
    mw::Ref<mw::GameObject> tactisPanel;
    mw::Ref<mw::GameObject> nextButtonPanel;
    mw::Ref<mw::ui::Text> weekText;
    mw::Ref<TeamLogoAndNameController> team1;
    mw::Ref<TeamLogoAndNameController> team2;
    mw::Ref<mw::GameObject> matchMenu;        // the match view
    mw::Ref<mw::GameObject> matchResultMenu;  // the result view
    // The line-up comparison on the tactics panel; shown with the teams.
    mw::Ref<LinePowersController> linePowers;

    void OpenMatchaMenuUI();
    void CloseMatchaMenuUI();
    void InitializeMatchMenuComponents();
    // The score text from the match record.
    void UpdateMatchMenuUI();
    // Redraws the power bar from both chance powers, shaken by up to a fifth of the larger one.
    void UpdateSlider(float team1Power, float team2Power);
    void BoostSlider(bool isTeam1);
    void CreateEvent(const std::string& eventMessage, const mw::Color& color, bool isGoal, const CrestRecipe* logo);
    void IncreaseMinute(int minute);
    void FinishTheMatch();
    // The next button: from the match view to the result view.
    void MatchMenuNextButton();

    // Seconds of the boost swing of the bar and of one pass of the boost flash.
    static constexpr float kBoostSwing = 0.3f;
    static constexpr float kBoostFlash = 0.2f;

private:
    MatchData* matchData = nullptr;
};
