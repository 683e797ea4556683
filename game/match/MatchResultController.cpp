/*
 * Works out the result and revenue of the finished match and takes the player back to the hub.
 * Each time the view is enabled it reads the match record afresh, decides the winner, shows the
 * teams, adds the prize to the fan revenue and writes the total back to the record. GiveReward may
 * then double the amounts, and the next button leaves either directly or after an interstitial has
 * closed. The record is shared through the game manager, so the total stays available after this
 * view is gone.
 */
#include "game/match/MatchResultController.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/system/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/ReklamInterstitial.h"
#include "game/ads/ReklamRewardedVideo.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/match/MatchSound.h"
#include "game/match/TeamLogoAndNameController.h"

namespace {

MatchData* RecordOfGame() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->matchData : nullptr;
}

const LanguageSystem* Language() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->currentLanguage : nullptr;
}

void SetTextOf(const mw::Ref<mw::ui::Text>& text, std::string_view value) {
    if (text) text->SetText(value);
}

// Rounded to two decimals in double precision, ties to the even digit, and kept as a float.
float RoundedMillions(float value) {
    return static_cast<float>(mw::NumberFormat::RoundTwo(static_cast<double>(value)));
}

void LeaveForHub() {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        mw::Log::Warn("No game manager to open the hub after the match");
        return;
    }
    // The flag is set before the scene is opened, so it already holds when the hub starts.
    gm->SetEndOfMatch(true);
    gm->OpenScene(static_cast<int>(SceneNameEnum::MainMenu));
}

}  // namespace

std::string MatchResultController::Money(float millions) { return mw::NumberFormat::ShortestCents(millions) + "M $"; }

// InitMatchResultMenu fetches the record itself, so the view does not depend on Start having run
// before OnEnable.
void MatchResultController::Start() { matchData = RecordOfGame(); }

void MatchResultController::OnEnable() { InitMatchResultMenu(); }

void MatchResultController::ShowTeams() {
    if (!matchData) return;
    SetTextOf(scoreText, std::to_string(matchData->team1Score) + " - " + std::to_string(matchData->team2Score));
    if (team1 && matchData->team1)
        team1->SetTeamNameAndLogo(matchData->team1->teamName, matchData->team1->teamColor, matchData->team1->logo);
    if (team2 && matchData->team2)
        team2->SetTeamNameAndLogo(matchData->team2->teamName, matchData->team2->teamColor, matchData->team2->logo);
}

void MatchResultController::FindMatchResult() {
    if (!matchData) return;
    if (matchData->team1Score > matchData->team2Score) {
        matchData->team1Result = MatchResult::win;
        matchData->team2Result = MatchResult::lose;
    } else if (matchData->team1Score < matchData->team2Score) {
        matchData->team1Result = MatchResult::lose;
        matchData->team2Result = MatchResult::win;
    } else {
        matchData->team1Result = MatchResult::draw;
        matchData->team2Result = MatchResult::draw;
    }
}

void MatchResultController::InitMatchResultMenu() {
    matchData = RecordOfGame();
    if (!matchData) {
        mw::Log::Warn("The result view has no match record");
        return;
    }
    // This has to come before the switch below, which reads team1Result from the record.
    FindMatchResult();
    ShowTeams();
    const LanguageSystem* language = Language();
    // Picks a word by pointer to member and gives an empty text when no language is set. The view
    // points into the language object's own string, so it is handed straight to a text widget and
    // not kept.
    auto word = [language](std::string LanguageSystem::*field) {
        return language ? std::string_view(language->*field) : std::string_view();
    };
    SetTextOf(matchRevenuesText, word(&LanguageSystem::matchRevenues));

    std::shared_ptr<const mw::Texture> sprite;
    switch (matchData->team1Result) {
        case MatchResult::win:
            sprite = winSprite;
            EditResultText(word(&LanguageSystem::win), winColor);
            thisMatchesPrim = winPrim;
            break;
        case MatchResult::draw:
            sprite = drawSprite;
            EditResultText(word(&LanguageSystem::draw), drawColor);
            thisMatchesPrim = drawPrim;
            break;
        case MatchResult::lose:
            sprite = loseSprite;
            EditResultText(word(&LanguageSystem::lose), loseColor);
            thisMatchesPrim = losePrim;
            break;
    }
    if (resultIconImage) resultIconImage->SetSprite(sprite);
    SetTextOf(fanText, word(&LanguageSystem::supporter));

    // Single-precision product first, then the rounding in double precision.
    const float fanPower = static_cast<float>(matchData->team1TotalPower) * 0.01f;
    // A total power of 187 gives 1.87 million from the fans whatever the result; with the 2.5
    // prize for a win the total is 4.37, and after a defeat it is just 1.87.
    fanMatchRevenue = RoundedMillions(fanPower);
    totalPrim = thisMatchesPrim + fanMatchRevenue;
    // Stored as soon as the view opens, so the record holds the plain revenue even if the offer to
    // double it is never taken.
    matchData->matchRevune = totalPrim;
    SetText();

    // Readiness is tested once, on opening. An advert that finishes loading later does not bring
    // the button back, because nothing here shows it again.
    const bool rewardedReady = rewardedAd && rewardedAd->reklamObjesi && rewardedAd->reklamObjesi->IsLoaded();
    if (!rewardedReady && Get2XButton) Get2XButton->SetActive(false);
    if (layoutOffer) layoutOffer(rewardedReady);
}

void MatchResultController::EditResultText(std::string_view result, const mw::Color& color) {
    if (!resultText) return;
    resultText->SetText(result);
    resultText->SetColor(color);
}

void MatchResultController::SetText() {
    SetTextOf(resultRevenueText, Money(thisMatchesPrim));
    SetTextOf(totalRevenueText, "= " + Money(totalPrim));
    SetTextOf(fanRevenueText, Money(fanMatchRevenue));
}

void MatchResultController::GiveReward() {
    haveWatchedRewarded = true;
    fanMatchRevenue *= 2.0f;
    thisMatchesPrim *= 2.0f;
    totalPrim *= 2.0f;
    if (matchData) matchData->matchRevune = RoundedMillions(totalPrim);
    SetText();
    if (Get2XButton) Get2XButton->SetActive(false);
}

void MatchResultController::MatchResultMenuNextButton() {
    MatchSound::Play(MatchSound::Click);
    // It works once.
    if (nextButton) nextButton->SetInteractable(false);
    ReklamInterstitial* interstitial = interstitialAd.get();
    const bool interstitialReady =
        interstitial && interstitial->reklamObjesi && interstitial->reklamObjesi->IsLoaded();
    // A player who has watched the rewarded advert is spared the interstitial, even if one is
    // ready.
    if (!interstitialReady || haveWatchedRewarded) {
        LeaveForHub();
        return;
    }
    // From here the hub opens only through GoMainMenui, when the advert reports that it was
    // closed.
    interstitial->ShowAd();
    // Runs after the interstitial's own handler, which has requested the next advert.
    interstitial->reklamObjesi->OnAdClosed().AddListener(*this, &MatchResultController::GoMainMenui);
}

void MatchResultController::GoMainMenui() {
    if (Get2XButton) Get2XButton->SetActive(false);
    LeaveForHub();
}
