// The adverts after a match, played through the result view's buttons and the advert card.
#include <algorithm>
#include <set>
#include <string>

#include "engine/ads/HouseAdCard.h"
#include "game/ads/HouseAdverts.h"
#include "game/core/BackControl.h"
#include "game/core/LanguageContent.h"
#include "game/data/ContentStore.h"

#include "game/match/MatchResultFixture.h"

namespace matchtest {
namespace {

using AdvertSequenceTest = MatchResultFixture;

// One step after the match starts both adverts are already requested, but they are loaded only
// after the wait. An existing reklamObjesi therefore does not mean an advert that can be shown.
TEST_F(AdvertSequenceTest, BothAdvertsAreRequestedWithTheirUnitsWhenTheMatchStarts) {
    StartQuietMatch();
    driver.Step();
    ASSERT_TRUE(Interstitial().reklamObjesi);
    ASSERT_TRUE(Rewarded().reklamObjesi);
    EXPECT_EQ(Interstitial().reklamObjesi->unitId(), Interstitial().interstitialId);
    EXPECT_EQ(Rewarded().reklamObjesi->unitId(), Rewarded().rewardedId);
    EXPECT_FALSE(Interstitial().interstitialId.empty());
    EXPECT_FALSE(Rewarded().rewardedId.empty());
    EXPECT_NE(Interstitial().interstitialId, Rewarded().rewardedId);
    EXPECT_FALSE(Rewarded().reklamObjesi->IsLoaded()) << "a load takes a moment";
    WaitForAdverts();
    EXPECT_TRUE(Interstitial().reklamObjesi->IsLoaded());
    EXPECT_TRUE(Rewarded().reklamObjesi->IsLoaded());
}

TEST_F(AdvertSequenceTest, ClosingTheInterstitialRequestsANewOneBeforeTheHubOpens) {
    StartQuietMatch();
    WaitForAdverts();
    ShowResult(1, 0);
    mw::InterstitialAd* shown = Interstitial().reklamObjesi.get();

    TapNext();
    ASSERT_TRUE(shown->IsShowing());
    // Three seconds pass with the advert up, and neither the hub nor the end-of-match flag may
    // move; closing the card is what lets the sequence go on.
    driver.RunFor(3.0);
    EXPECT_EQ(hubOpened, 0) << "the hub waits for the player to close the advert";
    EXPECT_FALSE(Manager().GetEndOfMatch());

    ASSERT_TRUE(TapCardClose());
    mw::InterstitialAd* fresh = Interstitial().reklamObjesi.get();
    EXPECT_NE(fresh, shown) << "a new interstitial was requested on closing";
    EXPECT_FALSE(fresh->IsLoaded());
    ASSERT_TRUE(RunUntil([&] { return hubOpened > 0; }, 50));
    EXPECT_EQ(hubOpened, 1);
    EXPECT_TRUE(endOfMatchWhenHubOpened);
    // This compares the advert recorded as the hub opened, so a replacement requested after that
    // moment would fail here even if the final state looked the same.
    EXPECT_EQ(interstitialWhenHubOpened, fresh) << "the new one existed before the hub opened";
    EXPECT_FALSE(DoubleOffered());
}

TEST_F(AdvertSequenceTest, NoRewardedAdvertLoadedHidesTheDoubleRevenueButtonForTheMatch) {
    StartQuietMatch();
    // The offer is decided when the view opens, not while it is up. Showing the result before the
    // wait therefore fixes it as hidden, even though the rewarded advert is loaded a moment later.
    ShowResult(2, 0);  // at once: the adverts are still loading
    EXPECT_FALSE(DoubleOffered());
    WaitForAdverts();
    ASSERT_TRUE(Rewarded().reklamObjesi->IsLoaded());
    EXPECT_FALSE(DoubleOffered()) << "a late load does not bring the offer back";
    EXPECT_EQ(TextOf(Result().totalRevenueText), "= 4.75M $");

    // The interstitial that loaded after the view opened is still shown on the way out.
    TapNext();
    EXPECT_TRUE(mw::AdService::IsShowingAdvert());
    EXPECT_EQ(hubOpened, 0);
    ASSERT_TRUE(TapCardClose());
    ASSERT_TRUE(RunUntil([&] { return hubOpened > 0; }, 50));
    EXPECT_EQ(match.matchRevune, 4.75f);
}

TEST_F(AdvertSequenceTest, WithoutFillTheOfferIsHiddenAndNextGoesStraightToTheHub) {
    // The fill is switched off before the match starts because that is when the adverts are
    // requested; a later switch would meet requests already made.
    mw::AdService::SetFill(mw::AdFill::Off);
    StartQuietMatch();
    WaitForAdverts();
    ShowResult(0, 1);
    EXPECT_FALSE(DoubleOffered());
    TapNext();
    EXPECT_FALSE(mw::AdService::IsShowingAdvert());
    ASSERT_TRUE(RunUntil([&] { return hubOpened > 0; }, 50));
    EXPECT_TRUE(endOfMatchWhenHubOpened);
    EXPECT_EQ(match.matchRevune, 2.25f);
}

TEST_F(AdvertSequenceTest, AfterAWatchedRewardedAdvertNextSkipsTheInterstitial) {
    StartQuietMatch();
    WaitForAdverts();
    ShowResult(2, 1);
    TapDouble();
    // The reward is granted when the countdown runs out, while the card is still up, so
    // haveWatchedRewarded is checked before the card is closed. The extra 0.2 seconds carry the
    // run past the boundary.
    driver.RunFor(mw::AdService::kRewardedCountdownSeconds + 0.2);
    ASSERT_TRUE(Result().haveWatchedRewarded);
    ASSERT_TRUE(TapCardClose());
    driver.Step();
    // An interstitial is ready at this point, so its absence after Next comes from the watched
    // reward and not from a lack of adverts.
    ASSERT_TRUE(Interstitial().reklamObjesi->IsLoaded());

    TapNext();
    EXPECT_FALSE(mw::AdService::IsShowingAdvert()) << "no interstitial after a reward";
    ASSERT_TRUE(RunUntil([&] { return hubOpened > 0; }, 50));
    EXPECT_TRUE(endOfMatchWhenHubOpened);
    EXPECT_EQ(match.matchRevune, 9.5f);
}

TEST_F(AdvertSequenceTest, RewardedAdvertClosedDuringItsCountdownIsRefusedAndPaysNothingEarly) {
    StartQuietMatch();
    WaitForAdverts();
    ShowResult(1, 1);
    TapDouble();
    driver.RunFor(1.0);
    // True here says that the card's close control was tapped, not that the advert closed; the
    // next check finds it still up.
    EXPECT_TRUE(TapCardClose());
    EXPECT_TRUE(mw::AdService::IsShowingAdvert()) << "closing is refused during the countdown";
    EXPECT_FALSE(Result().haveWatchedRewarded);
    EXPECT_EQ(match.matchRevune, 3.5f);
}

TEST_F(AdvertSequenceTest, ASecondPressOfNextDoesNothing) {
    struct Case {
        const char* name;
        mw::AdFill fill;
    };
    for (const Case& c : {Case{"straight to the hub", mw::AdFill::Off}, Case{"past the interstitial", mw::AdFill::On}}) {
        SCOPED_TRACE(c.name);
        mw::AdService::SetFill(c.fill);
        // Both rounds run on one fixture, so its records start afresh each time. With hubOpened
        // left at 1 from the first round, the RunUntil below would return at once.
        hubOpened = 0;
        played.clear();
        StartQuietMatch();
        WaitForAdverts();
        ShowResult(1, 0);
        const int clicksBefore = Clicks();
        TapNext();
        EXPECT_FALSE(Result().nextButton->interactable());
        const bool advertUp = mw::AdService::IsShowingAdvert();
        EXPECT_EQ(advertUp, c.fill == mw::AdFill::On);
        if (advertUp) {
            mw::AdService::CloseShownAdvert();  // the second press below reaches the view itself
        }
        TapNext();
        ASSERT_TRUE(RunUntil([&] { return hubOpened > 0; }, 50));
        // Twenty more steps give a second opening of the hub, had the second press caused one,
        // time to show up before the count is checked.
        driver.Step(20);
        EXPECT_EQ(hubOpened, 1);
        EXPECT_EQ(Clicks(), clicksBefore + 1) << "the second press is not heard either";
        EXPECT_FALSE(mw::AdService::IsShowingAdvert()) << "and shows no advert";
    }
}

TEST_F(AdvertSequenceTest, TheHubDestroyingTheMatchScreenReleasesItsAdverts) {
    StartQuietMatch();
    WaitForAdverts();
    ShowResult(1, 0);
    TapDouble();
    ASSERT_NE(Card(), nullptr);
    // The refs are taken while the screen still exists, because the checks after its destruction
    // need something to ask; each turns false once its object is destroyed.
    mw::Ref<ReklamRewardedVideo> rewarded = &Rewarded();
    mw::Ref<ReklamInterstitial> interstitial = &Interstitial();
    mw::Destroy(Screen().gameObject());
    driver.Step();
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(interstitial);
    EXPECT_FALSE(mw::AdService::IsShowingAdvert()) << "the advert on screen went with its owner";
    EXPECT_EQ(Card(), nullptr);
    driver.RunFor(mw::AdService::kRewardedCountdownSeconds + 1.0);  // and no reward reaches a dead view
}

// The house card shows the game's own adverts, in the language in use, one after another.
TEST_F(AdvertSequenceTest, TheHouseCardShowsTheGamesOwnAdvertsInTheLanguageInUse) {
    LanguagesData shipped;
    std::string error;
    ASSERT_TRUE(LoadLanguages(DefaultContentDir() + "/languages.json", shipped, error)) << error;
    // Just the house advert texts come from the shipped file; the other fields of the fixture's
    // language 0 stay as they were.
    languages.languages[0].houseAdTitles = shipped.languages[0].houseAdTitles;
    languages.languages[0].houseAdLines = shipped.languages[0].houseAdLines;
    HouseAdverts::Install();
    StartQuietMatch();
    WaitForAdverts();
    ShowResult(1, 0);
    TapNext();
    mw::HouseAdCard* card = Card();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->titleText && card->lineText);
    const LanguageSystem& language = *Manager().currentLanguage;
    const auto& titles = language.houseAdTitles;
    ASSERT_EQ(titles.size(), static_cast<size_t>(kHouseAdCount));
    // The test does not assume which advert comes up: it looks up the title on the card, and the
    // index found picks the line that must go with it.
    const auto shown = std::find(titles.begin(), titles.end(), card->titleText->text());
    ASSERT_NE(shown, titles.end()) << card->titleText->text();
    EXPECT_EQ(card->lineText->text(), language.houseAdLines[static_cast<size_t>(shown - titles.begin())]);
    // The mark and the close control are the card's as ever; no grey bars stand for the copy.
    mw::GameObject& root = card->gameObject();
    EXPECT_NE(root.transform().Find("Card/Tag"), nullptr);
    EXPECT_EQ(root.transform().Find("Card/Line"), nullptr);
    // An empty copy is put back, since what is set through a free function would outlast the
    // fixture. The checks below ask HouseAdverts::Copy directly and do not need it.
    mw::SetHouseAdCopy({});

    // Each advert of the four in every language: its own words and a picture.
    for (int k = 0; k < kLanguageCount; ++k) {
        const LanguageSystem& l = shipped.languages[static_cast<size_t>(k)];
        std::set<std::string> seen;
        for (int creative = 0; creative < kHouseAdCount; ++creative) {
            const mw::HouseAdCopy copy = HouseAdverts::Copy(l, creative);
            EXPECT_FALSE(copy.title.empty());
            EXPECT_FALSE(copy.line.empty());
            EXPECT_NE(copy.picture, nullptr);
            seen.insert(copy.title);
            // Indices past the end wrap: with four adverts, creative 5 has the title of creative
            // 1. The size of the set then shows that the titles differ within a language.
            EXPECT_EQ(HouseAdverts::Copy(l, creative + kHouseAdCount).title, copy.title) << "they take turns";
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(kHouseAdCount)) << l.languageName;
    }
}

// With no rewarded advert the next button comes up into the offer's place; with one it stays
// below the offer.
glm::vec2 At(const mw::GameObject& object) {
    // The cast is unchecked, so pass only objects whose transform is a RectTransform. Anchored
    // positions can be compared only between objects with the same parent and anchors.
    return static_cast<const mw::ui::RectTransform&>(object.transform()).anchoredPosition();
}

TEST_F(AdvertSequenceTest, WithoutTheOfferTheNextButtonClosesItsGap) {
    mw::AdService::SetFill(mw::AdFill::Off);
    StartQuietMatch();
    WaitForAdverts();
    ShowResult(1, 0);
    ASSERT_FALSE(DoubleOffered());
    EXPECT_EQ(At(Result().nextButton->gameObject()), At(*Result().Get2XButton));
}

TEST_F(AdvertSequenceTest, WithTheOfferTheNextButtonStaysBelowIt) {
    StartQuietMatch();
    WaitForAdverts();
    ShowResult(1, 0);
    ASSERT_TRUE(DoubleOffered());
    // Here y grows downwards, so a larger value is further down; the button must sit more than 100
    // units below the offer.
    EXPECT_GT(At(Result().nextButton->gameObject()).y, At(*Result().Get2XButton).y + 100.0f);
}

// Escape closes a finished advert, never one still counting down.
TEST_F(AdvertSequenceTest, EscapeClosesAnAdvertOnlyWhenItsCloseControlWould) {
    Manager().gameObject().AddComponent<BackKey>();
    // One step follows the key going down and another its release, so each call is a full press
    // and the second escape is not taken for the first still held.
    auto escape = [this] {
        driver.KeyDown(mw::Key::Escape);
        driver.Step();
        driver.KeyUp(mw::Key::Escape);
        driver.Step();
    };
    StartQuietMatch();
    WaitForAdverts();
    ShowResult(2, 1);
    TapDouble();
    ASSERT_TRUE(mw::AdService::IsShowingAdvert());
    escape();
    EXPECT_TRUE(mw::AdService::IsShowingAdvert()) << "the countdown is not skipped";
    EXPECT_FALSE(Result().haveWatchedRewarded);
    driver.RunFor(mw::AdService::kRewardedCountdownSeconds + 0.2);
    ASSERT_TRUE(Result().haveWatchedRewarded);
    escape();
    driver.Step(2);
    EXPECT_FALSE(mw::AdService::IsShowingAdvert());
    EXPECT_EQ(hubOpened, 0) << "only the advert closed";
}

}  // namespace
}  // namespace matchtest
