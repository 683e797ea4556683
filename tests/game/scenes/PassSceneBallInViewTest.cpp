// The pass scene's ball always starts where the player can press it: its random start is
// shifted away from the point the camera looks at, and a shift that would leave it off the
// screen is shortened until it is inside the view (a ball out of view could never be kicked,
// and the scene would never end).
#include "KickSceneFixture.h"

#include "engine/ui/EventSystem.h"

#include <cmath>
#include <string>

using namespace kickscenetest;

namespace {

class PassSceneBallInView : public KickSceneFixture {};

TEST_F(PassSceneBallInView, EveryLayoutPutsTheBallOnTheScreen) {
    int offCentre = 0;
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        OpenScene(SceneNameEnum::Pass, seed);
        const glm::vec3 v = Cam().WorldToViewportPoint(Ball().Centre());
        EXPECT_GT(v.z, 0.0f);
        EXPECT_GE(v.x, 0.07f);
        EXPECT_LE(v.x, 0.93f);
        EXPECT_GE(v.y, 0.07f);
        EXPECT_LE(v.y, 0.93f);
        // The layouts still vary: the ball is not simply put in the middle.
        if (std::abs(v.x - 0.5f) > 0.2f) ++offCentre;
        // A press where the player sees the ball reaches it.
        const glm::vec2 at = Screen(Ball().Centre());
        driver.PointerDown(at);
        const mw::ui::EventSystem& events = mw::ui::EventSystem::Ensure();
        const mw::GameObject* ball = &Ball().gameObject();
        EXPECT_TRUE(events.pressedObject() == ball || events.pressedBody() == ball ||
                    (events.pressedObject() && events.pressedObject()->transform().parent() == &ball->transform()));
        driver.PointerUp(at);
    }
    EXPECT_GT(offCentre, 20);
}

}  // namespace
