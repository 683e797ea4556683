#pragma once
// The match world with the result view's texts, house adverts drawn by the desktop card, and a
// stand-in hub that records when it opens.
#include <string>

#include "engine/ads/HouseAdCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/system/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ReklamInterstitial.h"
#include "game/ads/ReklamRewardedVideo.h"
#include "game/core/GameStates.h"
#include "game/match/MatchFixture.h"
#include "game/match/MatchResultController.h"

namespace matchtest {

class MatchResultFixture : public MatchFixture {
protected:
    int hubOpened = 0;
    bool endOfMatchWhenHubOpened = false;
    mw::InterstitialAd* interstitialWhenHubOpened = nullptr;

    void SetUp() override {
        mw::AdService::SetFill(mw::AdFill::On);
        mw::InstallHouseAdCard();
        MatchFixture::SetUp();
        LanguageSystem& en = languages.languages[0];
        en.matchRevenues = "Match Revenue";
        en.win = "Victory";
        en.draw = "Draw";
        en.lose = "Defeat";
        en.supporter = "Fans";
        mw::SceneManager::Register(8, "hub", [this] {
            ++hubOpened;
            endOfMatchWhenHubOpened = Manager().GetEndOfMatch();
            interstitialWhenHubOpened = Interstitial().reklamObjesi.get();
        });
    }
    void TearDown() override {
        MatchFixture::TearDown();
        mw::AdService::SetFill(mw::AdFill::Default);
        mw::AdService::SetPresenterFactory({});
    }

    // Starts the match and stops its clock, so the score stays as the test sets it.
    void StartQuietMatch() {
        StartMatch();
        Manager().gameState = GameStates::MainMenu;
    }
    void WaitForAdverts() { driver.RunFor(mw::AdService::kLoadSeconds + 0.1); }

    // The final whistle with this score, then the match screen's next button.
    void ShowResult(int team1Score, int team2Score) {
        match.team1Score = team1Score;
        match.team2Score = team2Score;
        match.FinishTheMatch();
        Screen().MatchMenuNextButton();
        driver.Step();
    }

    MatchResultController& Result() { return *Screen().matchResultMenu->GetComponent<MatchResultController>(); }
    ReklamInterstitial& Interstitial() { return *Result().interstitialAd; }
    ReklamRewardedVideo& Rewarded() { return *Result().rewardedAd; }
    bool DoubleOffered() { return Result().Get2XButton->activeInHierarchy(); }

    static std::string TextOf(const mw::Ref<mw::ui::Text>& t) { return t ? t->text() : "<none>"; }

    // A tap in the middle of an object, as the player would press it.
    void TapOn(const mw::GameObject& object) {
        const mw::Rect& r = static_cast<const mw::ui::RectTransform&>(object.transform()).rect();
        driver.Tap({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
    void TapNext() { TapOn(Result().nextButton->gameObject()); }
    void TapDouble() { TapOn(*Result().Get2XButton); }

    static mw::HouseAdCard* Card() {
        mw::GameObject* go = mw::GameObject::Find("HouseAdvert");
        return go && !go->destroyed() ? go->GetComponent<mw::HouseAdCard>() : nullptr;
    }
    // The card's corner button; false when no card is up.
    bool TapCardClose() {
        mw::HouseAdCard* card = Card();
        if (!card) return false;
        TapOn(card->closeButton->gameObject());
        return true;
    }

    int Clicks() const {
        int n = 0;
        for (int s : played) n += s == MatchSound::Click;
        return n;
    }
};

}  // namespace matchtest
