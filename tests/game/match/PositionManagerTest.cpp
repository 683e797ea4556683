/*
 * Runs a match and checks its clock, chances, score, feed lines and sounds, partly by stepping
 * frames and partly by calling the chance code directly. Random choices are made predictable by
 * seeding, reading the draw, and seeding again with the same value just before the call under
 * test. The fixture answers skill scenes from sceneResults and lists the opened ones in
 * scenesOpened, so loops refill the first and clear the second for each case. Tests that need an
 * undisturbed clock call MakeChancesImpossible before StartMatch.
 */
#include "MatchFixture.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace matchtest;

namespace {

class PositionManagerTest : public MatchFixture {};

TEST_F(PositionManagerTest, ResetStartsFromKickOff) {
    away.firstColorType = ColorsEnum::Red;  // clash: the opponent's events take its second colour
    StartMatch();
    EXPECT_EQ(match.minute, 0);
    EXPECT_EQ(match.team1AtckPower, 40.75f);
    EXPECT_EQ(Chances().Color1(), home.teamColor);
    EXPECT_EQ(Chances().Color2(), away.secondColor);
    EXPECT_EQ(Screen().score->text(), "0 - 0");
    EXPECT_EQ(FeedTexts(), std::vector<std::string>{"Kick-off"});
    EXPECT_EQ(Manager().gameState, GameStates::MatchMenu);
    EXPECT_EQ(stopped, std::vector<int>{MatchSound::Menu});
    EXPECT_EQ(played, std::vector<int>{MatchSound::Fan});
}

TEST_F(PositionManagerTest, ChanceCheckComparesTheDrawWithThePower) {
    StartMatch();
    // Read the draw a seed gives, then put the power just at it (no chance) and just above.
    for (uint64_t seed : {1u, 7u, 99u}) {
        // For a draw of 12, power 12 must give no chance and power 12.5 must give one: the
        // comparison is strict, so equality counts as a failed check.
        mw::Random::InitState(seed);
        const int a = mw::Random::Range(0, PositionManager::kCheckRange);
        for (int who : {0, 1}) {
            for (float offset : {0.0f, 0.5f}) {
                // Puts the match values back before each case, since the previous one overwrote
                // power and increase. The base increase is read after this call for the same
                // reason.
                match.AssignValues(career);
                float& power = who == 1 ? match.team2AtckPower : match.team1AtckPower;
                float& increase = who == 1 ? match.team2Increase : match.team1Increase;
                const float base = who == 1 ? match.team2BaseIncrease : match.team1BaseIncrease;
                power = static_cast<float>(a) + offset;
                // A failed check doubles the increase, 5 to 10, while a won one puts it back to
                // the base. The two results checked below come from this starting value.
                increase = 5.0f;
                // An earlier won check leaves the wait flag set, so it is cleared here; otherwise
                // a failed check would look like a chance.
                Chances().ChangeInWaitTime(false);
                // The read above used up the draw. Seeding again makes GiveChance draw the same
                // number, provided it is the first draw it makes.
                mw::Random::InitState(seed);
                Chances().GiveChance(who);
                const bool chance = offset > 0.0f;
                EXPECT_EQ(Chances().InWaitTime(), chance) << "seed " << seed << " who " << who;
                EXPECT_EQ(increase, chance ? base : 10.0f);
                if (who == 0 && chance) {
                    EXPECT_EQ(power, match.baseTeam1);  // a won check restores the power at once
                }
                if (who == 1 && chance) {
                    EXPECT_EQ(power, static_cast<float>(a) + offset);  // restored only later
                }
            }
        }
    }
}

TEST_F(PositionManagerTest, MatchWithoutChancesHasFortyFiveAndFortyFourChecks) {
    MakeChancesImpossible();
    StartMatch();
    const float base1 = match.team1BaseIncrease;
    const float base2 = match.team2BaseIncrease;
    // A negative increase stays negative however often it is doubled, so failed checks cannot turn
    // it into a growing one.
    ASSERT_LT(base1, 0.0f);
    ASSERT_LT(base2, 0.0f);

    std::vector<int> minutes;
    ASSERT_TRUE(RunUntil([&] {
        // The stop condition also does the recording: a minute is added when it differs from the
        // last one noted. A skipped or repeated minute would therefore shift the entries compared
        // below.
        if (minutes.empty() || minutes.back() != match.minute) minutes.push_back(match.minute);
        return match.endOfMatch;
    }));
    // Every failed check doubles that side's increase: 45 opponent and 44 career-team checks.
    EXPECT_EQ(match.team2Increase, std::ldexp(base2, 45));
    // Doubling a float changes only its exponent, so 44 doublings equal a scaling by 2 to the 44th
    // exactly and no tolerance is needed. The 45 and 44 checks add up to the 89 of the counter.
    EXPECT_EQ(match.team1Increase, std::ldexp(base1, 44));
    EXPECT_EQ(Chances().PosibilityCounter(), 89);
    // Each minute was shown in turn, then 90.
    ASSERT_EQ(minutes.size(), 91u);
    // Entry i must hold minute i, 0 to 89; with the final 90 that makes the 91 entries asserted
    // above.
    for (int i = 0; i <= 89; ++i) EXPECT_EQ(minutes[static_cast<size_t>(i)], i);
    EXPECT_EQ(minutes.back(), 90);
    EXPECT_EQ(Manager().gameState, GameStates::MainMenu);
    EXPECT_EQ(FeedTexts(), (std::vector<std::string>{"Kick-off", "Full time"}));
    EXPECT_EQ(Screen().minuteText->text(), "90");
    EXPECT_FALSE(Screen().tactisPanel->activeSelf());
    EXPECT_TRUE(Screen().nextButtonPanel->activeSelf());
    EXPECT_EQ(played, (std::vector<int>{MatchSound::Fan, MatchSound::Menu, MatchSound::Referee}));
    EXPECT_EQ(stopped, (std::vector<int>{MatchSound::Menu, MatchSound::Fan}));
    EXPECT_TRUE(scenesOpened.empty());

    // The clock stays stopped afterwards.
    driver.Step(200);
    EXPECT_EQ(match.minute, 90);
    EXPECT_EQ(Chances().PosibilityCounter(), 89);
}

TEST_F(PositionManagerTest, ClockTicksOnceEvery022Seconds) {
    MakeChancesImpossible();
    StartMatch();
    // The clock already runs on the match scene's first frame (its start comes before its
    // first update), so that frame counts towards the first minute. 0.22 s of frames is not
    // above a minute; the minute comes with the frame after. The sum is kept in single
    // precision: 11 frames of 0.02 s are not above 0.22 there, so a minute takes 12 frames.
    int frames = 1;
    while (match.minute == 0) {
        driver.Step();
        ++frames;
    }
    // Repeats the clock's sum in the same single precision, so rounding falls the same way. A
    // double here could cross the limit on another frame.
    float sum = 0.0f;
    int expected = 0;
    while (!(sum > PositionManager::kSecondsPerMinute)) {
        sum += static_cast<float>(kFrame);
        ++expected;
    }
    EXPECT_EQ(frames, expected);
    // Counting starts at 0 this time, because no frame of minute 1 has been counted yet. Twelve
    // frames make 0.24 s, so carrying the spare 0.02 s over would end this minute in fewer than
    // 12.
    frames = 0;
    while (match.minute == 1) {
        driver.Step();
        ++frames;
    }
    EXPECT_EQ(frames, expected);  // the excess is dropped, each minute takes as long
}

TEST_F(PositionManagerTest, ChanceAtMinute88IsPlayedOutBeforeTheEnd) {
    MakeChancesImpossible();
    StartMatch();
    // Stops one minute early so that the new power is in place before the check at 88 reads it.
    ASSERT_TRUE(RunUntil([&] { return match.minute == 87; }));
    match.team1AtckPower = 5000.0f;  // the career team's check at 88 cannot fail
    match.team1Increase = 0.0f;
    sceneResults = {1, 1};  // build-up succeeds, then the finish scores

    ASSERT_TRUE(RunUntil([&] { return match.minute == 88; }));
    EXPECT_TRUE(Chances().InWaitTime());
    // Two openings mean the build-up succeeded and led on to the finish; a failed build-up would
    // stop at one.
    ASSERT_TRUE(RunUntil([&] { return scenesOpened.size() == 2; }));
    EXPECT_EQ(match.minute, 88);  // the clock stands still during the chance
    ASSERT_TRUE(RunUntil([&] { return match.endOfMatch; }));
    EXPECT_EQ(match.team1Score, 1);
    EXPECT_EQ(match.minute, 90);
    EXPECT_EQ(Chances().PosibilityCounter(), 89);  // the opponent's last check at 89 still came
    EXPECT_TRUE(scenesOpened[0] == 3 || scenesOpened[0] == 4);
    EXPECT_TRUE(scenesOpened[1] == 5 || scenesOpened[1] == 6 || scenesOpened[1] == 7 || scenesOpened[1] == 9);
    // Both stages count as successes, so one goal adds 2 here but only 1 to the score.
    EXPECT_EQ(Chances().SuccededPos(), 2);
    EXPECT_EQ(Screen().score->text(), "1 - 0");
    const std::vector<std::string> feed = FeedTexts();
    ASSERT_GE(feed.size(), 4u);
    EXPECT_EQ(feed.back(), "Full time");
}

TEST_F(PositionManagerTest, FirstStageOutcomes) {
    struct Case {
        int result;
        bool secondStage;
    };
    // Only result 1 leads to a second scene; 0 and 2 both end the chance as a failure.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        SCOPED_TRACE(c.result);
        StartMatch();
        scenesOpened.clear();
        // The second result, 0, is used only if the first is 1. That makes FailedPos 1 in all
        // three cases: the finish fails in the first, the build-up in the others.
        sceneResults = {c.result, 0};
        Chances().GivePosition();
        const std::string opening = FeedTexts().back();
        EXPECT_TRUE(opening == "pool 1" || opening == "pool 2") << opening;
        // The boost button is locked from the start of a chance until the wait ends, not just
        // while a scene is on.
        EXPECT_FALSE(Boost().boostButton->interactable());
        ASSERT_TRUE(RunUntil([&] { return !Chances().InWaitTime(); }));
        EXPECT_EQ(scenesOpened.size(), c.secondStage ? 2u : 1u);
        EXPECT_EQ(Chances().SuccededPos(), c.secondStage ? 1 : 0);
        EXPECT_EQ(Chances().FailedPos(), 1);
        EXPECT_EQ(match.team1Score, 0);
        EXPECT_EQ(match.positionState, 0);
        EXPECT_TRUE(Boost().boostButton->interactable());
        EXPECT_EQ(Manager().gameState, GameStates::MatchMenu);
        EXPECT_TRUE(Screen().MatchMenuUi->activeSelf());
    }
}

TEST_F(PositionManagerTest, PanelHiddenWhileASkillScenePlays) {
    StartMatch();
    sceneResults = {0};
    Chances().GivePosition();
    ASSERT_TRUE(RunUntil([&] { return Manager().gameState == GameStates::Playing; }));
    EXPECT_FALSE(Screen().MatchMenuUi->activeSelf());
    const int minute = match.minute;
    ASSERT_TRUE(RunUntil([&] { return Manager().gameState == GameStates::MatchMenu; }));
    EXPECT_TRUE(Screen().MatchMenuUi->activeSelf());
    EXPECT_EQ(match.minute, minute);
    // A result of 0 ends the chance after its first scene, so the last feed line belongs to
    // scenesOpened[0].
    EXPECT_EQ(FeedTexts().back(), "outcome of scene " + std::to_string(scenesOpened[0]));
}

TEST_F(PositionManagerTest, SceneOpeningIsChosenByTheDraw) {
    StartMatch();
    // 6 draws in 11 open the pass scene, 5 the dribbling scene; the feed line follows the scene.
    int pass = 0, dribble = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        mw::Random::InitState(seed);
        const int r = mw::Random::Range(0, 11);
        // GivePosition must meet the same draw as r. Values 5 to 10 are the six that pick the pass
        // scene, 0 to 4 the five that pick dribbling.
        mw::Random::InitState(seed);
        scenesOpened.clear();
        sceneResults = {0};
        Chances().GivePosition();
        EXPECT_EQ(FeedTexts().back(), r > 4 ? "pool 1" : "pool 2");
        // The chance has to finish before the next seed is set, or its later draws and scenes
        // would mix with those of the next round.
        ASSERT_TRUE(RunUntil([&] { return !Chances().InWaitTime(); }));
        ASSERT_EQ(scenesOpened.size(), 1u);
        EXPECT_EQ(scenesOpened[0], r > 4 ? 4 : 3);
        (r > 4 ? pass : dribble)++;
    }
    // Guards the loop itself: without both kinds among the 40 seeds, one branch of the
    // expectations would go untested.
    EXPECT_GT(pass, 0);
    EXPECT_GT(dribble, 0);
}

TEST_F(PositionManagerTest, FinishingSceneIsChosenByTheDraw) {
    // 0 shoot, 1 overhead, 2 header, 3 and 4 volley.
    const int sceneOf[5] = {5, 6, 7, 9, 9};
    StartMatch();
    bool seen[5] = {};
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        mw::Random::InitState(seed);
        const int r = mw::Random::Range(0, 5);
        seen[r] = true;
        scenesOpened.clear();
        sceneResults = {0};
        Chances().ChangeInWaitTime(true);  // as after a build-up scene
        // Seeded as the last step before GetSceneResult, so its choice of finishing scene uses the
        // draw r.
        mw::Random::InitState(seed);
        // Success in state 0 moves the chance to state 1 and opens a finish instead of scoring.
        // The state must be 0 again at the end, as the next round starts from it.
        Chances().GetSceneResult(1);
        EXPECT_EQ(match.positionState, 1);
        EXPECT_TRUE(Chances().InWaitTime());
        ASSERT_TRUE(RunUntil([&] { return !Chances().InWaitTime(); }));
        ASSERT_EQ(scenesOpened.size(), 1u);
        EXPECT_EQ(scenesOpened[0], sceneOf[r]);
        EXPECT_EQ(match.positionState, 0);
    }
    for (bool s : seen) EXPECT_TRUE(s);
}

TEST_F(PositionManagerTest, OpponentChanceSettlesAfterItsWaits) {
    struct Case {
        float team2Pos;
        bool goal;
    };
    // The goal check compares team2Pos times a factor with a draw from 0 to 99. With the factor
    // 0.15, 1000 gives 150 and beats every draw, while -5 gives -0.75 and beats none, so no seed
    // is needed.
    for (const Case c : {Case{1000.0f, true}, Case{-5.0f, false}}) {
        SCOPED_TRACE(c.goal);
        StartMatch();
        played.clear();
        match.team2Pos = c.team2Pos;
        match.team2AtckPower = 5000.0f;
        match.team2Increase = 40.0f;
        Chances().GiveChance(1);
        EXPECT_TRUE(Chances().InWaitTime());
        EXPECT_EQ(match.team2Increase, match.team2BaseIncrease);  // reset at once
        EXPECT_EQ(match.team2AtckPower, 5000.0f);                  // restored only later
        EXPECT_EQ(FeedTexts().back(), "pool 0");
        EXPECT_FALSE(Boost().boostButton->interactable());

        // Brackets the first wait: nothing is settled at 1.1 s, and by 1.3 s the power is restored
        // and the goal or miss is booked.
        driver.RunFor(1.1);
        EXPECT_EQ(match.team2AtckPower, 5000.0f);
        driver.RunFor(0.2);
        EXPECT_EQ(match.team2AtckPower, match.baseTeam2);
        EXPECT_EQ(match.team2Score, c.goal ? 1 : 0);
        EXPECT_EQ(FeedTexts().back(), c.goal ? "pool 7" : "pool 10");
        // The opponent's events stand in its colour with its crest.
        const EventControl& row = *Screen().eventManager->events[static_cast<size_t>(FeedTexts().size() - 1)];
        EXPECT_EQ(row.image->color().r, away.teamColor.r);
        EXPECT_EQ(row.image->color().b, away.teamColor.b);
        ASSERT_NE(row.logo, nullptr);
        EXPECT_NE(row.logo->sprite(), nullptr);
        EXPECT_EQ(played, std::vector<int>{c.goal ? MatchSound::Cheer : MatchSound::Missed});
        EXPECT_EQ(Screen().score->text(), c.goal ? "0 - 1" : "0 - 0");
        // Settling the result does not end the chance. A further wait holds the clock and the
        // boost button, and is over by 2.5 s in all.
        EXPECT_TRUE(Chances().InWaitTime());
        driver.RunFor(1.2);
        EXPECT_FALSE(Chances().InWaitTime());
        EXPECT_TRUE(Boost().boostButton->interactable());
    }
}

TEST(OpponentGoalFactorTest, FirstRowThatApplies) {
    struct Case {
        int succeded, failed, score1, score2;
        float factor;
        int percent;  // chance of a goal with team2Pos 17.2
    };
    // In these rows, fewer than three chances give 0.15 whatever the score, and three or more
    // without a failure give 0.25. With a failure among them the score decides: level 1.4, one
    // ahead 2.0, two or more ahead 3.0, one behind 1.6.
    const Case cases[] = {
        {0, 0, 0, 0, 0.15f, 3},   {2, 0, 5, 0, 0.15f, 3},  {1, 1, 0, 3, 0.15f, 3},
        {3, 0, 0, 0, 0.25f, 5},   {4, 0, 0, 4, 0.25f, 5},  {3, 0, 3, 0, 0.25f, 5},
        {2, 1, 1, 1, 1.4f, 25},   {2, 1, 2, 1, 2.0f, 35},  {2, 1, 3, 1, 3.0f, 52},
        {1, 5, 4, 0, 3.0f, 52},   {2, 1, 0, 1, 1.6f, 28},  {0, 3, 0, 0, 1.4f, 25},
    };
    for (const Case& c : cases) {
        const float factor = PositionManager::OpponentGoalFactor(c.succeded, c.failed, c.score1, c.score2);
        EXPECT_EQ(factor, c.factor) << c.succeded << "/" << c.failed << " " << c.score1 << "-" << c.score2;
        // A goal when p > g for g drawn from 0..99: ceil(p) draws of 100.
        EXPECT_EQ(static_cast<int>(std::ceil(17.2f * factor)), c.percent);
    }
}

}  // namespace

namespace {

TEST_F(PositionManagerTest, TheMatchStandsStillWhileTheWindowIsAwayAndGoesOnWhereItWas) {
    MakeChancesImpossible();
    StartMatch();
    ASSERT_TRUE(RunUntil([&] { return match.minute >= 3; }));
    driver.Step(3);  // part way into the next minute
    driver.SetFocus(false);
    const int minute = match.minute;
    const std::string shown = Screen().minuteText->text();
    driver.RunFor(10.0);  // the whole match, had it run on
    EXPECT_EQ(match.minute, minute);
    EXPECT_EQ(Screen().minuteText->text(), shown);
    EXPECT_TRUE(mw::Audio::paused());

    driver.SetFocus(true);
    EXPECT_FALSE(mw::Audio::paused());
    // The minute that was under way ends sooner than a whole one would.
    const int frames = static_cast<int>(PositionManager::kSecondsPerMinute / kFrame);
    // Three of about 12 frames had passed, so about 9 remain. The limit of at most 11 frames is
    // shorter than a whole minute, so a clock that started the minute again would fail here.
    ASSERT_TRUE(RunUntil([&] { return match.minute > minute; }, frames));
    EXPECT_EQ(match.minute, minute + 1);
}

TEST_F(PositionManagerTest, AChanceUnderWayWaitsWhileTheWindowIsAway) {
    StartMatch();
    ASSERT_TRUE(RunUntil([&] { return Chances().InWaitTime(); }));
    const size_t opened = scenesOpened.size();
    const int minute = match.minute;
    driver.SetFocus(false);
    // Longer than an opponent's chance takes from start to end, so a wait that ran on without
    // focus would be over by now.
    driver.RunFor(5.0);
    EXPECT_TRUE(Chances().InWaitTime());
    EXPECT_EQ(scenesOpened.size(), opened);
    EXPECT_EQ(match.minute, minute);
    driver.SetFocus(true);
    EXPECT_TRUE(RunUntil([&] { return !Chances().InWaitTime(); }, 500));
}

}  // namespace
