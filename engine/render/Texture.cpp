#include "engine/render/Texture.h"

#include "engine/render/GLContext.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace mw {

namespace gl {
namespace {
uint64_t current = 0;
uint64_t lastId = 0;
}  // namespace
uint64_t CurrentContext() { return current; }
uint64_t BeginContext() { return current = ++lastId; }
void EndContext() { current = 0; }
}  // namespace gl

namespace {
size_t Bytes(const PixelBuffer& image) { return static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()) * 4; }
// The smaller levels of a mipmapped picture, each the 2 × 2 average of the one above in
// integers (an odd last row or column is left out). Made here rather than by glGenerateMipmap:
// the cost is small and known, where a driver may first compile a program for it (software GL
// took about 100 ms in the frame that first showed a mipmapped picture).
void UploadSmallerLevels(const PixelBuffer& top) {
    int w = top.width(), h = top.height(), level = 0;
    std::vector<uint8_t> above(top.data(), top.data() + Bytes(top)), below;
    while (w > 1 || h > 1) {
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        below.resize(static_cast<size_t>(nw) * static_cast<size_t>(nh) * 4);
        for (int y = 0; y < nh; ++y) {
            const uint8_t* r0 = &above[static_cast<size_t>(std::min(2 * y, h - 1)) * w * 4];
            const uint8_t* r1 = &above[static_cast<size_t>(std::min(2 * y + 1, h - 1)) * w * 4];
            uint8_t* out = &below[static_cast<size_t>(y) * nw * 4];
            for (int x = 0; x < nw; ++x) {
                const size_t a = static_cast<size_t>(std::min(2 * x, w - 1)) * 4;
                const size_t b = static_cast<size_t>(std::min(2 * x + 1, w - 1)) * 4;
                for (size_t k = 0; k < 4; ++k)
                    out[x * 4 + k] = static_cast<uint8_t>((r0[a + k] + r0[b + k] + r1[a + k] + r1[b + k] + 2) / 4);
            }
        }
        ++level;
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, below.data());
        above.swap(below);
        w = nw, h = nh;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
}

}  // namespace

Texture::Texture(PixelBuffer image, TextureFilter filter, TextureWrap wrap)
    : width_(image.width()), height_(image.height()), filter_(filter), wrap_(wrap) {
    SetImage(std::move(image));
}

Texture::Texture(int width, int height, Painter painter, TextureFilter filter, TextureWrap wrap)
    : painter_(std::move(painter)), width_(std::max(0, width)), height_(std::max(0, height)), filter_(filter),
      wrap_(wrap) {}

Texture::~Texture() {
    if (hasImage_) cpuBytes_ -= Bytes(image_);
    if (glName_ && glContext_ == gl::CurrentContext()) {
        const GLuint name = glName_;
        glDeleteTextures(1, &name);
        gpuBytes_ -= glBytes_;
    }
}

void Texture::SetImage(PixelBuffer image) const {
    if (hasImage_) cpuBytes_ -= Bytes(image_);
    image_ = std::move(image);
    hasImage_ = true;
    wholeDirty_ = true;
    cpuBytes_ += Bytes(image_);
}

void Texture::PaintNow() const {
    PixelBuffer painted = painter_();
    // The size was promised up front (layouts may already use it).
    if (painted.width() != width_ || painted.height() != height_) painted = painted.Resized(width_, height_);
    SetImage(std::move(painted));
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = Create(PixelBuffer(1, 1, Color::White()), TextureFilter::Nearest);
    return white;
}

void Texture::PrepareToDraw() const {
    if (glContext_ != gl::CurrentContext() || glVersion_ != version_) Paint();
}

unsigned Texture::Bind() const {
    const uint64_t ctx = gl::CurrentContext();
    if (ctx == 0) return 0;
    // A new context starts with none of the old one's copies (they went with it).
    if (glContext_ != ctx) gpuBytes_ -= glBytes_, glName_ = 0, glVersion_ = 0, glContext_ = ctx, glBytes_ = 0;
    if (!glName_) {
        GLuint name = 0;
        glGenTextures(1, &name);
        glName_ = name;
    }
    glBindTexture(GL_TEXTURE_2D, glName_);
    if (glVersion_ != version_) Paint();
    const bool rowsOnly = !wholeDirty_ && glVersion_ != 0 && filter_ != TextureFilter::Mipmapped &&
                          glWidth_ == image_.width() && glHeight_ == image_.height();
    if (glVersion_ != version_ && !image_.empty() && rowsOnly) {
        // Only some rows changed since the last upload (or none: a change marked then undone).
        if (dirtyBottom_ > dirtyTop_) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyTop_, image_.width(), dirtyBottom_ - dirtyTop_, GL_RGBA,
                            GL_UNSIGNED_BYTE, image_.data() + static_cast<size_t>(dirtyTop_) * image_.width() * 4);
        }
        glVersion_ = version_;
        dirtyTop_ = dirtyBottom_ = 0;
    } else if (glVersion_ != version_ && !image_.empty()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image_.width(), image_.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image_.data());
        const GLint wrap = wrap_ == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        if (filter_ == TextureFilter::Nearest) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        } else if (filter_ == TextureFilter::Mipmapped) {
            UploadSmallerLevels(image_);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        } else {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        }
        glVersion_ = version_;
        glWidth_ = image_.width(), glHeight_ = image_.height();
        wholeDirty_ = false;
        dirtyTop_ = dirtyBottom_ = 0;
        // Mipmaps add a third.
        const size_t bytes = filter_ == TextureFilter::Mipmapped ? Bytes(image_) * 4 / 3 : Bytes(image_);
        gpuBytes_ += bytes;
        gpuBytes_ -= glBytes_;
        glBytes_ = bytes;
        // A painted picture can be painted again: its CPU copy is not kept for nothing.
        if (painter_ && !edited_) {
            cpuBytes_ -= Bytes(image_);
            image_ = PixelBuffer();
            hasImage_ = false;
        }
    }
    return glName_;
}

}  // namespace mw
