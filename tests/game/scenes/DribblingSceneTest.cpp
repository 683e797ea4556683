// The dribbling scene played through the real scene: the countdown and its one result, the
// tackles, the stick, the tacklers' pairs and their pool.
#include "SkillSceneFixture.h"

#include "DribblingScriptedPlayer.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/data/TeamsScriptable.h"
#include "game/core/SoundManager.h"
#include "game/scenes/dribbling/BallController.h"
#include "game/scenes/dribbling/DripplingLevelManager.h"
#include "game/scenes/dribbling/Mover.h"
#include "game/scenes/dribbling/OpponentPlayerController.h"
#include "game/scenes/dribbling/OpponentPlayerCreator.h"
#include "game/scenes/dribbling/PlayerController.h"
#include "game/scenes/dribbling/PoolSystem.h"
#include "game/scenes/dribbling/TimerImageController.h"

#include <glm/gtx/quaternion.hpp>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Drippling::OpponentPlayerController;
using Drippling::OpponentPlayerCreator;
using Drippling::PlayerController;

class DribblingSceneTest : public scenetest::SkillSceneFixture {
protected:
    void Open(uint64_t seed = 1) { OpenScene(SceneNameEnum::Drippling, seed); }

    DripplingLevelManager& Level() { return *DripplingLevelManager::Instance(); }
    OpponentPlayerCreator& Creator() { return *OpponentPlayerCreator::Instance(); }
    PoolSystem& Pool() { return *Creator().poolSystem; }
    PlayerController& Player() { return *mw::GameObject::FindWithTag("player")->GetComponent<PlayerController>(); }
    mw::Transform& Ball() { return mw::GameObject::FindWithTag("ball")->transform(); }
    bool Playing(Sounds s) { return SoundManager::Instance()->IsPlaying(static_cast<int>(s)); }

    // A scene with the ball standing still and no tacklers sent out, for placing things by hand.
    void OpenStill(uint64_t seed = 1) {
        Open(seed);
        Creator().SetTrueFinish();
        mw::GameObject::FindWithTag("ball")->GetComponent<Drippling::Mover>()->SetEnabled(false);
    }

    std::vector<OpponentPlayerController*> Active() {
        std::vector<OpponentPlayerController*> out;
        for (auto& ref : Pool().depooled)
            if (ref && ref->gameObject().activeSelf()) out.push_back(ref.get());
        return out;
    }

    // A seed whose scene lasts `seconds`.
    uint64_t SeedFor(int seconds) {
        for (uint64_t seed = 1; seed < 200; ++seed) {
            Open(seed);
            if (Level().randomSecond == seconds) return seed;
        }
        ADD_FAILURE() << "no seed draws " << seconds;
        return 1;
    }
};

TEST_F(DribblingSceneTest, StartsFasterWithNineToElevenSecondsOnTheClock) {
    std::vector<bool> seen(12, false);
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Open(seed);
        EXPECT_FLOAT_EQ(mw::Time::timeScale(), 1.3f);
        const int s = Level().randomSecond;
        ASSERT_GE(s, 9);
        ASSERT_LE(s, 11);
        seen[static_cast<size_t>(s)] = true;
        auto* timer = Level().timerImageController.get();
        ASSERT_NE(timer, nullptr);
        EXPECT_FLOAT_EQ(timer->time, static_cast<float>(s));
    }
    EXPECT_TRUE(seen[9] && seen[10] && seen[11]);
}

// The success comes on the first frame on which the scaled time passes the drawn seconds, once.
TEST_F(DribblingSceneTest, SurvivingTheDrawnSecondsSucceedsOnTheFirstFramePastThem) {
    for (int seconds : {9, 11}) {
        SCOPED_TRACE(seconds);
        ends.clear();
        Open(SeedFor(seconds));
        Creator().SetTrueFinish();
        const double opened = mw::Time::unscaledTime();
        float before = Level().counter;
        while (Level().gameState == DripplingGameState::Playing && Level().counter < 20.0f) {
            EXPECT_TRUE(ends.empty());
            before = Level().counter;
            driver.Step();
        }
        EXPECT_LE(before, static_cast<float>(seconds));
        EXPECT_GT(Level().counter, static_cast<float>(seconds));
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].result, 1);
        EXPECT_FLOAT_EQ(ends[0].wait, 0.0f);
        EXPECT_FLOAT_EQ(mw::Time::timeScale(), 1.0f);
        EXPECT_TRUE(Playing(Sounds::Clap));
        // Real time is the scaled time over 1.3.
        EXPECT_NEAR(mw::Time::unscaledTime() - opened, seconds / 1.3, 0.05);
        driver.RunFor(2.0);
        EXPECT_EQ(ends.size(), 1u);
    }
}

TEST_F(DribblingSceneTest, ATacklerWinningTheBallFellsTheFootballerAndFailsOnce) {
    Open(3);
    ASSERT_TRUE(driver.RunUntil([&] { return !ends.empty(); }, 60 * 20));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 0);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.5f);
    EXPECT_FLOAT_EQ(mw::Time::timeScale(), 1.0f);
    EXPECT_EQ(Level().gameState, DripplingGameState::End);
    EXPECT_TRUE(Player().losedBall);
    EXPECT_TRUE(Creator().isFinish);
    EXPECT_TRUE(Playing(Sounds::FallDown));
    EXPECT_TRUE(Playing(Sounds::Missed));
    EXPECT_FLOAT_EQ(Player().capsuleCollider->center().y, 0.8f);
    // The countdown freezes and nobody new comes on.
    const float fill = Level().timerImageController->image->fillAmount();
    const size_t taken = Pool().depooled.size();
    driver.RunFor(3.0);
    EXPECT_FLOAT_EQ(Level().timerImageController->image->fillAmount(), fill);
    EXPECT_EQ(Pool().depooled.size(), taken);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(DribblingSceneTest, ATackleAfterTheSuccessSendsNoSecondResult) {
    Open(SeedFor(9));
    Creator().SetTrueFinish();
    ASSERT_TRUE(driver.RunUntil([&] { return !ends.empty(); }, 60 * 15));
    ASSERT_EQ(ends[0].result, 1);
    SoundManager::Instance()->StopSound(static_cast<int>(Sounds::Clap));
    Creator().CreateOpponent();  // a pair sent on after the whistle
    ASSERT_TRUE(driver.RunUntil([&] { return Player().losedBall; }, 60 * 10));
    driver.RunFor(2.0);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FALSE(Playing(Sounds::FallDown));
    EXPECT_FALSE(Playing(Sounds::Missed));
    EXPECT_FLOAT_EQ(mw::Time::timeScale(), 1.0f);
}

TEST_F(DribblingSceneTest, OnlyTheWinningTacklerTouchesTheBallAgainAndKnocksItBack) {
    OpenStill();
    Creator().CreateOpponent();
    std::vector<OpponentPlayerController*> pair = Active();
    ASSERT_EQ(pair.size(), 2u);
    OpponentPlayerController& winner = *pair[0];
    OpponentPlayerController& second = *pair[1];
    const glm::vec3 ball = Ball().position();
    winner.transform().SetPosition({ball.x, 0.0f, ball.z + 3.0f});
    second.transform().SetPosition({ball.x + 30.0f, 0.0f, ball.z});
    second.speed = 0.0f;
    ASSERT_TRUE(driver.RunUntil([&] { return winner.tackleSuccess; }, 60 * 5));
    EXPECT_TRUE(Player().losedBall);
    ASSERT_EQ(ends.size(), 1u);
    winner.speed = 0.0f;
    winner.lastSpeed = 0.0f;
    driver.RunFor(1.0);  // the winner's push has run out
    winner.transform().SetPosition({ball.x - 30.0f, 0.0f, ball.z});
    driver.Step();

    // The other tackler on the ball: nothing happens.
    glm::vec3 at = Ball().position();
    second.transform().SetPosition(at - second.transform().forward() * 0.4f - glm::vec3(0, at.y, 0));
    driver.RunFor(1.0);
    EXPECT_FALSE(second.tackleSuccess);
    EXPECT_LT(glm::distance(Ball().position(), at), 1e-3f);

    // The winner on it again: knocked 3 units back down the pitch.
    second.transform().SetPosition({ball.x + 30.0f, 0.0f, ball.z});
    winner.transform().SetPosition(at - winner.transform().forward() * 0.4f - glm::vec3(0, at.y, 0));
    driver.RunFor(1.0);
    const glm::vec3 moved = Ball().position() - at;
    EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
    EXPECT_NEAR(moved.z, -3.0f, 1e-3f);
    EXPECT_EQ(ends.size(), 1u);
}

// The touch sends the ball along his facing when the stick is let go or held back, and the
// way the stick points otherwise. He is turned to face down the pitch (-z) so the cases differ.
TEST_F(DribblingSceneTest, TheStickDecidesWhereATouchSendsTheBall) {
    struct Row {
        const char* name;
        std::vector<mw::Key> keys;
        glm::vec3 expected;
    };
    const float d = 0.70710678f;
    const Row rows[] = {
        {"neutral", {}, {0, 0, -1}},
        {"straight down", {mw::Key::S}, {0, 0, -1}},
        {"down-left", {mw::Key::S, mw::Key::A}, {0, 0, -1}},
        {"up", {mw::Key::W}, {0, 0, 1}},
        {"sideways", {mw::Key::D}, {1, 0, 0}},
        {"up-left", {mw::Key::W, mw::Key::A}, {-d, 0, d}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenStill();
        PlayerController& player = Player();
        player.speed = 0.0f;  // he only turns to the ball
        for (mw::Key k : row.keys) driver.KeyDown(k);
        const glm::vec3 me = player.transform().position();
        Ball().SetPosition(me + glm::vec3(0, 0.22f, -3.0f));
        driver.RunFor(1.0);  // he turns to it; nothing is in his reach
        EXPECT_FALSE(mw::Tween::IsTweening(Ball().gameObject()));
        const glm::vec3 touch = me + glm::vec3(0, 0.22f, -0.6f);
        Ball().SetPosition(touch);
        ASSERT_TRUE(driver.RunUntil([&] { return mw::Tween::IsTweening(Ball().gameObject()); }, 10));
        driver.RunFor(1.0);
        const glm::vec3 moved = Ball().position() - touch;
        EXPECT_NEAR(glm::length(moved), player.forcingValue, 1e-2f);
        EXPECT_NEAR(moved.x, row.expected.x * player.forcingValue, 1e-2f);
        EXPECT_NEAR(moved.z, row.expected.z * player.forcingValue, 1e-2f);
        EXPECT_NEAR(moved.y, 0.0f, 1e-3f);
        for (mw::Key k : row.keys) driver.KeyUp(k);
    }
}

TEST_F(DribblingSceneTest, TouchesAndTheRollOfTheBall) {
    OpenStill();
    Player().speed = 0.0f;
    const glm::quat before = Ball().rotation();
    const glm::vec3 me = Player().transform().position();
    Ball().SetPosition(me + glm::vec3(0, 0.22f, 0.6f));
    ASSERT_TRUE(driver.RunUntil([&] { return mw::Tween::IsTweening(Ball().gameObject()); }, 10));
    EXPECT_TRUE(Playing(Sounds::Dribbling));
    driver.RunFor(1.0);
    // Rolled forward about its right axis, nearly a whole turn.
    const float turned = glm::degrees(glm::angle(Ball().rotation() * glm::inverse(before)));
    EXPECT_NEAR(turned, 10.0f, 1.0f);  // 350 degrees is 10 short of a whole turn
}

TEST_F(DribblingSceneTest, NoPairAtTheStartAndTheFirstOneIntervalIn) {
    Open(7);
    EXPECT_TRUE(Active().empty());
    EXPECT_EQ(Pool().opponentPool.Count(), 10u);
    float before = Creator().opponentCounter;
    while (Active().empty()) {
        ASSERT_LT(Level().counter, 3.0f);
        before = Creator().opponentCounter;
        driver.Step();
    }
    EXPECT_LE(before, 2.5f);
    EXPECT_GT(Level().counter, 2.5f);
    EXPECT_FLOAT_EQ(Creator().opponentCounter, 0.0f);
    std::vector<OpponentPlayerController*> pair = Active();
    ASSERT_EQ(pair.size(), 2u);
    const glm::vec3 me = Player().transform().position();
    const glm::vec3 first = pair[0]->transform().position() - me;
    const glm::vec3 second = pair[1]->transform().position() - pair[0]->transform().position();
    // Straight ahead, 6.3 to 7 units; the other one 4.9 or 5.4 to a side and 3.5 further on.
    EXPECT_GT(glm::length(first), 6.3f - 0.2f);
    EXPECT_LT(glm::length(first), 7.0f + 0.2f);
    EXPECT_NEAR(std::abs(second.x), std::abs(second.x) > 5.15f ? 5.4f : 4.9f, 0.1f);
    EXPECT_NEAR(second.z, 3.5f, 0.1f);
    // The next pair comes one interval later.
    driver.Step();
    EXPECT_EQ(Active().size(), 2u);
}

TEST_F(DribblingSceneTest, FromTheFifthTakeThePoolRetiresTheOldestTackler) {
    OpenStill();
    std::vector<mw::GameObject*> taken;
    for (int take = 1; take <= 12; ++take) {
        SCOPED_TRACE(take);
        mw::GameObject* got = Pool().GetPooledObject();
        ASSERT_NE(got, nullptr);
        EXPECT_TRUE(got->activeSelf());
        taken.push_back(got);
        // At most four out; the ones out are the last four taken.
        const size_t out = std::min<size_t>(static_cast<size_t>(take), 4);
        ASSERT_EQ(Active().size(), out);
        for (size_t i = taken.size() > 10 ? taken.size() - 10 : 0; i < taken.size(); ++i)
            EXPECT_EQ(taken[i]->activeSelf(), i + out >= taken.size()) << "take " << i + 1;
    }
    // The ten were used in turn: the eleventh take is the first tackler again.
    EXPECT_EQ(taken[10], taken[0]);
    EXPECT_EQ(taken[11], taken[1]);
}

TEST_F(DribblingSceneTest, ARetiredTacklerComesBackFresh) {
    OpenStill();
    Creator().CreateOpponent();
    OpponentPlayerController& first = *Active()[0];
    first.transform().SetPosition(Ball().position() + glm::vec3(0, -0.22f, 2.5f));
    ASSERT_TRUE(driver.RunUntil([&] { return first.tackleSuccess; }, 60 * 5));
    Creator().CreateOpponent();
    Creator().CreateOpponent();  // the fifth and sixth takes retire the first pair
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_FALSE(first.tackleSuccess);
    EXPECT_FALSE(first.tackleFailed);
    EXPECT_FALSE(first.isNearBall);
}

TEST_F(DribblingSceneTest, AFailedTackleChasesFaster) {
    OpenStill();
    Creator().CreateOpponent();
    OpponentPlayerController& t = *Active()[0];
    Active()[1]->gameObject().SetActive(false);
    // Close enough to slide in, then the ball is taken out of reach for good.
    t.transform().SetPosition(Ball().position() + glm::vec3(0, -0.22f, 1.9f));
    driver.Step();
    EXPECT_TRUE(t.isNearBall);
    Ball().SetPosition(Ball().position() + glm::vec3(0, 0, -40.0f));
    // A second of the scene's scaled time is 1 / 1.3 s of real time.
    driver.RunFor(0.9 / 1.3);
    EXPECT_FALSE(t.tackleFailed);
    driver.RunFor(0.2 / 1.3);
    EXPECT_TRUE(t.tackleFailed);
    EXPECT_FALSE(t.tackleSuccess);
    const glm::vec3 from = t.transform().position();
    driver.RunFor(1.0 / 1.3);
    EXPECT_NEAR(glm::distance(t.transform().position(), from), 1.9f, 0.05f);
}

TEST_F(DribblingSceneTest, AwayShirtOrTheOpponentsSecondColourOnAClash) {
    Open();
    OpponentPlayerController& t = *Pool().opponentPool.Dequeue();
    ASSERT_NE(Match().awayTeamJerseyTexture, nullptr);
    EXPECT_NE(t.jerseyMaterial->mainTexture(), nullptr);
    Match().awayTeamJerseyTexture = nullptr;
    Open();
    OpponentPlayerController& clash = *Pool().opponentPool.Dequeue();
    EXPECT_EQ(clash.jerseyMaterial->mainTexture(), nullptr);
    EXPECT_EQ(clash.jerseyMaterial->color(), Match().team2->secondColor);
}

// The scene can be won and lost by playing: over a few seeds a quick player keeps the ball
// more often than one who leaves the stick alone.
TEST_F(DribblingSceneTest, AQuickPlayerWinsMoreOftenThanOneWhoDoesNothing) {
    int quick = 0, idle = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        ends.clear();
        Open(seed);
        dribbletest::ScriptedDribbler(0.15f).Play(driver);
        ASSERT_EQ(ends.size(), 1u);
        quick += ends[0].result;
        ends.clear();
        Open(seed);
        driver.RunUntil([&] { return !ends.empty(); }, 60 * 15);
        ASSERT_EQ(ends.size(), 1u);
        idle += ends[0].result;
    }
    EXPECT_GT(quick, idle);
    EXPECT_GT(quick, 0);
}

}  // namespace
