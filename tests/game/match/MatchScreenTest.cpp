/*
 * Plays the match scene through the shared fixture and checks what the player sees and can press:
 * the boost button, the event feed, the power bar, both teams' headings and the way to the result
 * view. The tests set up teams, match data and chances first, then call StartMatch, because the
 * scene takes them up as it starts. After that they call the screen, the chance manager or the
 * boost button and let time pass through the driver. A chance of the career team opens a skill
 * scene, whose outcome is scripted in sceneResults, and ends when the wait time is over. The last
 * tests cover how long the two services live and what happens without teams or skill scenes.
 */
#include "MatchFixture.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/match/TeamLogoAndNameController.h"

using namespace matchtest;

namespace {

class MatchScreenTest : public MatchFixture {};

std::string Caption(BoostScript& boost) { return boost.boostText->text(); }

// Uses up the three boosts one by one. Each press must lower the caption at once, start a chance
// and lock the button until that chance is over; after the third the button stays locked for good.
TEST_F(MatchScreenTest, BoostFlowDownToNoBoost) {
    MakeChancesImpossible();  // only the boosts bring chances
    StartMatch();
    ASSERT_EQ(match.GetNumberOfBoost(), 3);
    EXPECT_EQ(Caption(Boost()), "Boost (3X)");
    driver.Step(30);

    const char* captions[] = {"Boost (2X)", "Boost (1X)", "No Boost"};
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(Boost().boostButton->interactable());
        ASSERT_TRUE(WaitUntilPressable(*Boost().boostButton));
        // Marker values that a float holds exactly, so the checks after the press can tell whether
        // anything touched them.
        match.team1AtckPower = 12.5f;
        match.team1Increase = 3.0f;
        // Cleared so that the first sound found below is the one from this press.
        played.clear();
        // Filled again for each press, since each boost chance opens one skill scene.
        sceneResults = {0};
        const size_t opened = scenesOpened.size();
        TapOn(*Boost().boostButton);
        EXPECT_EQ(Caption(Boost()), captions[press]);
        EXPECT_EQ(played.front(), MatchSound::Click);
        EXPECT_TRUE(Chances().InWaitTime());
        EXPECT_FALSE(Boost().boostButton->interactable());
        // A boost chance comes without a check: the running power and its growth stay.
        EXPECT_EQ(match.team1AtckPower, 12.5f);
        EXPECT_EQ(match.team1Increase, 3.0f);
        // The chance writes its opening line into the feed at once. It is drawn from two messages,
        // so either one is right.
        const std::string opening = FeedTexts().back();
        EXPECT_TRUE(opening == "pool 1" || opening == "pool 2") << opening;
        // The bar swings to the career team.
        driver.RunFor(0.4);
        EXPECT_EQ(Screen().prioritySlider->value(), Screen().prioritySlider->maxValue());

        // A press while the chance runs does nothing.
        TapOn(*Boost().boostButton);
        EXPECT_EQ(Caption(Boost()), captions[press]);

        ASSERT_TRUE(RunUntil([&] { return !Chances().InWaitTime(); }));
        EXPECT_EQ(scenesOpened.size(), opened + 1);
        // The end of a chance gives the button back only while boosts are left: after the first
        // and second press, but not after the third.
        EXPECT_EQ(Boost().boostButton->interactable(), press < 2);
    }
    EXPECT_FALSE(Boost().HasBoost());
    EXPECT_EQ(Boost().NumberOfBoost(), 0);
    // An opponent's chance ends by enabling the button: it stays off without boosts.
    match.team2AtckPower = 5000.0f;
    // A chance for the opponent, so the career team's boosts take no part in it.
    Chances().GiveChance(1);
    ASSERT_TRUE(RunUntil([&] { return !Chances().InWaitTime(); }));
    EXPECT_FALSE(Boost().boostButton->interactable());
    // Tapping the locked button must neither start a chance nor take the count below zero.
    TapOn(*Boost().boostButton);
    EXPECT_FALSE(Chances().InWaitTime());
    EXPECT_EQ(Caption(Boost()), "No Boost");
}

// Reaches the end of the match with all three boosts unused, so that only the final whistle can be
// what locks the button.
TEST_F(MatchScreenTest, NoBoostAfterTheFinalWhistle) {
    MakeChancesImpossible();
    StartMatch();
    ASSERT_TRUE(RunUntil([&] { return match.endOfMatch; }));
    EXPECT_FALSE(Boost().boostButton->interactable());
    // Even a direct call cannot start a chance, and ending an opponent's chance cannot
    // enable the button again.
    Boost().GetBoost();
    Boost().ActiveBoostButton();
    EXPECT_FALSE(Boost().boostButton->interactable());
    EXPECT_FALSE(Chances().InWaitTime());
    EXPECT_EQ(Boost().NumberOfBoost(), 3);
    EXPECT_EQ(Caption(Boost()), "Boost (3X)");
    // Gives a chance that starts with a delay time to show itself, and the clock time to run past
    // 90.
    driver.RunFor(5.0);
    EXPECT_TRUE(scenesOpened.empty());
    EXPECT_EQ(match.minute, 90);
    EXPECT_EQ(Screen().minuteText->text(), "90");
}

TEST_F(MatchScreenTest, NextButtonAtTheFinalWhistleOpensTheResultView) {
    MakeChancesImpossible();
    StartMatch();
    EXPECT_TRUE(Screen().tactisPanel->activeInHierarchy());
    EXPECT_FALSE(Screen().nextButtonPanel->activeInHierarchy());
    ASSERT_TRUE(RunUntil([&] { return match.endOfMatch; }));
    // One more frame after the whistle, so that the screen can bring up the panel.
    driver.Step();
    ASSERT_TRUE(Screen().nextButtonPanel->activeInHierarchy());
    // Looked up inside the panel, so the test taps what the player would find there.
    auto* next = Screen().nextButtonPanel->GetComponentInChildren<mw::ui::Button>();
    ASSERT_NE(next, nullptr);
    played.clear();
    TapOn(*next);
    EXPECT_EQ(played.front(), MatchSound::Click);
    // Each view's own active flag is read, so the match view must be switched off as well as the
    // result view switched on.
    EXPECT_FALSE(Screen().matchMenu->activeSelf());
    EXPECT_TRUE(Screen().matchResultMenu->activeSelf());
}

// No frame runs until the rows' places are checked at the end, so no chance can slip a line of its
// own into the feed.
TEST_F(MatchScreenTest, FeedFillsItsRowsThenScrolls) {
    StartMatch();
    EventManager& feed = *Screen().eventManager;
    const size_t rows = feed.events.size();
    ASSERT_GE(rows, 3u);
    // The kick-off row has no crest: its crest is hidden and the message centred on the row.
    EventControl& kickOff = *feed.events[0];
    EXPECT_FALSE(kickOff.showsCrest());
    ASSERT_NE(kickOff.logoBackImage, nullptr);
    EXPECT_FALSE(kickOff.logoBackImage->gameObject().activeInHierarchy());
    EXPECT_EQ(kickOff.text->alignment(), mw::TextAlign::Center);
    // The blank rows show nothing.
    for (size_t i = 1; i < rows; ++i) EXPECT_FALSE(feed.events[i]->image->enabled());

    // A copy of what the feed should hold. It grows with each event until the rows are full, then
    // loses its first entry for each one added.
    std::vector<std::string> shown = {"Kick-off"};
    for (size_t i = 1; i < rows; ++i) {
        const std::string message = "event " + std::to_string(i);
        Screen().CreateEvent(message, home.teamColor, false, &home.logo);
        shown.push_back(message);
        EXPECT_EQ(FeedTexts(), shown);
        EXPECT_EQ(feed.events.size(), rows);
    }
    EventControl& withCrest = *feed.events[1];
    ASSERT_NE(withCrest.logo, nullptr);
    EXPECT_NE(withCrest.logo->sprite(), nullptr);
    EXPECT_TRUE(withCrest.image->enabled());
    EXPECT_EQ(withCrest.image->color(), home.teamColor);

    // Full: each new event comes in at the end and the oldest row goes.
    for (int extra = 0; extra < 3; ++extra) {
        const std::string message = "late " + std::to_string(extra);
        Screen().CreateEvent(message, away.teamColor, false, &away.logo);
        shown.erase(shown.begin());
        shown.push_back(message);
        EXPECT_EQ(FeedTexts(), shown);
        EXPECT_EQ(feed.events.size(), rows);
        EXPECT_EQ(feed.events.back()->image->color(), away.teamColor);
    }
    // The counter goes on past the number of rows: the kick-off, rows - 1 events and 3 late ones
    // make rows + 3, so six rows would give 9.
    EXPECT_EQ(feed.Counter(), static_cast<int>(rows) + 3);

    // On screen the rows stand in order, the newest lowest.
    driver.Step();
    // Starts below zero so that a first row standing at 0 passes too.
    float lastTop = -1.0f;
    for (auto& row : feed.events) {
        const float top = static_cast<mw::ui::RectTransform&>(row->transform()).rect().y;
        EXPECT_GT(top, lastTop);
        lastTop = top;
    }
}

TEST_F(MatchScreenTest, AFullFeedScrollsByReusingItsRows) {
    MakeChancesImpossible();  // no other event comes in meanwhile
    StartMatch();
    EventManager& feed = *Screen().eventManager;
    const size_t rows = feed.events.size();
    // The rows' addresses in their first order, which later show that rows are moved and not made
    // anew.
    std::vector<const EventControl*> before;
    for (auto& row : feed.events) before.push_back(row.get());
    const size_t children = feed.transform().childCount();
    // Taken from a row still blank, as the kick-off's row has its message centred and would give
    // the wrong margin.
    const float besideCrest =
        static_cast<mw::ui::RectTransform&>(feed.events[1]->text->transform()).offsetMin().x;
    // Fills the remaining rows, so that the first event of the loop below is the first to push one
    // out.
    for (size_t i = 1; i < rows; ++i) Screen().CreateEvent("event " + std::to_string(i), home.teamColor, false, &home.logo);
    // Two full turns, so each row comes back twice. With six rows, k = 0 and k = 6 both reuse the
    // kick-off's row and k = 7 the one after it.
    for (size_t k = 0; k < 2 * rows; ++k) {
        // Colour and crest alternate between the teams, and the event at k = 3 is a goal, so a
        // blinking row is moved along with the others.
        Screen().CreateEvent("later " + std::to_string(k), k % 2 ? home.teamColor : away.teamColor, k == 3,
                             k % 2 ? &home.logo : &away.logo);
        driver.Step();
        // The same rows, turned by one each time: the oldest comes back as the newest, the
        // kick-off's row first, with its crest shown again and its message beside it.
        const EventControl& newest = *feed.events.back();
        EXPECT_EQ(&newest, before[k % rows]);
        EXPECT_EQ(feed.transform().childCount(), children);
        EXPECT_TRUE(newest.showsCrest());
        ASSERT_NE(newest.logoBackImage, nullptr);
        EXPECT_TRUE(newest.logoBackImage->gameObject().activeInHierarchy());
        EXPECT_NE(newest.logo->sprite(), nullptr);
        EXPECT_EQ(newest.text->alignment(), mw::TextAlign::Left);
        EXPECT_EQ(static_cast<mw::ui::RectTransform&>(newest.text->transform()).offsetMin().x, besideCrest);
        EXPECT_EQ(FeedTexts().back(), "later " + std::to_string(k));
    }
    // A referee's line reuses a row too and hides its crest.
    Screen().CreateEvent("Full time", mw::Color(0.5f, 0.5f, 0.5f, 1.0f), false, nullptr);
    EXPECT_FALSE(feed.events.back()->showsCrest());
    EXPECT_FALSE(feed.events.back()->logoBackImage->gameObject().activeInHierarchy());
    EXPECT_EQ(FeedTexts().back(), "Full time");
    EXPECT_EQ(feed.events.size(), rows);
    EXPECT_EQ(feed.transform().childCount(), children);
}

TEST_F(MatchScreenTest, GoalRowBlinksTwiceAndEndsInItsColour) {
    // Another event would take the next row, and the index used for the second message below would
    // be wrong.
    MakeChancesImpossible();  // no other event comes in meanwhile
    StartMatch();
    const mw::Color colour{0.2f, 0.4f, 0.9f, 0.8f};
    Screen().CreateEvent("goal", colour, true, &home.logo);
    // The kick-off holds row 0, so the first event made here lands in row 1 and the next in row 2.
    const mw::ui::Image& back = *Screen().eventManager->events[1]->image;
    std::vector<float> alphas;
    for (int f = 0; f < 100; ++f) {  // 2 s at 50 frames a second
        driver.Step();
        alphas.push_back(back.color().a);
        // Only the alpha may change during the blink; the red part stands for the colour itself.
        EXPECT_NEAR(back.color().r, colour.r, 1e-5f);
    }
    // Two dips down to alpha - 0.35, with a recovery between them.
    int dips = 0;
    // A dip is a frame lower than the one before and not higher than the one after. A bottom that
    // lasts several frames counts once, because only its first frame is a fall.
    for (size_t i = 1; i + 1 < alphas.size(); ++i)
        if (alphas[i] < alphas[i - 1] && alphas[i] <= alphas[i + 1]) ++dips;
    EXPECT_EQ(dips, 2);
    // The lowest alpha is 0.8 - 0.35 = 0.45. The tolerance is there because the frames may fall
    // just beside the lowest point.
    EXPECT_NEAR(*std::min_element(alphas.begin(), alphas.end()), colour.a - 0.35f, 0.02f);
    EXPECT_EQ(back.color(), colour);

    // A row without the goal flag keeps its colour.
    Screen().CreateEvent("miss", colour, false, &home.logo);
    driver.Step(20);
    EXPECT_EQ(Screen().eventManager->events[2]->image->color(), colour);
}

// The bar's range is the sum of both shaken powers and its value is the career team's part. For
// 182.5 against 20 each side gains up to 36.5, so the value lies between 182.5 and 219.
TEST_F(MatchScreenTest, PowerBarShowsTheCareerTeamsShakenShare) {
    StartMatch();
    mw::ui::Slider& bar = *Screen().prioritySlider;
    const struct {
        float team1, team2;
    } cases[] = {{40.75f, 42.9f}, {182.5f, 20.0f}, {10.0f, 300.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.team1);
        // The same seed is set twice: first to draw the two numbers here, then to let UpdateSlider
        // draw the same ones. The career team's number has to be drawn first, or the two would be
        // swapped.
        mw::Random::InitState(77);
        const float m = std::max(c.team1, c.team2) * 0.2f;
        const float r1 = mw::Random::Range(0.0f, m);
        const float r2 = mw::Random::Range(0.0f, m);
        mw::Random::InitState(77);
        Screen().UpdateSlider(c.team1, c.team2);
        // Each side is summed before the two are added, because another order could round
        // differently and fail the exact comparison.
        EXPECT_EQ(bar.maxValue(), (r1 + c.team1) + (r2 + c.team2));
        EXPECT_EQ(bar.value(), r1 + c.team1);
        // Shaken by at most a fifth of the larger power on each side.
        EXPECT_GE(bar.value(), c.team1);
        EXPECT_LE(bar.value(), c.team1 + m);
    }
}

TEST_F(MatchScreenTest, ServicesSurviveSkillScenesUntilTheHubDestroysThem) {
    StartMatch();
    // A Ref turns false once its object is destroyed, so it can tell a service that survived from
    // a new one in its place.
    mw::Ref<PositionManager> chances = &Chances();
    mw::Ref<MatchMenuController> screen = &Screen();
    Screen().CreateEvent("before the chance", home.teamColor, false, &home.logo);
    sceneResults = {0};
    Chances().GivePosition();
    ASSERT_TRUE(RunUntil([&] { return Manager().gameState == GameStates::Playing; }));
    // The match scene has index 2, so at this point it has been left and the services have
    // outlived it.
    EXPECT_NE(mw::SceneManager::activeSceneIndex(), 2);
    EXPECT_TRUE(chances && screen);
    EXPECT_EQ(PositionManager::Instance(), chances.get());
    EXPECT_EQ(MatchMenuController::Instance(), screen.get());
    ASSERT_TRUE(RunUntil([&] { return !Chances().InWaitTime(); }));
    // Index 1, because the kick-off line comes first.
    EXPECT_EQ(FeedTexts()[1], "before the chance");  // the same feed, kept through the scene

    // The hub destroys both after the match; the next match scene brings fresh ones.
    mw::Destroy(chances->gameObject());
    mw::Destroy(screen->gameObject());
    // The destruction takes effect with the frame, so one has to pass before the instances are
    // read as null.
    driver.Step();
    EXPECT_EQ(PositionManager::Instance(), nullptr);
    EXPECT_EQ(MatchMenuController::Instance(), nullptr);
    StartMatch();
    ASSERT_NE(PositionManager::Instance(), nullptr);
    EXPECT_EQ(FeedTexts(), std::vector<std::string>{"Kick-off"});
    EXPECT_EQ(Caption(Boost()), "Boost (3X)");
    // The count belongs to the service, so a new match starts again from zero.
    EXPECT_EQ(Chances().FailedPos(), 0);
}

// Starts a second match without destroying the first one's services. The old ones must go and the
// new ones take over, with none of the old lines in the feed.
TEST_F(MatchScreenTest, ANewMatchSceneReplacesServicesLeftOver) {
    StartMatch();
    mw::Ref<PositionManager> oldChances = &Chances();
    mw::Ref<MatchMenuController> oldScreen = &Screen();
    Screen().CreateEvent("old match", home.teamColor, false, nullptr);
    StartMatch();
    driver.Step();
    EXPECT_FALSE(oldChances);
    EXPECT_FALSE(oldScreen);
    EXPECT_EQ(FeedTexts(), std::vector<std::string>{"Kick-off"});
}

TEST_F(MatchScreenTest, ScreenShowsBothTeams) {
    // Set before the start, because the colours are chosen while the screen is filled.
    away.firstColorType = ColorsEnum::Red;  // a clash: the opponent shows its second colour
    StartMatch();
    EXPECT_EQ(Screen().team1->teamName->text(), "Home");
    EXPECT_EQ(Screen().team2->teamName->text(), "Away");
    EXPECT_EQ(Screen().team1->teamBackImage->color(), home.teamColor);
    EXPECT_EQ(Screen().team2->teamBackImage->color(), away.secondColor);
    EXPECT_NE(Screen().team1->teamLogo->sprite(), nullptr);
    // Two different crests, so one team's crest cannot have been given to both.
    EXPECT_NE(Screen().team1->teamLogo->sprite(), Screen().team2->teamLogo->sprite());
    EXPECT_EQ(Screen().team1Image->color(), home.sliderColor);
    // In a clash the opponent's side of the bar also takes the second colour, while the career
    // team keeps its slider colour.
    EXPECT_EQ(Screen().team2Image->color(), away.secondColor);
    EXPECT_EQ(Screen().weekText->text(), "Week 5");
    EXPECT_EQ(Screen().minuteText->text(), "0");
}

TEST_F(MatchScreenTest, MatchSceneWithoutTeamsIsLoggedAndStandsStill) {
    std::vector<std::string> warnings;
    mw::Log::SetSink([&](mw::LogLevel level, std::string_view line) {
        // The line is only a view, so its text is copied into the list.
        if (level >= mw::LogLevel::Warn) warnings.emplace_back(line);
    });
    match.team1 = nullptr;
    match.team2 = nullptr;
    StartMatch();
    // Time enough for a running clock to leave minute 0.
    driver.RunFor(2.0);
    EXPECT_EQ(match.minute, 0);
    EXPECT_FALSE(warnings.empty());
    // The sink refers to the local list, so it is removed before that list goes out of scope.
    mw::Log::SetSink({});
}

class NoSkillScenesTest : public MatchFixture {
protected:
    // Set in the constructor because the test framework runs it before SetUp, so the flag is in
    // place when the fixture is prepared.
    NoSkillScenesTest() { registerSkillScenes = false; }
};

// A skill scene that cannot be opened must not hold up the match: the chance counts as failed, the
// match menu comes back and the boost button can be pressed again.
TEST_F(NoSkillScenesTest, ChanceIsLoggedAsFailedAndTheMatchGoesOn) {
    std::vector<std::string> warnings;
    mw::Log::SetSink([&](mw::LogLevel level, std::string_view line) {
        if (level >= mw::LogLevel::Warn) warnings.emplace_back(line);
    });
    StartMatch();
    Chances().GivePosition();
    // The small limit makes the test fail soon if the wait time never ends.
    ASSERT_TRUE(RunUntil([&] { return !Chances().InWaitTime(); }, 200));
    EXPECT_EQ(Chances().FailedPos(), 1);
    EXPECT_EQ(Manager().gameState, GameStates::MatchMenu);
    EXPECT_TRUE(Screen().MatchMenuUi->activeSelf());
    EXPECT_TRUE(Boost().boostButton->interactable());
    ASSERT_FALSE(warnings.empty());
    // The first warning has to be the one about the skill scene, so nothing else went wrong before
    // it.
    EXPECT_NE(warnings[0].find("skill scene"), std::string::npos) << warnings[0];

    // A whole match is played to its end, every chance of the career team failing.
    ASSERT_TRUE(RunUntil([&] { return match.endOfMatch; }, 100000));
    // The career team scores only through skill scenes, so its score stays at zero for the whole
    // match.
    EXPECT_EQ(match.team1Score, 0);
    // More than the one failure forced above, so chances also came up during normal play and
    // failed without stopping it.
    EXPECT_GT(Chances().FailedPos(), 1);
    EXPECT_EQ(Chances().SuccededPos(), 0);
    mw::Log::SetSink({});
}

}  // namespace
