/*
 * Keeps one interstitial requested ahead of need: starting requests the first, closing it requests
 * the next, and showing waits frame by frame until the current one is loaded.
 */
#include "game/ads/ReklamInterstitial.h"

#include "engine/core/Object.h"

void ReklamInterstitial::Start() {
    mw::AdService::Initialize([] {});
    YeniReklamAl();
}

void ReklamInterstitial::OnDestroy() {
    if (reklamObjesi) reklamObjesi->Destroy();
    reklamObjesi.reset();
}

void ReklamInterstitial::YeniReklamAl() {
    if (reklamObjesi) reklamObjesi->Destroy();
    reklamObjesi = std::make_unique<mw::InterstitialAd>(interstitialId);
    // Closing an interstitial always requests the next one.
    reklamObjesi->OnAdClosed().AddListener(*this, &ReklamInterstitial::YeniReklamAl);
    reklamObjesi->LoadAd(mw::AdRequest{});
}

void ReklamInterstitial::ShowAd() { StartTask(ReklamiGoster()); }

mw::Task ReklamInterstitial::ReklamiGoster() {
    // The pointer is read afresh each frame, so an advert replaced during the wait is the one
    // shown.
    while (true) {
        if (reklamObjesi && reklamObjesi->IsLoaded()) {
            reklamObjesi->Show();
            co_return;
        }
        co_await mw::NextFrame{};
    }
}
