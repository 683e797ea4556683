// The window loop as the game runs it: platform events in, frames, the screenshot, and the way
// out. Events are pushed into the platform queue as the desktop would send them.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/ui/UiFactory.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

namespace mw {
namespace {

// Runs a step on every frame (by frame number) and counts the quit notification.
class Script : public Behaviour {
public:
    std::function<void(int frame)> step;
    int frame = 0;
    int quits = 0;
    void Update() override {
        ++frame;
        if (step) step(frame);
    }
    void OnApplicationQuit() override { ++quits; }
};

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x, e.button.y = y;
    }
    SDL_PushEvent(&e);
}

// Test windows share one display, which moves its focus between them as they open and close:
// only the focus events a test pushes itself (marked) reach its engine.
constexpr Sint32 kPushedByTheTest = 0x5E5;
int KeepOnlyPushedFocusEvents(void*, SDL_Event* e) {
    if (e->type != SDL_WINDOWEVENT) return 1;
    switch (e->window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_TAKE_FOCUS:
            return e->window.data1 == kPushedByTheTest ? 1 : 0;
        default:
            return 1;
    }
}

class WindowLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!DisplayAvailable()) GTEST_SKIP() << "no display";
    }
    void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // Made once the window is open; from then on the display's own focus changes are kept out.
    Script& MakeScript() {
        SDL_SetEventFilter(KeepOnlyPushedFocusEvents, nullptr);
        engine.SetFocus(true);
        return GameObject::Create("Script").AddComponent<Script>();
    }

    Engine engine;
};

TEST_F(WindowLoopTest, ClosingTheWindowQuitsThroughTheApplicationQuit) {
    Script* script = nullptr;
    WindowOptions options;
    options.frames = 200;
    options.onOpen = [&] {
        script = &MakeScript();
        script->step = [](int frame) {
            if (frame != 3) return;
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        };
    };
    ASSERT_EQ(RunWindowed(engine, options), 0);
    ASSERT_NE(script, nullptr);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(script->quits, 1);
    EXPECT_EQ(script->frame, 3);  // the loop stopped on the next frame's events
}

TEST_F(WindowLoopTest, MouseClicksReachTheUiAndTheLastFrameIsSaved) {
    int clicks = 0;
    Script* script = nullptr;
    const auto shot = std::filesystem::temp_directory_path() / "matchweek-render" / "window.png";
    std::filesystem::create_directories(shot.parent_path());
    std::filesystem::remove(shot);
    WindowOptions options;
    options.frames = 90;
    options.screenshot = shot.string();
    int pressedOn = 0;
    options.onOpen = [&] {
        ui::Canvas& canvas = ui::CreateCanvas();
        ui::Button& b = ui::CreateButton(&canvas.transform(), "Play");
        b.onClick.AddListener([&] { ++clicks; });
        script = &MakeScript();
        script->step = [this, &pressedOn](int frame) {
            // The centre of the screen, in window points (the drawable may be larger). The
            // press comes once the new screen takes presses, as a player's would.
            int w = 0, h = 0;
            SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
            const glm::vec2 centre{Screen::width() * 0.5f, Screen::height() * 0.5f};
            if (pressedOn == 0 && engine.TakesPressAt(centre)) {
                PushMouse(SDL_MOUSEBUTTONDOWN, w / 2, h / 2);
                pressedOn = frame;
            }
            if (pressedOn > 0 && frame == pressedOn + 2) PushMouse(SDL_MOUSEBUTTONUP, w / 2, h / 2);
        };
    };
    ASSERT_EQ(RunWindowed(engine, options), 0);
    EXPECT_GT(pressedOn, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(script->frame, 90);
    EXPECT_EQ(script->quits, 1);  // running out of frames leaves the same way
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

// Notes the frame number of every picture the loop draws.
class DrawnFrames : public EngineSystem {
public:
    std::vector<int> frames;
    void Render() override { frames.push_back(Time::frameCount()); }
};

TEST_F(WindowLoopTest, AFrameThatBuiltASceneIsDrawnOnTheNextPass) {
    // The build and the first draw of a new scene never fall in one frame: the window keeps
    // the old picture for one pass, then draws the new scene.
    int swapFrame = 0;
    SceneManager::Register(1, "Next", [] { ui::CreateCanvas(); });
    WindowOptions options;
    options.frames = 12;
    options.onOpen = [&] {
        engine.GetSystem<DrawnFrames>();
        MakeScript().step = [&](int frame) {
            if (frame == 5) {
                SceneManager::LoadScene(1);
                swapFrame = Time::frameCount();
            }
        };
    };
    ASSERT_EQ(RunWindowed(engine, options), 0);
    SceneManager::ClearRegistry();
    const std::vector<int>& drawn = engine.GetSystem<DrawnFrames>().frames;
    ASSERT_GT(swapFrame, 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), swapFrame), 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), swapFrame + 1), 1);
}

TEST_F(WindowLoopTest, TheWindowsFocusReachesTheEngine) {
    std::vector<bool> seen;
    WindowOptions options;
    options.frames = 8;
    options.onOpen = [&] {
        Script& script = MakeScript();
        script.step = [this, &seen](int frame) {
            seen.push_back(engine.focused());
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
            e.window.data1 = kPushedByTheTest;
            if (frame == 2) e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            else if (frame == 4) e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            else if (frame == 6) e.window.event = SDL_WINDOWEVENT_MINIMIZED;
            else return;
            SDL_PushEvent(&e);
        };
    };
    ASSERT_EQ(RunWindowed(engine, options), 0);
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false, true, true, false, false}));
}

TEST_F(WindowLoopTest, ResizingLaysOutAgainAndTextEntryFollowsTheFocus) {
    Script* script = nullptr;
    ui::InputField* field = nullptr;
    glm::ivec2 seen{0};
    bool textOnWhileFocused = false, textOffBefore = false;
    WindowOptions options;
    options.frames = 30;
    options.onOpen = [&] {
        ui::Canvas& canvas = ui::CreateCanvas();
        field = &ui::CreateInputField(&canvas.transform(), "Name");
        script = &MakeScript();
        script->step = [&](int frame) {
            SDL_Window* win = SDL_GL_GetCurrentWindow();
            if (frame == 2) {
                textOffBefore = !SDL_IsTextInputActive();
                field->ActivateInputField();
            }
            if (frame == 4) {
                textOnWhileFocused = SDL_IsTextInputActive();
                field->DeactivateInputField();
                SDL_SetWindowSize(win, 400, 820);
            }
            if (frame == 25) seen = {Screen::width(), Screen::height()};
        };
    };
    ASSERT_EQ(RunWindowed(engine, options), 0);
    EXPECT_TRUE(textOffBefore);
    EXPECT_TRUE(textOnWhileFocused);
    if (seen.x == 540) GTEST_SKIP() << "the display did not resize the window";
    EXPECT_EQ(seen.x % 400, 0);  // 400 × 820 points, times any pixel density
    EXPECT_NEAR(static_cast<float>(seen.y) / static_cast<float>(seen.x), 820.0f / 400.0f, 1e-3f);
    // The field's layout followed the new size.
    const Rect r = static_cast<ui::RectTransform&>(field->transform()).rect();
    EXPECT_NEAR(r.x + r.w * 0.5f, static_cast<float>(seen.x) * 0.5f, 1.0f);
}

TEST_F(WindowLoopTest, ThePortraitWindowFitsTheScreenAndKeepsItsShape) {
    glm::ivec2 size{0}, bounds{0};
    WindowOptions options;
    options.frames = 2;
    options.onOpen = [&] {
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &size.x, &size.y);
        SDL_Rect r{};
        SDL_GetDisplayUsableBounds(0, &r);
        bounds = {r.w, r.h};
    };
    ASSERT_EQ(RunWindowed(engine, options), 0);
    EXPECT_LE(size.x, bounds.x);
    EXPECT_LE(size.y, bounds.y);
    EXPECT_NEAR(static_cast<float>(size.y) / static_cast<float>(size.x), 1170.0f / 540.0f, 0.01f);
    if (bounds.y >= 1170 / 0.92f) {
        EXPECT_EQ(size, glm::ivec2(540, 1170));  // room enough: the size asked
    }
}

TEST_F(WindowLoopTest, F11TogglesFullscreen) {
    std::vector<bool> full;
    WindowOptions options;
    options.frames = 24;
    options.onOpen = [&] {
        MakeScript().step = [&](int frame) {
            SDL_Window* win = SDL_GL_GetCurrentWindow();
            if (frame == 2 || frame == 12) {
                SDL_Event e{};
                e.type = SDL_KEYDOWN;
                e.key.keysym.sym = SDLK_F11;
                e.key.state = SDL_PRESSED;
                SDL_PushEvent(&e);
                e.type = SDL_KEYUP;
                e.key.state = SDL_RELEASED;
                SDL_PushEvent(&e);
            }
            if (frame == 10 || frame == 20) full.push_back((SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
        };
    };
    ASSERT_EQ(RunWindowed(engine, options), 0);
    EXPECT_EQ(full, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace mw
