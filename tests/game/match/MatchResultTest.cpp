// The result view: result, prize, fan revenue and total, the doubled revenue after a watched
// rewarded advert, the pulsing offer, and texts that fit in every language.
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/core/LanguageContent.h"
#include "game/data/ContentStore.h"
#include "game/match/MatchResultFixture.h"

namespace matchtest {
namespace {

using MatchResultTest = MatchResultFixture;

// Each case starts a new match, so nothing carries over from the case before. The revenue is the
// prize for the career team's result plus a hundredth of its total power, in millions: a win with
// 225 gives 2.5 + 2.25 = 4.75, and a defeat with the same lines still earns the fans' 2.25.
TEST_F(MatchResultTest, RevenueOfEachResultWithTheFansShareRoundedToCents) {
    struct Case {
        int team1Score, team2Score;
        int totalPower;  // the career team's three lines
        MatchResult team1Result, team2Result;
        std::string word, prize, fans, total;
        float revenue;
    };
    const std::vector<Case> cases = {
        // The worked example: a win with lines 75 + 72 + 78.
        {2, 1, 225, MatchResult::win, MatchResult::lose, "Victory", "2.5M $", "2.25M $", "= 4.75M $", 4.75f},
        {1, 1, 225, MatchResult::draw, MatchResult::draw, "Draw", "1.25M $", "2.25M $", "= 3.5M $", 3.5f},
        {0, 3, 225, MatchResult::lose, MatchResult::win, "Defeat", "0M $", "2.25M $", "= 2.25M $", 2.25f},
        // 170 × 0.01 in single precision is 1.6999999; the fans' share is rounded to 1.7.
        {3, 0, 170, MatchResult::win, MatchResult::lose, "Victory", "2.5M $", "1.7M $", "= 4.2M $", 4.2f},
        {0, 0, 183, MatchResult::draw, MatchResult::draw, "Draw", "1.25M $", "1.83M $", "= 3.08M $", 3.08f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.team1Score) + "-" + std::to_string(c.team2Score) + " power " +
                     std::to_string(c.totalPower));
        StartQuietMatch();
        // Set between the start and the result: the texts below are read straight after
        // ShowResult, with no frame run in between, so a later change would come too late.
        match.team1TotalPower = c.totalPower;
        ShowResult(c.team1Score, c.team2Score);
        MatchResultController& r = Result();
        EXPECT_EQ(match.team1Result, c.team1Result);
        EXPECT_EQ(match.team2Result, c.team2Result);
        EXPECT_EQ(TextOf(r.matchRevenuesText), "Match Revenue");
        EXPECT_EQ(TextOf(r.resultText), c.word);
        EXPECT_EQ(TextOf(r.fanText), "Fans");
        EXPECT_EQ(TextOf(r.resultRevenueText), c.prize);
        EXPECT_EQ(TextOf(r.fanRevenueText), c.fans);
        EXPECT_EQ(TextOf(r.totalRevenueText), c.total);
        // An exact comparison, without a tolerance: the stored revenue has to be the same float as
        // the two-decimal literal, so rounding only the shown text would not be enough.
        EXPECT_EQ(match.matchRevune, c.revenue);
        // The expected icon is picked by the case's result, not by the one the match recorded, so
        // a wrong result cannot choose its own matching icon.
        const mw::Texture* icon = (c.team1Result == MatchResult::win    ? r.winSprite
                                  : c.team1Result == MatchResult::draw ? r.drawSprite
                                                                       : r.loseSprite).get();
        const mw::Color colour = c.team1Result == MatchResult::win    ? r.winColor
                                 : c.team1Result == MatchResult::draw ? r.drawColor
                                                                      : r.loseColor;
        // Without this check an unset sprite would compare equal to an image that shows nothing,
        // and the test would pass.
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(r.resultIconImage->sprite().get(), icon);
        EXPECT_EQ(r.resultText->color(), colour);
        EXPECT_EQ(TextOf(r.scoreText), std::to_string(c.team1Score) + " - " + std::to_string(c.team2Score));
    }
}

// The reward doubles both parts and the sum: 2.5 + 2.25 = 4.75 becomes 5 + 4.5 = 9.5. The match
// record has to follow the texts, and no later step may double it again.
TEST_F(MatchResultTest, WatchedRewardedAdvertDoublesTheRevenueOnce) {
    StartQuietMatch();
    WaitForAdverts();
    ShowResult(2, 1);
    // The amounts below rest on the fixture's own power of 225, so a change there stops the test
    // here and not at a puzzling sum.
    ASSERT_EQ(match.team1TotalPower, 225);
    ASSERT_TRUE(DoubleOffered());

    TapDouble();
    EXPECT_EQ(Clicks(), 2) << "the match screen's next button, then the offer";
    ASSERT_TRUE(mw::AdService::IsShowingAdvert());
    // Stops half a second before the countdown ends, the last stretch in which the old total must
    // still stand.
    driver.RunFor(mw::AdService::kRewardedCountdownSeconds - 0.5);
    EXPECT_FALSE(Result().haveWatchedRewarded) << "no reward during the countdown";
    EXPECT_EQ(TextOf(Result().totalRevenueText), "= 4.75M $");

    // Half a second of the countdown is left, so this runs 0.2 s past its end.
    driver.RunFor(0.7);
    MatchResultController& r = Result();
    EXPECT_TRUE(r.haveWatchedRewarded);
    EXPECT_EQ(TextOf(r.resultRevenueText), "5M $");
    EXPECT_EQ(TextOf(r.fanRevenueText), "4.5M $");
    EXPECT_EQ(TextOf(r.totalRevenueText), "= 9.5M $");
    EXPECT_EQ(match.matchRevune, 9.5f);
    EXPECT_FALSE(DoubleOffered()) << "the reward leads nowhere a second time";

    // The reward was paid when the countdown ended, while the card was still open. Closing the
    // card must not pay it again, which would show 19M.
    ASSERT_TRUE(TapCardClose());
    driver.Step(10);
    EXPECT_EQ(TextOf(r.totalRevenueText), "= 9.5M $");
    EXPECT_EQ(match.matchRevune, 9.5f);
}

// Calls the reward directly, without playing an advert. With a power of 183 the fans' 1.83 becomes
// 3.66, and the total 2.5 + 1.83 = 4.33 becomes 8.66, compared exactly as a float.
TEST_F(MatchResultTest, DoubledRevenueIsRoundedToCents) {
    StartQuietMatch();
    match.team1TotalPower = 183;
    WaitForAdverts();
    ShowResult(1, 0);
    Result().GiveReward();
    EXPECT_EQ(TextOf(Result().fanRevenueText), "3.66M $");
    EXPECT_EQ(TextOf(Result().totalRevenueText), "= 8.66M $");
    EXPECT_EQ(match.matchRevune, 8.66f);
}

// Needs no scene, since Money is called on the class itself. Trailing zeros are dropped, so 2.5 is
// shown as 2.5M and zero as 0M, without decimals.
TEST(MatchResultMoney, AmountsAreShownToTheCentWithoutTheFloatsNoise) {
    const std::pair<float, const char*> cases[] = {
        {2.1400003f, "2.14M $"}, {2.5f, "2.5M $"},    {4.75f, "4.75M $"},
        {0.1f + 0.2f, "0.3M $"}, {2.5f + 1.83f, "4.33M $"}, {0.0f, "0M $"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(MatchResultController::Money(amount), text);
}

TEST_F(MatchResultTest, DoubleRevenueButtonSwellsAndShrinksForAHundredAndFiftySeconds) {
    StartQuietMatch();
    WaitForAdverts();
    ShowResult(1, 0);
    mw::GameObject& button = *Result().Get2XButton;
    // Reads the scale anew at each call, so the same name gives the value at each point in time.
    auto scale = [&] { return button.transform().localScale().x; };
    EXPECT_NEAR(scale(), 1.0f, 0.01f);
    driver.RunFor(1.0);
    EXPECT_NEAR(scale(), 1.1f, 0.01f);
    EXPECT_NEAR(button.transform().localScale().y, 1.1f, 0.01f);
    driver.RunFor(1.0);
    EXPECT_NEAR(scale(), 1.0f, 0.01f);
    // Brings the running time to 148 s, two seconds before the last pass ends; the next three
    // seconds go past 150.
    driver.RunFor(146.0);
    EXPECT_TRUE(mw::Tween::IsTweening(button));
    driver.RunFor(3.0);
    EXPECT_FALSE(mw::Tween::IsTweening(button)) << "150 passes of one second";
    EXPECT_NEAR(scale(), 1.0f, 0.01f) << "an even number of passes ends where it began";
}

// Every text of the view fits its box at 540 × 1170 in each of the seven languages.
TEST_F(MatchResultTest, EveryTextFitsInEveryLanguage) {
    std::string error;
    // Replaces the fixture's languages with the shipped ones, because only the real words can show
    // whether a box is too small.
    ASSERT_TRUE(LoadLanguages(DefaultContentDir() + "/languages.json", languages, error)) << error;
    // Long names, with letters outside plain ASCII, put the font and the boxes to the test
    // together.
    home.teamName = "Yeşilırmak Belediyespor";
    away.teamName = "Operário de Pedra Branca";
    for (int l = 0; l < kLanguageCount; ++l) {
        SCOPED_TRACE(languages.languages[static_cast<size_t>(l)].languageName);
        // Switched before the match starts, so that the whole match and its result run in this
        // language.
        Manager().ChanceLanguage(static_cast<LanguagesEnum>(l));
        StartQuietMatch();
        // A power of 283 gives 2.5 + 2.83 = 5.33, and the reward makes it 10.66: two digits before
        // the point and two after. The score of 12 - 10 is wide on both sides too.
        match.team1TotalPower = 283;
        WaitForAdverts();
        ShowResult(12, 10);
        Result().GiveReward();  // the widest amounts
        driver.Step();
        int texts = 0;
        for (mw::ui::Text* t : Screen().matchResultMenu->GetComponentsInChildren<mw::ui::Text>()) {
            // An empty text would fit any box, so it ends the test, while texts that do not fit
            // are all reported.
            ASSERT_FALSE(t->text().empty()) << t->gameObject().name() << " is empty";
            EXPECT_TRUE(t->layout().fits) << t->gameObject().name() << ": " << t->text();
            ++texts;
        }
        // Keeps the loop from passing on a view in which few texts or none were found.
        EXPECT_GE(texts, 10);
    }
}

}  // namespace
}  // namespace matchtest
