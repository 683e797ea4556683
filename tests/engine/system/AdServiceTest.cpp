// The advertising service's house adverts: fill, loading delay, showing, closing, the rewarded
// countdown, handler order, and the desktop card on screen.
#include "engine/ads/HouseAdCard.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/system/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "support/ScopedAppIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace mw {
namespace {

// Drives the advertising service through simulated frames of 0.05 s, so that delays and countdowns
// can be checked without waiting. AdServiceTest gives the service a factory for a fake card: what
// the service tells the card lands in FakeScreen, and the tests press close through the callback
// kept there. HouseAdCardTest reuses that set-up but installs the real card and taps it on screen.
// The service's settings are static, so each fixture sets them before a test and puts them back
// after it. An advert has to be loaded before Show has any effect.
constexpr double kFrame = 0.05;

// Stands in for the card: records what the service asks it to show.
struct FakeScreen {
    int opened = 0;
    int closedCards = 0;
    // Below any real countdown value, so a test can tell that Refresh has not been called yet.
    float lastSecondsLeft = -1.0f;
    bool lastClosable = false;
    AdCardInfo lastInfo;
    // The close callback the service gave to the card. It returns true when the advert was closed
    // and false when the press was refused.
    std::function<bool()> requestClose;
};

class FakePresenter final : public AdPresenter {
public:
    explicit FakePresenter(FakeScreen& s) : screen_(s) {}
    // The service takes a card off the screen by destroying its presenter, so the destructor is
    // where closings are counted.
    ~FakePresenter() override { ++screen_.closedCards; }
    void Refresh(float secondsLeft, bool closable) override {
        screen_.lastSecondsLeft = secondsLeft;
        screen_.lastClosable = closable;
    }

private:
    FakeScreen& screen_;
};

class AdServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::unsetenv(AdService::FillVariable().c_str());
        // Forced on, so loads succeed whatever the environment says; the test of the fill rules
        // changes this itself.
        AdService::SetFill(AdFill::On);
        // The factory captures this fixture, so TearDown must replace it before the fixture goes
        // away.
        AdService::SetPresenterFactory([this](const AdCardInfo& info, std::function<bool()> close) {
            ++screen.opened;
            screen.lastInfo = info;
            screen.requestClose = std::move(close);
            return std::unique_ptr<AdPresenter>(std::make_unique<FakePresenter>(screen));
        });
    }
    void TearDown() override {
        AdService::SetFill(AdFill::Default);
        AdService::SetPresenterFactory({});
        ::unsetenv(AdService::FillVariable().c_str());
    }

    // Returns an advert of the given kind, ready for Show. The extra 0.1 s is two frames past the
    // delay, which leaves room for rounding. It uses EXPECT because googletest's ASSERT cannot
    // leave a function that returns a value, so the advert comes back even if the load failed.
    template <class T>
    std::unique_ptr<T> Loaded(const std::string& unit) {
        auto ad = std::make_unique<T>(unit);
        ad->LoadAd(AdRequest{});
        driver.RunFor(AdService::kLoadSeconds + 0.1);
        EXPECT_TRUE(ad->IsLoaded()) << unit;
        return ad;
    }

    // The default fill follows the variable of the program's identity, here TOOL_ADS.
    testsupport::ScopedAppIdentity identity{{.title = "Tool", .folderName = "tool", .environmentPrefix = "TOOL"}};
    // Declared before the engine and driver, so it is destroyed after them; presenters hold a
    // reference to it.
    FakeScreen screen;
    Engine engine;
    HeadlessDriver driver{engine, kFrame};
};

TEST_F(AdServiceTest, LoadIsAnsweredAfterTheDelayWhenFillIsOn) {
    InterstitialAd ad("unit-a");
    EXPECT_EQ(ad.unitId(), "unit-a");
    EXPECT_EQ(ad.format(), AdFormat::Interstitial);
    ad.LoadAd(AdRequest{});
    EXPECT_FALSE(ad.IsLoaded());
    // Stops 0.2 s short of the delay, and the next run ends 0.1 s past it, so the check does not
    // hang on the exact frame of the answer.
    driver.RunFor(AdService::kLoadSeconds - 0.2);
    EXPECT_FALSE(ad.IsLoaded()) << "answered before the delay";
    driver.RunFor(0.3);
    EXPECT_TRUE(ad.IsLoaded());
}

TEST_F(AdServiceTest, FillFollowsTheForcedSettingThenTheEnvironment) {
    struct Case {
        AdFill forced;
        const char* environment;  // null: unset
        bool filled;
    };
    // A forced On or Off wins over the variable. With Default, "off" refuses adverts, while "on",
    // an unset variable and an unknown word such as "maybe" all fill. The variable changes between
    // rows, so a value remembered from an earlier row would fail here.
    const Case cases[] = {
        {AdFill::On, "off", true},         {AdFill::Off, "on", false},      {AdFill::Off, nullptr, false},
        {AdFill::Default, "off", false},   {AdFill::Default, "on", true},   {AdFill::Default, nullptr, true},
        {AdFill::Default, "maybe", true},
    };
    for (const Case& c : cases) {
        const std::string what = std::string("forced ") + std::to_string(static_cast<int>(c.forced)) + ", env " +
                                 (c.environment ? c.environment : "unset");
        AdService::SetFill(c.forced);
        if (c.environment) {
            ::setenv(AdService::FillVariable().c_str(), c.environment, 1);
        } else {
            ::unsetenv(AdService::FillVariable().c_str());
        }
        EXPECT_EQ(AdService::FillsAdverts(), c.filled) << what;
        // A new advert for each row, so a load from the row before cannot count.
        RewardedAd ad("unit");
        ad.LoadAd(AdRequest{});
        driver.RunFor(AdService::kLoadSeconds + 0.2);
        EXPECT_EQ(ad.IsLoaded(), c.filled) << what;
    }
}

TEST_F(AdServiceTest, InitializeCompletesOnALaterFrame) {
    int completed = 0;
    // The service counts as initialised at once, but the callback waits for the next frame and
    // runs a single time.
    AdService::Initialize([&] { ++completed; });
    EXPECT_TRUE(AdService::IsInitialized());
    EXPECT_EQ(completed, 0);
    driver.Step();
    EXPECT_EQ(completed, 1);
    driver.Step(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(AdServiceTest, InterstitialClosesAtOnceAndClosedHandlersRunInOrder) {
    auto ad = Loaded<InterstitialAd>("inter");
    std::vector<int> order;
    // The number is captured by value, so each handler records its own place in the order.
    for (int i = 1; i <= 3; ++i) ad->OnAdClosed().AddListener([&order, i] { order.push_back(i); });

    ad->Show();
    EXPECT_TRUE(ad->IsShowing());
    EXPECT_FALSE(ad->IsLoaded()) << "a shown advert is used up";
    EXPECT_EQ(screen.opened, 1);
    EXPECT_EQ(screen.lastInfo.format, AdFormat::Interstitial);
    EXPECT_TRUE(AdService::IsShowingAdvert());
    EXPECT_TRUE(AdService::CanClose());
    driver.Step(5);
    EXPECT_TRUE(ad->IsShowing()) << "it stays until the player closes it";
    EXPECT_TRUE(order.empty());

    // The closed handlers run inside this call, so their order can be checked without another
    // frame.
    ASSERT_TRUE(screen.requestClose());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(AdService::IsShowingAdvert());
    EXPECT_EQ(screen.closedCards, 1);

    ad->Show();  // used up: nothing happens
    EXPECT_EQ(screen.opened, 1);
    // With nothing on screen there is nothing to close: the call returns false and runs no handler
    // again.
    EXPECT_FALSE(AdService::CloseShownAdvert());
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(AdServiceTest, RewardedCanBeClosedAndPaysOnlyAfterItsCountdown) {
    auto ad = Loaded<RewardedAd>("rew");
    std::vector<std::string> events;
    // The reward is paid when the countdown ends, not on closing, so the handler still finds the
    // advert on screen.
    ad->OnUserEarnedReward().AddListener([&](const AdReward& r) {
        events.push_back("reward " + r.type);
        EXPECT_TRUE(AdService::IsShowingAdvert()) << "earned while still on screen";
    });
    ad->OnAdClosed().AddListener([&] { events.push_back("closed"); });

    ad->Show();
    EXPECT_EQ(screen.lastInfo.countdownSeconds, AdService::kRewardedCountdownSeconds);
    const double shownAt = Time::unscaledTime();
    driver.Step();
    EXPECT_FALSE(screen.lastClosable);
    // One frame has taken about 0.05 s off the countdown; the margin of 0.2 allows for that.
    EXPECT_GT(screen.lastSecondsLeft, AdService::kRewardedCountdownSeconds - 0.2f);

    // Every close press during the countdown is refused and earns nothing.
    while (Time::unscaledTime() - shownAt < AdService::kRewardedCountdownSeconds - 0.1) {
        EXPECT_FALSE(AdService::CanClose());
        EXPECT_FALSE(screen.requestClose());
        driver.Step();
    }
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ad->IsShowing());

    driver.RunFor(0.3);
    // The second word is the reward's type, which the handler adds to its own prefix.
    EXPECT_EQ(events, (std::vector<std::string>{"reward reward"}));
    EXPECT_TRUE(screen.lastClosable);
    // The time left stops at exactly zero and does not go negative.
    EXPECT_EQ(screen.lastSecondsLeft, 0.0f);
    driver.Step(10);
    EXPECT_EQ(events.size(), 1u) << "the reward is earned once";

    ASSERT_TRUE(screen.requestClose());
    EXPECT_EQ(events, (std::vector<std::string>{"reward reward", "closed"}));
}

TEST_F(AdServiceTest, AClosedHandlerMayReplaceTheAdvertAndLaterHandlersStillRun) {
    std::unique_ptr<InterstitialAd> current = Loaded<InterstitialAd>("first");
    std::vector<std::string> order;
    current->OnAdClosed().AddListener([&] {
        order.push_back("renew");
        current->Destroy();
        // This deletes the advert whose closed event is still being raised. The "leave" handler
        // must run all the same, so the handlers being called cannot depend on their advert
        // staying alive.
        current = std::make_unique<InterstitialAd>("second");
        current->LoadAd(AdRequest{});
    });
    current->OnAdClosed().AddListener([&] { order.push_back("leave"); });
    current->Show();
    ASSERT_TRUE(AdService::CloseShownAdvert());
    EXPECT_EQ(order, (std::vector<std::string>{"renew", "leave"}));
    ASSERT_TRUE(current);
    EXPECT_EQ(current->unitId(), "second");
    driver.RunFor(AdService::kLoadSeconds + 0.1);
    EXPECT_TRUE(current->IsLoaded());
}

TEST_F(AdServiceTest, DestroyingTakesTheAdvertOffScreenAndCancelsItsLoad) {
    auto shown = Loaded<RewardedAd>("shown");
    int events = 0;
    shown->OnAdClosed().AddListener([&] { ++events; });
    shown->OnUserEarnedReward().AddListener([&](const AdReward&) { ++events; });
    shown->Show();
    // Destroying a shown advert removes its card without raising the closed event or paying a
    // reward.
    shown->Destroy();
    EXPECT_TRUE(shown->IsDestroyed());
    EXPECT_FALSE(AdService::IsShowingAdvert());
    EXPECT_EQ(screen.closedCards, 1);

    auto loading = std::make_unique<InterstitialAd>("loading");
    loading->LoadAd(AdRequest{});
    loading.reset();  // the owner goes away mid-load
    // Runs a second past the full countdown, so a reward still pending from the destroyed advert
    // would show up in the count.
    driver.RunFor(AdService::kRewardedCountdownSeconds + 1.0);
    EXPECT_EQ(events, 0);
    // A destroyed advert stays dead: showing it opens no card and loading it gives no answer.
    shown->Show();
    shown->LoadAd(AdRequest{});
    driver.RunFor(AdService::kLoadSeconds + 0.1);
    EXPECT_FALSE(shown->IsLoaded());
    EXPECT_EQ(screen.opened, 1);
}

TEST_F(AdServiceTest, OneAdvertOnScreenAtATime) {
    auto first = Loaded<InterstitialAd>("first");
    auto second = Loaded<InterstitialAd>("second");
    first->Show();
    // Refused while the first is up. The refusal does not use up the second advert, so it can be
    // shown later without a new load.
    second->Show();
    EXPECT_TRUE(first->IsShowing());
    EXPECT_FALSE(second->IsShowing());
    EXPECT_TRUE(second->IsLoaded()) << "the refused one is kept for later";
    ASSERT_TRUE(AdService::CloseShownAdvert());
    second->Show();
    EXPECT_TRUE(second->IsShowing());
}

TEST_F(AdServiceTest, WithoutACardAShownAdvertClosesUnseenAndEarnsNothing) {
    // Replaces the fake card from SetUp with no card at all.
    AdService::SetPresenterFactory({});
    auto ad = Loaded<RewardedAd>("headless");
    std::vector<std::string> events;
    ad->OnUserEarnedReward().AddListener([&](const AdReward&) { events.push_back("reward"); });
    ad->OnAdClosed().AddListener([&] { events.push_back("closed"); });
    ad->Show();
    EXPECT_TRUE(events.empty()) << "nothing happens inside Show";
    // The close comes on the next frame, long before a countdown could end, hence "closed" without
    // a reward.
    driver.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(AdService::IsShowingAdvert());
}

// --- The desktop card ---------------------------------------------------------------------

class HouseAdCardTest : public AdServiceTest {
protected:
    void SetUp() override {
        AdServiceTest::SetUp();
        Screen::SetSize(540, 1170);
        // Must follow the base SetUp, which installs the fake: the later factory is the one in
        // force. The fake screen therefore records nothing in these tests.
        InstallHouseAdCard();
        SceneManager::Register(0, "one", [] { GameObject::Create("SceneOne"); });
        SceneManager::Register(1, "two", [] { GameObject::Create("SceneTwo"); });
        SceneManager::LoadSceneNow(0);
    }
    void TearDown() override {
        SceneManager::ClearRegistry();
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        AdServiceTest::TearDown();
    }

    // Looks the card up afresh on each call. An object found by name but already destroyed counts
    // as gone, so null means that no card is up.
    static HouseAdCard* Card() {
        GameObject* go = GameObject::Find("HouseAdvert");
        return go && !go->destroyed() ? go->GetComponent<HouseAdCard>() : nullptr;
    }
    // The middle of a widget, as a point to tap. The cast is unchecked, so pass only transforms of
    // UI objects.
    static glm::vec2 Centre(const Transform& t) {
        const Rect& r = static_cast<const ui::RectTransform&>(t).rect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
};

TEST_F(HouseAdCardTest, RewardedCardCountsDownSurvivesASceneLoadAndClosesOnlyAfterwards) {
    auto ad = Loaded<RewardedAd>("rew");
    int rewards = 0, closes = 0;
    ad->OnUserEarnedReward().AddListener([&](const AdReward&) { ++rewards; });
    ad->OnAdClosed().AddListener([&] { ++closes; });
    ad->Show();
    driver.Step();
    HouseAdCard* card = Card();
    ASSERT_NE(card, nullptr);
    // The number is in whole seconds: after one frame about 4.95 s are left, and it reads 5.
    EXPECT_EQ(card->countdownText->text(), "5");
    EXPECT_FALSE(card->closeButton->interactable());

    SceneManager::LoadSceneNow(1);
    driver.Step();
    // Comparing the pointers shows that this is the same card and not a new one, so the pointer
    // may be used further on.
    ASSERT_EQ(Card(), card) << "the card stays over the next scene";

    // A press on the corner during the countdown closes nothing.
    const glm::vec2 corner = Centre(card->closeButton->transform());
    driver.Tap(corner);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(ad->IsShowing());
    driver.RunFor(2.0);  // 0.2 s went by above
    // About 2.2 s have passed, so 2.8 s are left and the card reads 3. The next 3 s carry it past
    // the end of the countdown.
    EXPECT_EQ(card->countdownText->text(), "3");
    EXPECT_EQ(rewards, 0);

    driver.RunFor(3.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(card->closeButton->interactable());
    EXPECT_EQ(card->countdownText->text(), "\u00D7");
    EXPECT_TRUE(card->progressMark->gameObject().activeSelf());

    driver.Tap(corner);
    EXPECT_EQ(closes, 1);
    driver.Step();
    EXPECT_EQ(Card(), nullptr) << "the card is gone once closed";
}

// A player who leaves the game during the countdown has not watched the advert: the countdown
// stands still while the window is away (the card keeps its number, nothing is earned) and goes
// on from where it stood once the window is back.
TEST_F(HouseAdCardTest, TheCountdownStandsStillWhileTheGameIsAway) {
    auto ad = Loaded<RewardedAd>("rew");
    int rewards = 0;
    ad->OnUserEarnedReward().AddListener([&](const AdReward&) { ++rewards; });
    ad->Show();
    driver.RunFor(2.0);
    HouseAdCard* card = Card();
    ASSERT_NE(card, nullptr);
    // The values at the moment of leaving, against which the time away is measured.
    const float left = AdService::CountdownLeft();
    const std::string number = card->countdownText->text();
    EXPECT_NEAR(left, AdService::kRewardedCountdownSeconds - 2.0f, 0.1f);

    driver.SetFocus(false);
    // Three full countdowns go by while away, so any time counted by mistake would end the advert.
    driver.RunFor(3.0 * AdService::kRewardedCountdownSeconds);
    EXPECT_NEAR(AdService::CountdownLeft(), left, 1e-4f);
    EXPECT_EQ(card->countdownText->text(), number);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(AdService::CanClose());

    driver.SetFocus(true);  // and one frame
    // SetFocus(true) runs a frame itself, so one frame of 0.05 s is already gone from the
    // countdown.
    EXPECT_NEAR(AdService::CountdownLeft(), left - kFrame, 1e-3f);
    // With that frame, this ends 0.15 s before the countdown does, and the next run ends 0.15 s
    // after it.
    driver.RunFor(left - 0.2);
    EXPECT_EQ(rewards, 0) << "the time away was counted";
    driver.RunFor(0.3);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(AdService::CanClose());
}

// An advert shown while the game is away starts counting once it is back.
TEST_F(AdServiceTest, ARewardedAdvertShownWhileAwayCountsOnlyOnceBack) {
    auto ad = Loaded<RewardedAd>("rew");
    int rewards = 0;
    ad->OnUserEarnedReward().AddListener([&](const AdReward&) { ++rewards; });
    driver.SetFocus(false);
    ad->Show();
    driver.RunFor(2.0 * AdService::kRewardedCountdownSeconds);
    EXPECT_FLOAT_EQ(AdService::CountdownLeft(), AdService::kRewardedCountdownSeconds);
    // The card is still refreshed while the game is away, but with the full time each time.
    EXPECT_FLOAT_EQ(screen.lastSecondsLeft, AdService::kRewardedCountdownSeconds);
    EXPECT_EQ(rewards, 0);

    driver.SetFocus(true);
    driver.RunFor(AdService::kRewardedCountdownSeconds - 0.2);
    EXPECT_EQ(rewards, 0);
    driver.RunFor(0.3);
    EXPECT_EQ(rewards, 1);
}

TEST_F(HouseAdCardTest, InterstitialCardClosesWithTheCornerButtonAndBlocksPressesBelow) {
    // A button of the game under the card.
    auto& canvas = ui::CreateCanvas("Game", 0);
    ui::Button& under = ui::CreateButton(canvas.rectTransform(), "under");
    // Fills the whole canvas, so the point tapped below lies on this button.
    static_cast<ui::RectTransform&>(under.transform()).Stretch();
    int underPresses = 0;
    under.onClick.AddListener([&] { ++underPresses; });

    auto ad = Loaded<InterstitialAd>("inter");
    int closes = 0;
    ad->OnAdClosed().AddListener([&] { ++closes; });
    ad->Show();
    driver.Step();
    HouseAdCard* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->closeButton->interactable());
    // An interstitial has no countdown, so its card has no progress part; check for null before
    // using it.
    EXPECT_EQ(card->progress.get(), nullptr);

    driver.Tap({270.0f, 900.0f});
    EXPECT_EQ(underPresses, 0) << "the card takes every press";
    driver.Tap(Centre(card->closeButton->transform()));
    EXPECT_EQ(closes, 1);
    driver.Step();
    EXPECT_EQ(Card(), nullptr);
    // The same point as before now reaches the button, which shows that the card had blocked the
    // first tap and that the tap had not simply missed.
    driver.Tap({270.0f, 900.0f});
    EXPECT_EQ(underPresses, 1);
}

}  // namespace
}  // namespace mw
