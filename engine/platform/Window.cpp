#include "engine/platform/Window.h"

#include "engine/core/AppIdentity.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartClock.h"
#include "engine/render/GLContext.h"
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mw {

bool DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

std::unique_ptr<GLWindow> GLWindow::Create(int width, int height, bool visible, const std::string& title,
                                           std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<GLWindow> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (!(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    SDL_Window* win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!win) return fail("no window");
    SDL_GLContext ctx = SDL_GL_CreateContext(win);
    if (!ctx) {
        auto r = fail("no OpenGL 3.3 context");
        SDL_DestroyWindow(win);
        return r;
    }
    SDL_GL_MakeCurrent(win, ctx);
    if (epoxy_gl_version() < 33) {
        SDL_GL_DeleteContext(ctx);
        SDL_DestroyWindow(win);
        if (error) *error = "OpenGL 3.3 not supported";
        return nullptr;
    }
    std::unique_ptr<GLWindow> w(new GLWindow());
    w->window_ = win;
    w->context_ = ctx;
    gl::BeginContext();
    return w;
}

GLWindow::~GLWindow() {
    gl::EndContext();
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
}

void GLWindow::Swap() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

void GLWindow::DrawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h); }

void GLWindow::WindowSize(int& w, int& h) const { SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &w, &h); }

void GLWindow::ToggleFullscreen() {
    auto* win = static_cast<SDL_Window*>(window_);
    const bool full = (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(win, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

namespace {

Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_w: return Key::W;
        case SDLK_a: return Key::A;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        case SDLK_F11: return Key::F11;
        default: return Key::Unknown;
    }
}

constexpr double kPacedFrame = 1.0 / 60.0;
// How often an idle screen still runs a (logic only) frame: the longest frame time the engine
// counts, so game time keeps up with the clock.
constexpr int kIdleTickMilliseconds = 100;

// Window points to framebuffer pixels (they differ on high-DPI screens).
struct PointScale {
    float x = 1, y = 1;
    glm::vec2 operator()(float px, float py) const { return {px * x, py * y}; }
};

bool OffscreenDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
                      std::strcmp(driver, "evdev") == 0);
}

// SDL falls back to drawing off screen when there is no display; a player would see nothing,
// so that only counts as a window when it was asked for by name ($SDL_VIDEODRIVER). With a
// display named in the environment the fallback is a hiccup of the display's connection (seen
// under a busy Xvfb): the display's own driver is tried again a few times before giving up.
bool NoRealDisplay(std::string& error) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool named = asked && *asked;
#if defined(__linux__) && !defined(__ANDROID__)
    // No desktop named in the environment: only the console is worth a try (the desktop
    // drivers would only add their own complaints to ours).
    if (!named && !DisplayAvailable()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM,offscreen");
#endif
    if (!(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 && named) {
        error = std::string("no display: ") + SDL_GetError();
        return true;
    }
    if ((SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) && (named || !OffscreenDriver(SDL_GetCurrentVideoDriver())))
        return false;
    if (SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display (set DISPLAY, or run under xvfb-run)";
    const char* x = std::getenv("DISPLAY");
    const char* driver = x && *x ? "x11" : DisplayAvailable() ? "wayland" : nullptr;
    if (!driver) return true;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    bool open = false;
    for (int attempt = 0; attempt < 4 && !open; ++attempt) {
        if (attempt > 0) SDL_Delay(100);
        open = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!open) error = std::string("no display: ") + SDL_GetError();
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
    return !open;
}

// The asked size, shrunk (keeping its shape) to fit the screen it opens on: a tall portrait
// window on a laptop screen would otherwise lose its bottom.
void FitToDisplay(int& w, int& h) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const double room = 0.92;  // leave the window's title bar and a margin
    const double s = std::min({1.0, usable.w * room / w, usable.h * room / h});
    if (s >= 1.0) return;
    w = std::max(1, static_cast<int>(w * s));
    h = std::max(1, static_cast<int>(h * s));
}

}  // namespace

int RunWindowed(Engine& engine, const WindowOptions& options) {
    std::string error;
    std::unique_ptr<GLWindow> window;
    if (!NoRealDisplay(error)) {
        int w = options.width, h = options.height;
        FitToDisplay(w, h);
        const std::string& title = options.title.empty() ? CurrentAppIdentity().title : options.title;
        window = GLWindow::Create(w, h, true, title, &error);
    }
    if (!window) {
        std::fprintf(stderr, "cannot open a window with OpenGL 3.3: %s\n", error.c_str());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    // Without vertical sync the loop paces itself to 60 frames a second instead of spinning.
    const bool vsync = SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync) Log::Info("window: no vertical sync ({}); frames are paced to 60 a second", SDL_GetError());
    if (options.fullscreen) window->ToggleFullscreen();
    // Text entry only while a field has the focus (on phones that is the on-screen keyboard).
    SDL_StopTextInput();
    Input::SetTextInputHandler([](bool active) {
        if (active) SDL_StartTextInput();
        else SDL_StopTextInput();
    });
    Log::Debug("start-up: window and OpenGL context open at {:.1f} ms", MillisecondsSinceStart());
    Log::Info("window: OpenGL {} on {} ({})", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SDL_GetCurrentVideoDriver());

    auto* sdlWin = static_cast<SDL_Window*>(window->sdlWindow());
    PointScale scale;
    auto resize = [&] {
        int dw = 0, dh = 0, ww = 0, wh = 0;
        window->DrawableSize(dw, dh);
        window->WindowSize(ww, wh);
        if (dw > 0 && dh > 0) Screen::SetSize(dw, dh);
        scale.x = ww > 0 ? static_cast<float>(dw) / ww : 1.0f;
        scale.y = wh > 0 ? static_cast<float>(dh) / wh : 1.0f;
    };
    resize();
    Renderer& renderer = engine.GetSystem<Renderer>();
    if (options.onOpen) options.onOpen();
    Log::Debug("start-up: first scene made at {:.1f} ms", MillisecondsSinceStart());

    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    int frames = 0;
    bool drawnOnce = false;
    bool running = true;
    bool fingerDown = false;
    SDL_FingerID finger = 0;
    // The window's picture must be drawn again (first frame, uncovered, resized).
    bool exposed = true;
    // Something asked for the next frame at the full rate (see Engine::WantsFrames).
    bool busy = true;
    auto handle = [&](const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) resize();
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) running = false;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    engine.SetFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    exposed = true;
                break;
            // A phone sends the game to the background and brings it back.
            case SDL_APP_WILLENTERBACKGROUND:
                engine.SetFocus(false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine.SetFocus(true);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const Key k = MapKey(e.key.keysym.sym);
                if (e.type == SDL_KEYDOWN && k == Key::F11 && !e.key.repeat) window->ToggleFullscreen();
                if (k != Key::Unknown && !e.key.repeat) Input::FeedKey(k, e.type == SDL_KEYDOWN);
                if (k != Key::Unknown && e.key.repeat && e.type == SDL_KEYDOWN) Input::FeedKeyRepeat(k);
                break;
            }
            case SDL_TEXTINPUT:
                Input::FeedText(e.text.text);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) Input::FeedPointerMove(scale(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::FeedPointerButton(e.type == SDL_MOUSEBUTTONDOWN, scale(e.button.x, e.button.y));
                break;
            case SDL_MOUSEWHEEL:
                Input::FeedWheel(static_cast<float>(e.wheel.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // Touches are normalised to the window. The first finger down is the
                // pointer until it lifts; other fingers meanwhile are ignored.
                if (e.type == SDL_FINGERDOWN && !fingerDown) fingerDown = true, finger = e.tfinger.fingerId;
                if (!fingerDown || finger != e.tfinger.fingerId) break;
                int ww = 0, wh = 0;
                SDL_GetWindowSize(sdlWin, &ww, &wh);
                const glm::vec2 p = scale(e.tfinger.x * ww, e.tfinger.y * wh);
                if (e.type == SDL_FINGERMOTION) Input::FeedPointerMove(p);
                else Input::FeedPointerButton(e.type == SDL_FINGERDOWN, p);
                if (e.type == SDL_FINGERUP) fingerDown = false;
                break;
            }
            default:
                break;
        }
    };
    while (running) {
        SDL_Event e;
        // Nothing moving, nothing held, no field taking text: sleep until an event comes, or the
        // idle tick is due (game time, and behaviours that poll something, go on at that rate).
        // Counted runs (tools, tests) keep every frame at the full rate, so their game time is
        // what it always was.
        const bool idle = !busy && !Input::pointerHeld() && !Input::textInputActive() && options.frames == 0;
        if (idle && SDL_WaitEventTimeout(&e, kIdleTickMilliseconds)) handle(e);
        while (SDL_PollEvent(&e)) handle(e);
        // The game may keep running to ask the player first; it then ends the run with Quit.
        if (!running && !engine.RequestQuit()) running = true;
        if (!running) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = static_cast<double>(now - last) / freq;
        last = now;
        engine.Frame(dt);
        ++frames;
        const Uint64 ran = SDL_GetPerformanceCounter();
        const bool lastFrame = engine.quitRequested() || (options.frames > 0 && frames >= options.frames);
        const bool shoot = lastFrame && !options.screenshot.empty();
        // A frame that changed nothing on screen is not drawn: the window keeps the last picture.
        const bool changed = renderer.PictureChanged();
        // A frame that built a scene leaves its first picture to the next pass: the build and
        // the driver's first draw of the new scene (its programs and textures) would otherwise
        // add up to one long frame. The window shows the last picture for one pass longer.
        const bool drawLater = engine.sceneSwappedInLastFrame() && !shoot;
        const bool draw = (exposed || shoot || changed) && !drawLater;
        if (draw) {
            engine.Render();
            exposed = false;
            if (shoot) {
                glFinish();
                const PixelBuffer shot = renderer.ReadPixels();
                if (shot.WritePng(options.screenshot)) Log::Info("window: screenshot {}", options.screenshot);
                else Log::Error("window: cannot write the screenshot {}", options.screenshot);
            }
            const Uint64 drawn = SDL_GetPerformanceCounter();
            window->Swap();
            if (!drawnOnce) {
                drawnOnce = true;
                Log::Debug("start-up: first frame drawn at {:.1f} ms", MillisecondsSinceStart());
                if (options.onFirstFrame) options.onFirstFrame();
            }
            // A long frame is named in the debug log, the wait for the swap left out.
            const double logicMs = 1e3 * static_cast<double>(ran - now) / freq;
            const double drawMs = 1e3 * static_cast<double>(drawn - ran) / freq;
            if (logicMs + drawMs > 50.0)
                Log::Debug("window: frame {} took {:.1f} ms ({:.1f} logic, {:.1f} drawing) in scene {}", frames,
                           logicMs + drawMs, logicMs, drawMs, SceneManager::activeSceneName());
        }
        // A picture that just changed may be an animation driven from Update (a bar filling):
        // it keeps the full rate until a frame changes nothing.
        busy = changed || drawLater || engine.WantsFrames();
        // Without vertical sync, or without a swap to wait on, the loop paces itself to 60
        // frames a second; an event cuts the wait short.
        if (!vsync || !draw) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
            if (spent < kPacedFrame) SDL_WaitEventTimeout(nullptr, static_cast<int>((kPacedFrame - spent) * 1000.0));
        }
        if (lastFrame) {
            engine.Quit();  // the same way out as closing the window
            break;
        }
    }
    Input::SetTextInputHandler(nullptr);
    SDL_StopTextInput();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}

}  // namespace mw
