// Closing the window asks the game first: a component may hold the close (to ask the player
// about unsaved work) and end the run itself later.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace mw {
namespace {

// Closes the window on frame 3, holds that close, and quits five frames later.
class HoldsTheClose : public Behaviour {
public:
    int frame = 0;
    int asked = 0;
    int quitAt = -1;
    int quits = 0;
    void Update() override {
        ++frame;
        if (frame == 3) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
        if (frame == quitAt) Engine::Get().Quit();
    }
    bool OnApplicationWantsToQuit() override {
        ++asked;
        quitAt = frame + 5;
        return false;
    }
    void OnApplicationQuit() override { ++quits; }
};

TEST(WindowClose, AHeldCloseKeepsTheGameRunningUntilItQuits) {
    if (!DisplayAvailable()) GTEST_SKIP() << "no display";
    Engine engine;
    HoldsTheClose* holder = nullptr;
    WindowOptions options;
    options.frames = 200;
    options.onOpen = [&] { holder = &GameObject::Create("Holder").AddComponent<HoldsTheClose>(); };
    ASSERT_EQ(RunWindowed(engine, options), 0);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->asked, 1);
    EXPECT_EQ(holder->frame, 8) << "the loop ran on after the close, until the game quit";
    EXPECT_EQ(holder->quits, 1);
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace mw
