#pragma once
#include <functional>
#include <memory>
#include <string>

namespace mw {

class Engine;

struct WindowOptions {
    int width = 540;    // window size in screen points: half the canvas reference resolution, 1080 × 2340
    int height = 1170;
    std::string title;        // empty: the program's title (AppIdentity)
    int frames = 0;           // stop after this many frames; 0 runs until the window closes
    std::string screenshot;   // when set, the last frame is written here as PNG (framebuffer size)
    bool fullscreen = false;
    // Called once the window and its context exist, before the first frame (open the sound
    // device, load the first scene): with no window, none of that happens.
    std::function<void()> onOpen;
    // Called once the first frame is on the screen (start work that could wait for it).
    std::function<void()> onFirstFrame;
};

// Runs the game in a window until it is closed (or `frames` have run): platform events into
// Input, Screen sized to the framebuffer, then Engine::Frame(real seconds), Engine::Render()
// and a swap with vertical sync. Closing the window calls engine.RequestQuit() (the game may
// ask the player first and quit later). Losing the focus (or being minimised, or sent to the
// background) and gaining it again go to engine.SetFocus. F11 toggles fullscreen. Returns 0, or 1 after one line
// on stderr when no window or no OpenGL 3.3 context can be had. Headless runs must not call it: nothing else here touches SDL video.
int RunWindowed(Engine& engine, const WindowOptions& options);

// Whether a display looks reachable ($DISPLAY or $WAYLAND_DISPLAY), without starting SDL.
bool DisplayAvailable();

// An SDL window with a current OpenGL 3.3 core context; hidden ones serve render tests.
class GLWindow {
public:
    // Null with `error` filled when no window or context can be made.
    static std::unique_ptr<GLWindow> Create(int width, int height, bool visible, const std::string& title,
                                            std::string* error);
    ~GLWindow();
    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;

    void Swap();
    void DrawableSize(int& w, int& h) const;
    void WindowSize(int& w, int& h) const;
    void ToggleFullscreen();
    void* sdlWindow() const { return window_; }

private:
    GLWindow() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace mw
