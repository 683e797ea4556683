/*
 * Runs the life of a house advert: a timed load, the card on screen, the reward and the closing.
 * An Advert and the HouseAdSystem share one AdvertState, whose phase decides which calls take
 * effect. The public calls forward to the system, and its PreUpdate does the timed work, so a load
 * must be answered there before Show accepts the advert. One advert is on screen at a time.
 * Handlers may load, show or destroy adverts, so state is updated before they are invoked.
 */
#include "engine/system/AdService.h"

#include <algorithm>
#include <optional>

#include "engine/core/AppIdentity.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace mw {
namespace detail {

// The phase normally runs Idle, Loading, Loaded, Showing, Closed. An unfilled load falls back to
// Idle, a closed advert can be loaded again, and Destroyed is final because LoadAd and Show return
// early on it.
struct AdvertState {
    enum class Phase { Idle, Loading, Loaded, Showing, Closed, Destroyed };

    AdvertState(AdFormat f, std::string id) : format(f), unitId(std::move(id)) {}

    AdFormat format;
    std::string unitId;
    Phase phase = Phase::Idle;
    double readyAt = 0.0;  // unscaled time at which a load is answered
    bool filled = false;   // the answer the load will get
    bool rewardEarned = false;
    AdEvent<> closed;
    AdEvent<const AdReward&> rewarded;
};

}  // namespace detail

namespace {

using detail::AdvertState;
using Phase = AdvertState::Phase;

// Held in a function static, so the forced setting belongs to the process and outlives any one
// engine.
AdFill& ForcedFillSetting() {
    static AdFill fill = AdFill::Default;
    return fill;
}

AdPresenterFactory& PresenterFactory() {
    static AdPresenterFactory factory;
    return factory;
}

// Unset or unrecognised values count as filled. The variable is read on each call, but the warning
// about a bad value is logged once per process.
bool FillFromEnvironment() {
    const auto value = AppEnvironment("ADS");
    if (!value) return true;
    if (*value == "on") return true;
    if (*value == "off") return false;
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warn("{}={} is neither on nor off; adverts are filled", AdService::FillVariable(), *value);
    }
    return true;
}

// The house adverts of the current engine: loads in flight, the advert on screen and its card.
class HouseAdSystem final : public EngineSystem {
public:
    void PreUpdate() override {
        RunInitCallbacks();
        AnswerLoads();
        AdvanceShown();
    }

    // The rewarded countdown stands still while the game is away: a player who left it has not
    // watched. The time away is added to when the advert was shown once the window is back.
    void OnApplicationFocus(bool hasFocus) override {
        const double now = Time::unscaledTime();
        if (!hasFocus) {
            awaySince = now;
            return;
        }
        // Shown at 10, away at 12, back at 20: shownAt becomes 18, so 2 seconds still count as
        // watched. The max covers an advert shown while already away, where only the time since it
        // appeared may be added.
        if (shown && awaySince) shownAt += now - std::max(*awaySince, shownAt);
        awaySince.reset();
    }

    void Initialize(std::function<void()> onComplete) {
        initialized = true;
        // The frame number is stored so that the callback runs in a later frame, never inside this
        // call.
        if (onComplete) pendingInit.push_back({Time::frameCount(), std::move(onComplete)});
    }

    void Load(const std::shared_ptr<AdvertState>& state) {
        if (state->phase == Phase::Showing) {
            Log::Warn("Advert {} is on screen; a new load waits until it is closed", state->unitId);
            return;
        }
        state->phase = Phase::Loading;
        state->readyAt = Time::unscaledTime() + AdService::kLoadSeconds;
        // Decided when the load starts: changing the fill setting afterwards does not alter a load
        // in flight.
        state->filled = AdService::FillsAdverts();
        state->rewardEarned = false;
        // Loading again restarts the wait; removing the earlier entry keeps each advert in the
        // list once.
        std::erase_if(loading, [&](const std::weak_ptr<AdvertState>& w) { return w.lock() == state; });
        loading.push_back(state);
    }

    void Show(const std::shared_ptr<AdvertState>& state) {
        if (state->phase != Phase::Loaded) {
            Log::Warn("Advert {} is not loaded; nothing is shown", state->unitId);
            return;
        }
        if (shown) {
            Log::Warn("Advert {} waits: another advert is on screen", state->unitId);
            return;
        }
        state->phase = Phase::Showing;
        shown = state;
        shownAt = Time::unscaledTime();
        // An advert shown while the window is already without focus must not count down until the
        // focus returns.
        if (!Engine::Get().focused() && !awaySince) awaySince = shownAt;
        AdCardInfo info;
        info.format = state->format;
        info.unitId = state->unitId;
        info.countdownSeconds = state->format == AdFormat::Rewarded ? AdService::kRewardedCountdownSeconds : 0.0f;
        info.creative = shownCount++;
        // Without a factory the advert is only marked here and closed by AdvanceShown, so its
        // closed handlers do not run inside Show.
        closeWithoutCard = !PresenterFactory();
        if (closeWithoutCard) {
            Log::Warn("No advert card is installed; advert {} closes unseen", state->unitId);
            return;
        }
        presenter = PresenterFactory()(info, [] { return AdService::CloseShownAdvert(); });
        if (presenter) presenter->Refresh(info.countdownSeconds, CanClose());
    }

    // Drops the advert without invoking its closed handlers, and clears out entries whose advert
    // no longer exists.
    void Forget(const std::shared_ptr<AdvertState>& state) {
        std::erase_if(loading, [&](const std::weak_ptr<AdvertState>& w) {
            auto s = w.lock();
            return !s || s == state;
        });
        if (shown == state) {
            shown.reset();
            presenter.reset();
        }
    }

    float CountdownLeft() const {
        if (!shown || shown->format != AdFormat::Rewarded) return 0.0f;
        // While away the clock is frozen at the moment of leaving: shown at 10 and away since 12
        // stays at 2 seconds watched, however late this is asked. The max keeps that from going
        // negative when the absence began before the advert was shown.
        const double watchedUntil = awaySince ? std::max(*awaySince, shownAt) : Time::unscaledTime();
        const double left = AdService::kRewardedCountdownSeconds - (watchedUntil - shownAt);
        return left > 0.0 ? static_cast<float>(left) : 0.0f;
    }

    bool CanClose() const {
        if (!shown) return false;
        // A rewarded advert can be closed by the player only once its reward is earned; an
        // interstitial at once.
        return shown->format == AdFormat::Interstitial || shown->rewardEarned;
    }

    // The advert leaves the screen, then its closed handlers run (they may load or show
    // another one, or destroy this one).
    bool Close(bool byPlayer) {
        if (!shown || (byPlayer && !CanClose())) return false;
        // Taken out of shown first, so a closed handler can show another advert straight away. The
        // local pointer keeps the state, and the event being invoked, alive even if a handler
        // destroys the advert.
        std::shared_ptr<AdvertState> state = std::move(shown);
        shown.reset();
        presenter.reset();
        closeWithoutCard = false;
        state->phase = Phase::Closed;
        state->closed.Invoke();
        return true;
    }

    bool initialized = false;
    std::shared_ptr<AdvertState> shown;

private:
    void RunInitCallbacks() {
        if (pendingInit.empty()) return;
        const int frame = Time::frameCount();
        // Due callbacks are moved out before any runs, because one may call Initialize again and
        // so change pendingInit.
        std::vector<std::function<void()>> due;
        std::erase_if(pendingInit, [&](PendingInit& p) {
            if (p.frame >= frame) return false;
            due.push_back(std::move(p.fn));
            return true;
        });
        for (auto& fn : due) fn();
    }

    void AnswerLoads() {
        const double now = Time::unscaledTime();
        // Answering only moves phases on (no handler runs here), so the list is walked as it is.
        for (const auto& w : loading) {
            auto state = w.lock();
            // The tiny tolerance keeps floating-point rounding from putting an answer off by a
            // frame.
            if (!state || state->phase != Phase::Loading || now + 1e-9 < state->readyAt) continue;
            if (state->filled) {
                state->phase = Phase::Loaded;
            } else {
                state->phase = Phase::Idle;
                Log::Info("No advert to fill unit {}", state->unitId);
            }
        }
        std::erase_if(loading, [](const std::weak_ptr<AdvertState>& w) {
            auto s = w.lock();
            return !s || s->phase != Phase::Loading;
        });
    }

    void AdvanceShown() {
        if (!shown) return;
        // Closes regardless of CanClose and before the reward step, so a rewarded advert that had
        // no card earns nothing.
        if (closeWithoutCard) {
            Close(false);
            return;
        }
        const float left = CountdownLeft();
        if (shown->format == AdFormat::Rewarded && left <= 0.0f && !shown->rewardEarned) {
            // The copy keeps the state alive through the handlers. rewardEarned is set before them
            // so that the reward is given once and CanClose already holds inside them.
            std::shared_ptr<AdvertState> state = shown;
            state->rewardEarned = true;
            state->rewarded.Invoke(AdReward{});
            if (shown != state) return;  // a handler destroyed it
        }
        if (presenter) presenter->Refresh(left, CanClose());
    }

    struct PendingInit {
        int frame;
        std::function<void()> fn;
    };
    std::vector<PendingInit> pendingInit;
    std::vector<std::weak_ptr<AdvertState>> loading;
    double shownAt = 0.0;                 // unscaled, moved on by the time spent away
    std::optional<double> awaySince;      // while the window has lost the focus
    std::unique_ptr<AdPresenter> presenter;
    bool closeWithoutCard = false;
    int shownCount = 0;
};

// Calls that start something use System; queries and Destroy use ExistingSystem, which may give
// null, and then answer as if no advert were on screen.
HouseAdSystem* System() { return Engine::Exists() ? &Engine::Get().GetSystem<HouseAdSystem>() : nullptr; }
HouseAdSystem* ExistingSystem() { return Engine::Exists() ? Engine::Get().FindSystem<HouseAdSystem>() : nullptr; }

}  // namespace

// --- Advert --------------------------------------------------------------------------------

Advert::Advert(AdFormat format, std::string unitId)
    : state_(std::make_shared<AdvertState>(format, std::move(unitId))) {}

Advert::~Advert() { Destroy(); }

const std::string& Advert::unitId() const { return state_->unitId; }
AdFormat Advert::format() const { return state_->format; }

void Advert::LoadAd(const AdRequest& /*request*/) {
    if (IsDestroyed()) return;
    if (HouseAdSystem* s = System()) s->Load(state_);
}

bool Advert::IsLoaded() const { return state_->phase == Phase::Loaded; }
bool Advert::IsShowing() const { return state_->phase == Phase::Showing; }

void Advert::Show() {
    if (IsDestroyed()) return;
    if (HouseAdSystem* s = System()) s->Show(state_);
}

void Advert::Destroy() {
    if (IsDestroyed()) return;
    // Marked first, so a second Destroy, such as the destructor's after an explicit one, does
    // nothing. With the engine gone, this mark is all that happens.
    state_->phase = Phase::Destroyed;
    if (HouseAdSystem* s = ExistingSystem()) s->Forget(state_);
}

bool Advert::IsDestroyed() const { return state_->phase == Phase::Destroyed; }

AdEvent<>& Advert::OnAdClosed() { return state_->closed; }

AdEvent<const AdReward&>& RewardedAd::OnUserEarnedReward() { return state_->rewarded; }

// --- AdService -----------------------------------------------------------------------------

void AdService::Initialize(std::function<void()> onComplete) {
    if (HouseAdSystem* s = System()) s->Initialize(std::move(onComplete));
}

bool AdService::IsInitialized() {
    HouseAdSystem* s = ExistingSystem();
    return s && s->initialized;
}

std::string AdService::FillVariable() { return AppEnvironmentVariable("ADS"); }

void AdService::SetFill(AdFill fill) { ForcedFillSetting() = fill; }
AdFill AdService::ForcedFill() { return ForcedFillSetting(); }

// A forced setting wins over the environment, which is consulted only for Default.
bool AdService::FillsAdverts() {
    switch (ForcedFillSetting()) {
        case AdFill::On: return true;
        case AdFill::Off: return false;
        case AdFill::Default: break;
    }
    return FillFromEnvironment();
}

void AdService::SetPresenterFactory(AdPresenterFactory factory) { PresenterFactory() = std::move(factory); }
bool AdService::HasPresenter() { return static_cast<bool>(PresenterFactory()); }

bool AdService::IsShowingAdvert() {
    HouseAdSystem* s = ExistingSystem();
    return s && s->shown;
}

float AdService::CountdownLeft() {
    HouseAdSystem* s = ExistingSystem();
    return s ? s->CountdownLeft() : 0.0f;
}

bool AdService::CanClose() {
    HouseAdSystem* s = ExistingSystem();
    return s && s->CanClose();
}

bool AdService::CloseShownAdvert() {
    HouseAdSystem* s = ExistingSystem();
    // Closes on the player's behalf, so it returns false while a rewarded advert is still counting
    // down.
    return s && s->Close(true);
}

}  // namespace mw
