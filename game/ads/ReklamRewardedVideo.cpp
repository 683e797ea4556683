/*
 * Requests one rewarded advert at start, shows it on the button press and passes the earned reward
 * on to the match result controller.
 */
#include "game/ads/ReklamRewardedVideo.h"

#include "game/match/MatchResultController.h"
#include "game/match/MatchSound.h"

void ReklamRewardedVideo::Start() {
    mw::AdService::Initialize([] {});
    YeniReklamAl();
}

void ReklamRewardedVideo::OnDestroy() {
    if (reklamObjesi) reklamObjesi->Destroy();
    reklamObjesi.reset();
}

void ReklamRewardedVideo::YeniReklamAl() {
    if (reklamObjesi) reklamObjesi->Destroy();
    reklamObjesi = std::make_unique<mw::RewardedAd>(rewardedId);
    // The reward hangs on this event and not on the press, so pressing the button does not itself
    // pay out.
    reklamObjesi->OnUserEarnedReward().AddListener(*this, &ReklamRewardedVideo::OyuncuyuOdullendir);
    reklamObjesi->LoadAd(mw::AdRequest{});
}

void ReklamRewardedVideo::ShowRewarded() {
    MatchSound::Play(MatchSound::Click);
    if (reklamObjesi) reklamObjesi->Show();
}

void ReklamRewardedVideo::OyuncuyuOdullendir(const mw::AdReward& /*odul*/) {
    if (matchResultController) matchResultController->GiveReward();
}
