/*
 * Ties a hidden GL window to the global screen size and turns engine frames into pixel buffers and
 * optional PNG files. Open sets mw::Screen only once the window is accepted, and Close puts the
 * default back. Frame goes through the global engine and renderer without checking window_, so it
 * relies on an earlier successful Open.
 */
#include "support/LookWindow.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/render/Renderer.h"

namespace testsupport {

bool LookWindow::Open(int width, int height, const char* title, std::string& reason, Fit fit) {
    // Reopening drops the old window first, so a failed Open leaves no window and the default
    // screen size.
    Close();
    if (!mw::DisplayAvailable()) {
        reason = "no display";
        return false;
    }
    window_ = mw::GLWindow::Create(width, height, false, title, &reason);
    if (!window_) return false;
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    // Asked for 800x600 with a drawable of 1600x1200, exact refuses. The screen size has not been
    // touched yet, so dropping the window is enough.
    if (fit == Fit::exact && (w != width || h != height)) {
        window_.reset();
        reason = "the display cannot hold " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    if (fit == Fit::drawable) mw::Screen::SetSize(w, h);
    else mw::Screen::SetSize(width, height);
    return true;
}

void LookWindow::Close() {
    // Without a window the screen size is left alone, so a second Close changes nothing.
    if (!window_) return;
    window_.reset();
    mw::Screen::SetSize(mw::Screen::kDefaultWidth, mw::Screen::kDefaultHeight);
}

bool LookWindow::Shows(int width, int height) const {
    if (!window_) return false;
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    return w == width && h == height;
}

void LookWindow::DrawableSize(int& width, int& height) const {
    width = height = 0;
    if (window_) window_->DrawableSize(width, height);
}

mw::PixelBuffer LookWindow::Frame(const std::string& name, const char* folderVariable,
                                  const std::filesystem::path& otherwise) {
    mw::Engine::Get().Render();
    mw::PixelBuffer picture = mw::Renderer::Get().ReadPixels();
    // A variable set to an empty string counts as unset and falls back to `otherwise`.
    const char* named = folderVariable ? std::getenv(folderVariable) : nullptr;
    const std::filesystem::path folder = named && *named ? std::filesystem::path(named) : otherwise;
    if (!folder.empty() && !name.empty()) {
        std::filesystem::create_directories(folder);
        const std::string file = (folder / (name + ".png")).string();
        EXPECT_TRUE(picture.WritePng(file)) << "cannot write " << file;
    }
    return picture;
}

std::filesystem::path LookWindow::RenderFolder() {
    return std::filesystem::temp_directory_path() / "matchweek-render";
}

}  // namespace testsupport
