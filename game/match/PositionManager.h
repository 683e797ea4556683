#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Task.h"
#include "game/core/LanguageSystem.h"
#include "game/core/StaticInstance.h"

namespace mw {
class Texture;
}

class MatchData;

// Runs the match: the 90-minute clock, one side's chance check per minute, the opponent's
// chances settled by a draw, and the career team's chances played as one or two skill scenes.
// Created with the match scene; survives the skill scenes; the hub destroys it after the match.
class PositionManager : public PersistentSingleton<PositionManager> {
public:
    // Game seconds per match minute.
    static constexpr float kSecondsPerMinute = 0.22f;
    // A check succeeds when a draw from [0, kCheckRange) is below the side's chance power.
    static constexpr int kCheckRange = 1400;

    // A new match: points at the game manager's match record and resets it.
    void ResetPositionManager();
    // The clock.
    void Update() override;

    // One side's chance check: 1 the opponent, 0 the career team.
    void GiveChance(int who);
    // Starts a chance of the career team with its build-up scene.
    void GivePosition();
    // Books the outcome of a skill scene: 1 is a success, any other value a failure.
    void GetSceneResult(int result);
    // Timed steps: the finishing scene after a successful build-up, and the opponent's chance.
    mw::Task GoToSecondState();
    mw::Task GetOpponentResult();

    void IncreasePowers();
    void ChangeInWaitTime(bool change) { inWaitTime = change; }
    const std::string& CurrentMessage() const { return currentMessage; }
    void SetCurrentMessage(std::string_view message) { currentMessage.assign(message); }  // into its kept storage

    // Read-only views of the match state, for the screens.
    bool InWaitTime() const { return inWaitTime; }
    int PosibilityCounter() const { return posibilityCounter; }
    int SuccededPos() const { return succededPos; }
    int FailedPos() const { return failedPos; }
    const mw::Color& Color1() const { return color1; }
    const mw::Color& Color2() const { return color2; }

    // Share of team2Pos that makes an opponent's chance a goal, by the career team's scene
    // results in this match and the score.
    static float OpponentGoalFactor(int succededPos, int failedPos, int team1Score, int team2Score);

    // The seconds an opponent's chance takes before and after its outcome.
    static constexpr float kOpponentChanceDelay = 1.2f;
    // The pause between a successful build-up and the finishing scene's request.
    static constexpr float kSecondStageDelay = 0.1f;

private:
    void Generate(MessageType messageType);
    void OpenSkillScene(int buildIndex);
    void PostCareerTeamEvent(bool isGoal);

    MatchData* datas = nullptr;
    float counter = 0.0f;
    int posibilityCounter = 0;
    bool inWaitTime = false;
    mw::Color color1;
    mw::Color color2;
    std::string currentMessage;
    std::array<std::shared_ptr<const mw::Texture>, 2> feedCrests;  // both teams' crests at the feed's size
    int succededPos = 0;
    int failedPos = 0;
    MatchData* matchData = nullptr;
};
