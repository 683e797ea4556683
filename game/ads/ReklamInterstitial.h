#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/system/AdService.h"

// The interstitial shown on the way from the result view to the hub. It requests its first
// advert when it starts and a fresh one every time one is closed.
class ReklamInterstitial : public mw::Behaviour {
public:
    // The service's advert object; none until the first request.
    std::unique_ptr<mw::InterstitialAd> reklamObjesi;
    // The advertising unit; the scene sets it from the content settings.
    std::string interstitialId;

    void Start() override;
    void OnDestroy() override;

    // Requests a fresh interstitial; also the handler of the interstitial's closed event.
    void YeniReklamAl();
    void ShowAd();
    // Shows the interstitial as soon as it is loaded.
    mw::Task ReklamiGoster();
};
