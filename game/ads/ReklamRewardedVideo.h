#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/system/AdService.h"

class MatchResultController;

// The rewarded advert that doubles the match revenue. One advert is requested when it
// starts; none is requested after it has been shown.
class ReklamRewardedVideo : public mw::Behaviour {
public:
    std::unique_ptr<mw::RewardedAd> reklamObjesi;
    // The advertising unit; the scene sets it from the content settings.
    std::string rewardedId;
    mw::Ref<MatchResultController> matchResultController;  // the result view to reward

    void Start() override;
    void OnDestroy() override;

    void YeniReklamAl();
    // The double-revenue button's press.
    void ShowRewarded();
    // The reward-earned handler; what the reward holds is not read.
    void OyuncuyuOdullendir(const mw::AdReward& odul);
};
