#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace mw {

// Advert handlers run in the order they were added; one may destroy the advert that fired.
template <class... Args>
using AdEvent = Event<Args...>;

// What a load asks for. The house service takes no options.
struct AdRequest {};

// What a watched rewarded advert gives; the house adverts give one "reward".
struct AdReward {
    std::string type = "reward";
    double amount = 1.0;
};

enum class AdFormat { Interstitial, Rewarded };

// Whether loads are filled. Default follows the program's <prefix>_ADS variable ("on" or "off";
// unset or anything else fills; see AppIdentity.h), so both paths of a screen can be played from
// the command line.
enum class AdFill { Default, On, Off };

namespace detail {
struct AdvertState;
}

// One advert object of the service, owned by whoever created it. Load it with a request; once
// it is loaded it can be shown once (it is no longer loaded then). Destroying it cancels a
// load in progress and takes it off the screen without any event. Every call on a destroyed
// advert does nothing.
class Advert {
public:
    virtual ~Advert();
    Advert(const Advert&) = delete;
    Advert& operator=(const Advert&) = delete;

    const std::string& unitId() const;
    AdFormat format() const;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    bool IsShowing() const;
    // Shows it over the game when it is loaded; otherwise logs and does nothing.
    void Show();
    void Destroy();
    bool IsDestroyed() const;

    // The player closed the advert.
    AdEvent<>& OnAdClosed();

protected:
    Advert(AdFormat format, std::string unitId);
    std::shared_ptr<detail::AdvertState> state_;
};

class InterstitialAd final : public Advert {
public:
    explicit InterstitialAd(std::string unitId) : Advert(AdFormat::Interstitial, std::move(unitId)) {}
};

class RewardedAd final : public Advert {
public:
    explicit RewardedAd(std::string unitId) : Advert(AdFormat::Rewarded, std::move(unitId)) {}

    // The player watched to the end of the countdown; fires once, before the advert can be closed.
    AdEvent<const AdReward&>& OnUserEarnedReward();
};

// What is on screen while an advert is shown. The service makes one per shown advert through
// the installed presenter factory, refreshes it every frame and destroys it when the advert
// closes or is destroyed.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // secondsLeft: of the rewarded countdown (0 for an interstitial, and once it has run out).
    virtual void Refresh(float secondsLeft, bool closable) = 0;
};

struct AdCardInfo {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    float countdownSeconds = 0.0f;  // how long the player must watch before closing
    int creative = 0;               // which house creative to show, counting shown adverts
};

// Makes the presenter of a shown advert. `requestClose` is the player's close press: it
// closes the advert when closing is allowed and reports whether it did.
using AdPresenterFactory =
    std::function<std::unique_ptr<AdPresenter>(const AdCardInfo& info, std::function<bool()> requestClose)>;

// The platform's advertising service. The desktop build serves house adverts: a load is
// filled after kLoadSeconds of real time (or not at all when fill is off); a shown advert is
// drawn by the installed presenter over the game until the player closes it. An interstitial
// can be closed at once; a rewarded advert only after its countdown of
// kRewardedCountdownSeconds, when the reward is earned. The countdown runs in real time while
// the window has the focus and stands still while it has not (the player is not watching). With no presenter installed (headless
// runs) a shown advert cannot be seen, so it closes on the next frame and earns nothing.
// Main thread only. The state belongs to the current engine.
class AdService {
public:
    static constexpr float kLoadSeconds = 1.0f;
    static constexpr float kRewardedCountdownSeconds = 5.0f;
    // The name of the variable the default fill follows (empty when the program has no prefix).
    static std::string FillVariable();

    // Starts the service; onComplete runs on the next frame. Calling it again is harmless.
    static void Initialize(std::function<void()> onComplete);
    static bool IsInitialized();

    // Forces fill on or off (tests); Default goes back to the environment.
    static void SetFill(AdFill fill);
    static AdFill ForcedFill();
    // Whether a load asked for now would be filled.
    static bool FillsAdverts();

    // The desktop card (see engine/ads); an empty factory removes it.
    static void SetPresenterFactory(AdPresenterFactory factory);
    static bool HasPresenter();

    // The advert on screen, if any.
    static bool IsShowingAdvert();
    static float CountdownLeft();
    static bool CanClose();
    // The player's close press: closes the advert on screen when allowed; false otherwise.
    static bool CloseShownAdvert();
};

}  // namespace mw
