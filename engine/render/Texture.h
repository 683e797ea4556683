#pragma once
#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

namespace mw {

// Mipmapped suits pictures seen at a distance (large surfaces seen at a grazing angle); Linear suits UI and the glyph atlas.
enum class TextureFilter { Linear, Nearest, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

// A picture the renderer can sample. It keeps its CPU image; the GL copy is made when it is
// first drawn and refreshed after MarkDirty(). Without a window no GL call ever happens, so
// textures work the same in headless runs (the image is all there is).
//
// A texture may instead be given a painter: the picture is painted when it is first needed
// (drawn, or its image read), so pictures of panels never shown cost nothing. Once such a
// picture is on the GPU its CPU copy is let go, and painted again only if something reads it
// (or a new GL context needs it); editing its image keeps the copy for good.
class Texture {
public:
    using Painter = std::function<PixelBuffer()>;

    explicit Texture(PixelBuffer image, TextureFilter filter = TextureFilter::Linear,
                     TextureWrap wrap = TextureWrap::Clamp);
    // Painted on first use; the painter makes a width × height image (any other size is fitted).
    Texture(int width, int height, Painter painter, TextureFilter filter = TextureFilter::Linear,
            TextureWrap wrap = TextureWrap::Clamp);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(PixelBuffer image, TextureFilter filter = TextureFilter::Linear,
                                           TextureWrap wrap = TextureWrap::Clamp) {
        return std::make_shared<Texture>(std::move(image), filter, wrap);
    }
    static std::shared_ptr<Texture> Deferred(int width, int height, Painter painter,
                                             TextureFilter filter = TextureFilter::Linear,
                                             TextureWrap wrap = TextureWrap::Clamp) {
        return std::make_shared<Texture>(width, height, std::move(painter), filter, wrap);
    }
    // A 1×1 white texture, what an untextured material samples.
    static const std::shared_ptr<Texture>& White();

    int width() const { return width_; }
    int height() const { return height_; }
    const PixelBuffer& image() const {
        Paint();
        return image_;
    }
    // Edit the pixels, then call MarkDirty() so the GPU copy follows.
    PixelBuffer& image() {
        Paint();
        edited_ = true;
        return image_;
    }
    // Whether the CPU picture exists now (a deferred one before its first use, or after its
    // upload, does not).
    bool painted() const { return hasImage_; }
    void MarkDirty() {
        ++version_;
        ++changes_;
        wholeDirty_ = true;
    }
    // Only rows [top, bottom) changed: the GPU copy takes just those rows (a glyph added to an
    // atlas page costs its own rows, not the whole page). Mipmapped pictures upload whole.
    void MarkDirtyRows(int top, int bottom) {
        ++version_;
        ++changes_;
        top = std::max(top, 0), bottom = std::min(bottom, height_);
        if (top >= bottom) return;
        if (dirtyBottom_ <= dirtyTop_) dirtyTop_ = top, dirtyBottom_ = bottom;
        else dirtyTop_ = std::min(dirtyTop_, top), dirtyBottom_ = std::max(dirtyBottom_, bottom);
    }
    // Counts MarkDirty calls of every texture: a changed picture on screen needs a new frame.
    static uint64_t changes() { return changes_; }
    uint64_t version() const { return version_; }
    TextureFilter filter() const { return filter_; }
    TextureWrap wrap() const { return wrap_; }

    // Bytes of pictures held by all textures: CPU images, and GL copies in the current context.
    static size_t cpuBytes() { return cpuBytes_; }
    static size_t gpuBytes() { return gpuBytes_; }

    // Renderer side: the GL name for the current context, uploading first if needed.
    unsigned Bind() const;
    // Renderer side: paints the picture if Bind would have to (its GPU copy is missing or out
    // of date), without touching GL. The renderer does this for every picture of a frame before
    // its first draw call, so painting one (a crest's letters go through the glyph atlas) never
    // changes a texture that this frame has drawn already.
    void PrepareToDraw() const;

private:
    void Paint() const {
        if (!hasImage_ && painter_) PaintNow();
    }
    void PaintNow() const;
    void SetImage(PixelBuffer image) const;

    mutable PixelBuffer image_;
    Painter painter_;
    mutable bool hasImage_ = false;
    bool edited_ = false;
    int width_ = 0, height_ = 0;
    TextureFilter filter_;
    TextureWrap wrap_;
    uint64_t version_ = 1;
    mutable unsigned glName_ = 0;
    mutable uint64_t glVersion_ = 0;
    mutable uint64_t glContext_ = 0;
    mutable size_t glBytes_ = 0;
    mutable int glWidth_ = 0, glHeight_ = 0;  // the size of the GPU copy
    // What changed since the GPU copy was made: everything, or rows [dirtyTop_, dirtyBottom_).
    mutable bool wholeDirty_ = true;
    mutable int dirtyTop_ = 0, dirtyBottom_ = 0;
    static inline uint64_t changes_ = 0;
    static inline size_t cpuBytes_ = 0;
    static inline size_t gpuBytes_ = 0;
};

}  // namespace mw
