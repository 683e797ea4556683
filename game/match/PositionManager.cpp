/*
 * Runs the match clock and settles the chances of both sides. Update advances one match minute at
 * a time and lets the sides take turns in GiveChance. A chance sets inWaitTime, which halts the
 * clock and goes with a switched-off boost button, until its outcome is booked. The opponent's
 * chance is settled by a timed task with a draw; the career team's goes through a skill scene
 * whose result comes back to GetSceneResult, and a successful build-up leads to a second scene.
 * ResetPositionManager has to find a match record with both teams first, since the clock does
 * nothing without one.
 */
#include "game/match/PositionManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/art/ArtCache.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageSystem.h"
#include "game/core/SceneNameEnum.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/BoostScript.h"
#include "game/match/EventControl.h"
#include "game/match/MatchData.h"
#include "game/match/MatchMenuController.h"
#include "game/match/MatchSound.h"

namespace {

constexpr mw::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Null without a match screen or without a boost button on it, and the two boost helpers below
// then do nothing.
BoostScript* Boost() {
    MatchMenuController* screen = MatchMenuController::Instance();
    return screen ? screen->boostController.get() : nullptr;
}

void Feed(const std::string& message, const mw::Color& color, bool isGoal, const CrestRecipe* logo) {
    if (MatchMenuController* screen = MatchMenuController::Instance()) screen->CreateEvent(message, color, isGoal, logo);
}

void ShowScore() {
    if (MatchMenuController* screen = MatchMenuController::Instance()) screen->UpdateMatchMenuUI();
}

void DeactivateBoost() {
    if (BoostScript* boost = Boost()) boost->DeactiveBoostButton();
}

void ActivateBoost() {
    if (BoostScript* boost = Boost()) boost->ActiveBoostButton();
}

}  // namespace

void PositionManager::ResetPositionManager() {
    currentMessage.reserve(128);  // room for the longest feed line, so new lines reuse it
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->matchData) {
        mw::Log::Warn("PositionManager: no game manager with a match record");
        return;
    }
    if (!gm->matchData->team1 || !gm->matchData->team2) {
        // The match scene was opened without the hub choosing the teams: no match to run.
        mw::Log::Warn("PositionManager: the match record has no teams; the clock does not start");
        return;
    }
    datas = gm->matchData;
    matchData = gm->matchData;
    inWaitTime = false;
    counter = 0.0f;
    posibilityCounter = 0;
    datas->AssignValues();
    // Read after the kit clash rule, so a clashing opponent's events show its second colour.
    color1 = datas->team1->teamColor;
    color2 = datas->team2->teamColor;
    // The feed's crests, held for the match: a row showing one finds it made (painted when
    // first drawn) rather than adding it to the art cache in play.
    feedCrests[0] = ArtCache::Crest(datas->team1->logo, EventControl::kCrestPixels);
    feedCrests[1] = ArtCache::Crest(datas->team2->logo, EventControl::kCrestPixels);
    ShowScore();
}

void PositionManager::Update() {
    // A chance under way also holds back the final whistle below, so a chance from the last minute
    // is played out before the match ends.
    if (inWaitTime || !datas) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;

    if (datas->minute >= 89 && !datas->endOfMatch) {
        MatchSound::Play(MatchSound::Menu);
        MatchSound::Stop(MatchSound::Fan);
        // Leaving the MatchMenu state also stops the clock, because the state check further down
        // returns on later frames.
        gm->gameState = GameStates::MainMenu;
        Feed(gm->currentLanguage ? gm->currentLanguage->matchended : std::string(), kGrey, false, nullptr);
        datas->FinishTheMatch();
        return;
    }
    if (gm->gameState != GameStates::MatchMenu) return;

    // A minute ends on the first frame past 0.22 seconds. At 60 frames per second 13 frames make
    // 0.217, so it takes 14 frames, about 0.233 seconds.
    counter += mw::Time::deltaTime();
    if (!(counter > kSecondsPerMinute)) return;

    datas->IncreasePowers();
    if (MatchMenuController* screen = MatchMenuController::Instance())
        screen->UpdateSlider(datas->team1AtckPower, datas->team2AtckPower);
    datas->IncreaseMinute();
    posibilityCounter += 1;
    // The lowest bit alternates the sides: odd counts check the opponent, even counts the career
    // team. The count starts at 0 and is raised first, so the opponent has the first check.
    GiveChance(posibilityCounter & 1);
    // The excess over a minute is dropped.
    counter = 0.0f;
}

void PositionManager::GiveChance(int who) {
    if (!datas) return;
    // The draw is 0 to 1399, so a power of 350 succeeds in 350 of 1400 cases, one in four, and a
    // power of 1400 or more succeeds for certain.
    const int a = mw::Random::Range(0, kCheckRange);
    if (who == 1) {
        if (static_cast<float>(a) < datas->team2AtckPower) {
            // The power itself is restored when the chance has been settled.
            datas->team2Increase = datas->team2BaseIncrease;
            inWaitTime = true;
            DeactivateBoost();
            Generate(MessageType::PositionBeginMessagesOpponent);
            Feed(currentMessage, color2, false, &datas->team2->logo);
            StartTask(GetOpponentResult());
        } else {
            // Each failed check doubles the growth per minute, so a base of 5 becomes 10, 20, then
            // 40 until a chance comes and restores the base.
            datas->team2Increase *= 2.0f;
        }
    } else {
        if (datas->team1AtckPower > static_cast<float>(a)) {
            datas->team1Increase = datas->team1BaseIncrease;
            datas->team1AtckPower = datas->baseTeam1;
            GivePosition();
        } else {
            datas->team1Increase *= 2.0f;
        }
    }
}

void PositionManager::GivePosition() {
    if (!datas) return;
    inWaitTime = true;
    DeactivateBoost();
    const int r = mw::Random::Range(0, 11);
    SceneNameEnum scene;
    // The draw is 0 to 10: 5 to 10 open the Pass scene, six cases of eleven, and 0 to 4 the
    // Drippling scene.
    if (r > 4) {
        Generate(MessageType::PositionBeginMessagesPass);
        scene = SceneNameEnum::Pass;
    } else {
        Generate(MessageType::PositionBeginMessagesDrippling);
        scene = SceneNameEnum::Drippling;
    }
    Feed(currentMessage, color1, false, &datas->team1->logo);
    OpenSkillScene(static_cast<int>(scene));
}

void PositionManager::GetSceneResult(int result) {
    if (!datas) return;
    // State 0 means the result belongs to the build-up scene, state 1 to the finishing scene. A
    // successful build-up keeps the clock halted, as the chance is still open. Both stages count,
    // so a chance that ends in a goal adds two to succededPos.
    if (datas->positionState == 0) {
        PostCareerTeamEvent(false);
        if (result == 1) {
            StartTask(GoToSecondState());
            succededPos += 1;
        } else {
            inWaitTime = false;
            failedPos += 1;
            ActivateBoost();
        }
        return;
    }
    if (result == 1) {
        datas->team1Score += 1;
        PostCareerTeamEvent(true);
        ShowScore();
        succededPos += 1;
    } else {
        PostCareerTeamEvent(false);
        failedPos += 1;
    }
    ActivateBoost();
    inWaitTime = false;
    // Back to the build-up stage, or the next chance's first result would be booked as a finish.
    datas->positionState = 0;
}

mw::Task PositionManager::GoToSecondState() {
    // The draw is 0 to 4; 3 and 4 keep Vole, which makes it twice as likely as each other finish.
    const int r = mw::Random::Range(0, 5);
    SceneNameEnum scene = SceneNameEnum::Vole;
    if (r == 0) scene = SceneNameEnum::Shoot;
    else if (r == 1) scene = SceneNameEnum::Overhead;
    else if (r == 2) scene = SceneNameEnum::Head;
    if (MatchMenuController* screen = MatchMenuController::Instance()) screen->OpenMatchaMenuUI();
    // Set before the scene opens, so that its result is booked as the finish.
    datas->positionState = 1;
    co_await mw::WaitForSeconds{kSecondStageDelay};
    OpenSkillScene(static_cast<int>(scene));
}

void PositionManager::OpenSkillScene(int buildIndex) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (mw::SceneManager::IsRegistered(buildIndex)) {
        gm->OpenMatchScene(buildIndex);
        return;
    }
    // A build without this skill scene: the chance fails after the usual wait instead of
    // stopping the clock for good.
    mw::Log::Warn("PositionManager: skill scene {} is not in this build; the chance fails", buildIndex);
    // Leaves a failure line in currentMessage, which is what PostCareerTeamEvent posts when the
    // result is booked.
    Generate(MessageType::FailCamera);
    gm->EndTheScene(0, GameManager::kSkillSceneDelay);
}

float PositionManager::OpponentGoalFactor(int succeded, int failed, int team1Score, int team2Score) {
    const int n = succeded + failed;
    if (n < 3) return 0.15f;
    if (succeded / n > 0) return 0.25f;
    // From here the score decides, seen from the career team: level gives 1.4, one goal ahead 2.0,
    // two or more ahead 3.0, and behind falls through to 1.6.
    const int d = team1Score - team2Score;
    if (d == 0) return 1.4f;
    if (d >= 2) return 3.0f;
    if (d == 1) return 2.0f;
    return 1.6f;
}

mw::Task PositionManager::GetOpponentResult() {
    co_await mw::WaitForSeconds{kOpponentChanceDelay};
    datas->team2AtckPower = datas->baseTeam2;
    const float p = datas->team2Pos *
                    OpponentGoalFactor(succededPos, failedPos, matchData->team1Score, matchData->team2Score);
    // The draw is 0 to 99, so p reads as a percentage. With team2Pos at 30 and a factor of 0.15, p
    // is 4.5, and the five draws 0 to 4 score.
    const int g = mw::Random::Range(0, 100);
    if (p > static_cast<float>(g)) {
        MatchSound::Play(MatchSound::Cheer);
        Generate(MessageType::CompleteShoot);
        Feed(currentMessage, color2, true, &datas->team2->logo);
        datas->team2Score += 1;
        ShowScore();
    } else {
        MatchSound::Play(MatchSound::Missed);
        Generate(MessageType::OpponentFail);
        Feed(currentMessage, color2, false, &datas->team2->logo);
    }
    co_await mw::WaitForSeconds{kOpponentChanceDelay};
    inWaitTime = false;
    ActivateBoost();
}

void PositionManager::IncreasePowers() {
    if (datas) datas->IncreasePowers();
}

void PositionManager::Generate(MessageType messageType) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->currentLanguage) currentMessage = gm->currentLanguage->GenerateMessage(messageType);
    else currentMessage.clear();
}

// Dereferences datas unchecked; GetSceneResult, its caller, has tested it by then.
void PositionManager::PostCareerTeamEvent(bool isGoal) { Feed(currentMessage, color1, isGoal, &datas->team1->logo); }
