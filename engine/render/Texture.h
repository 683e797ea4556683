#pragma once
#include "engine/render/Image.h"

#include <cstdint>
#include <memory>

namespace mw {

// Mipmapped suits pictures seen at a distance (the pitch); Linear suits UI and the glyph atlas.
enum class TextureFilter { Linear, Nearest, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

// A picture the renderer can sample. It keeps its CPU image; the GL copy is made when it is
// first drawn and refreshed after MarkDirty(). Without a window no GL call ever happens, so
// textures work the same in headless runs (the image is all there is).
class Texture {
public:
    explicit Texture(Image image, TextureFilter filter = TextureFilter::Linear,
                     TextureWrap wrap = TextureWrap::Clamp);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(Image image, TextureFilter filter = TextureFilter::Linear,
                                           TextureWrap wrap = TextureWrap::Clamp) {
        return std::make_shared<Texture>(std::move(image), filter, wrap);
    }
    // A 1×1 white texture, what an untextured material samples.
    static const std::shared_ptr<Texture>& White();

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const Image& image() const { return image_; }
    // Edit the pixels, then call MarkDirty() so the GPU copy follows.
    Image& image() { return image_; }
    void MarkDirty() { ++version_; }
    uint64_t version() const { return version_; }
    TextureFilter filter() const { return filter_; }
    TextureWrap wrap() const { return wrap_; }

    // Renderer side: the GL name for the current context, uploading first if needed.
    unsigned Bind() const;

private:
    Image image_;
    TextureFilter filter_;
    TextureWrap wrap_;
    uint64_t version_ = 1;
    mutable unsigned glName_ = 0;
    mutable uint64_t glVersion_ = 0;
    mutable uint64_t glContext_ = 0;
};

}  // namespace mw
