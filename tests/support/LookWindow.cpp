#include "support/LookWindow.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/render/Renderer.h"

namespace testsupport {

bool LookWindow::Open(int width, int height, const char* title, std::string& reason, bool exact) {
    Close();
    if (!mw::DisplayAvailable()) {
        reason = "no display";
        return false;
    }
    window_ = mw::GLWindow::Create(width, height, false, title, &reason);
    if (!window_) return false;
    if (exact) {
        int w = 0, h = 0;
        window_->DrawableSize(w, h);
        if (w != width || h != height) {
            window_.reset();
            reason = "the display is smaller than the window";
            return false;
        }
    }
    mw::Screen::SetSize(width, height);
    return true;
}

void LookWindow::Close() {
    if (!window_) return;
    window_.reset();
    mw::Screen::SetSize(mw::Screen::kDefaultWidth, mw::Screen::kDefaultHeight);
}

mw::PixelBuffer LookWindow::Frame(const std::string& name, const char* folderVariable) {
    mw::Engine::Get().Render();
    mw::PixelBuffer picture = mw::Renderer::Get().ReadPixels();
    const char* folder = folderVariable ? std::getenv(folderVariable) : nullptr;
    if (folder && *folder && !name.empty()) {
        std::filesystem::create_directories(folder);
        picture.WritePng((std::filesystem::path(folder) / (name + ".png")).string());
    }
    return picture;
}

}  // namespace testsupport
