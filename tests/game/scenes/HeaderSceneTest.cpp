// The header: the ball crossed in to a point above the player's head, met as he jumps.
#include "OverheadSceneFixture.h"

#include "game/scenes/finish/FinishClips.h"

namespace finishtest {
namespace {

class HeaderSceneTest : public FinishSceneFixture {
protected:
    void SetUp() override {
        FinishSceneFixture::SetUp();
        Open(SceneNameEnum::Head, 8);
    }
    mw::Transform& Head() { return *mw::GameObject::Find("Player")->transform().Find("Kicker/Hips/Spine/Head"); }
};

TEST_F(HeaderSceneTest, TheBallComesDownToHeadHeightAndHangsThere) {
    ASSERT_NE(Hanging(), nullptr);
    const glm::vec3 k = KickPoint().position();
    EXPECT_GT(k.y, Head().position().y);  // above his head while he waits
    EXPECT_GT((k + Hanging()->offset).y, k.y + 1.5f);  // from higher up
    ASSERT_TRUE(WaitForDelivery());
    EXPECT_LT(glm::distance(BallObject().transform().position(), k), 1e-3f);
}

// He jumps before the kick: as the ball is struck his head is up where the ball was.
TEST_F(HeaderSceneTest, ThePlayerRisesToMeetTheBall) {
    ASSERT_TRUE(WaitForDelivery());
    const float waiting = Head().position().y;
    const glm::vec3 ball = Centre();
    ASSERT_TRUE(Kick({2.5f, 0, 0}, 0.8f));
    const float atContact = Head().position().y;
    EXPECT_GT(atContact, waiting + 0.25f);
    // The top of his head (about 0.3 above the neck) reaches the ball's height.
    EXPECT_NEAR(atContact + 0.3f, ball.y, 0.3f);
}

}  // namespace
}  // namespace finishtest
