#pragma once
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
    LookWindow() = default;
    ~LookWindow() { Close(); }
    LookWindow(const LookWindow&) = delete;
    LookWindow& operator=(const LookWindow&) = delete;

    // False, with the reason, when there is no display or no context, or when `exact` and the
    // display cannot hold the whole window; the test then skips.
    bool Open(int width, int height, const char* title, std::string& reason, bool exact = true);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    // Draws the engine's frame and reads it back. When the environment variable
    // `folderVariable` names a folder, the picture is also saved there as name.png.
    mw::PixelBuffer Frame(const std::string& name = {}, const char* folderVariable = nullptr);

private:
    std::unique_ptr<mw::GLWindow> window_;
};

}  // namespace testsupport
