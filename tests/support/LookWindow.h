#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/PixelBuffer.h"

namespace testsupport {

// A hidden window with its GL context, for a test that draws the game and reads the picture
// back. While it is open the screen has the window's size; closing it (or its end) puts the
// default size back. Close it in TearDown, before the engine of the fixture goes.
class LookWindow {
public:
    // What the screen's size is when the window's drawable comes out another size than asked
    // (a display too small for it, a scaled display).
    enum class Fit {
        exact,     // no window: the test skips, as its pixels would not be where it looks
        asked,     // the screen keeps the size asked; the test reads what was drawn
        drawable,  // the screen takes the drawable's size
    };

    LookWindow() = default;
    ~LookWindow() { Close(); }
    LookWindow(const LookWindow&) = delete;
    LookWindow& operator=(const LookWindow&) = delete;

    // False, with the reason, when there is no display or no context, or when the fit is
    // exact and the display cannot hold the whole window; the test then skips.
    bool Open(int width, int height, const char* title, std::string& reason, Fit fit = Fit::exact);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    // Open, with a drawable of that size.
    bool Shows(int width, int height) const;
    void DrawableSize(int& width, int& height) const;

    // Draws the engine's frame and reads it back. The picture is also saved as name.png: in
    // the folder the environment variable `folderVariable` names, or else in `otherwise` when
    // it is given (folders are made as needed). A picture that cannot be saved fails the test.
    mw::PixelBuffer Frame(const std::string& name = {}, const char* folderVariable = nullptr,
                          const std::filesystem::path& otherwise = {});
    // matchweek-render in the system's temporary folder, where look tests keep their frames.
    static std::filesystem::path RenderFolder();

private:
    std::unique_ptr<mw::GLWindow> window_;
};

}  // namespace testsupport
