#include "engine/render/Texture.h"

#include "engine/render/GLContext.h"

#include <epoxy/gl.h>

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

Texture::Texture(Image image, TextureFilter filter, TextureWrap wrap)
    : image_(std::move(image)), filter_(filter), wrap_(wrap) {}

Texture::~Texture() {
    if (glName_ && glContext_ == gl::CurrentContext()) {
        const GLuint name = glName_;
        glDeleteTextures(1, &name);
    }
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = Create(Image(1, 1, Color::White()), TextureFilter::Nearest);
    return white;
}

unsigned Texture::Bind() const {
    const uint64_t ctx = gl::CurrentContext();
    if (ctx == 0) return 0;
    if (glContext_ != ctx) glName_ = 0, glVersion_ = 0, glContext_ = ctx;
    if (!glName_) {
        GLuint name = 0;
        glGenTextures(1, &name);
        glName_ = name;
    }
    glBindTexture(GL_TEXTURE_2D, glName_);
    if (glVersion_ != version_ && !image_.empty()) {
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
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        } else {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        }
        glVersion_ = version_;
    }
    return glName_;
}

}  // namespace mw
