#pragma once
#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace mw {

// A picture in memory: RGBA, 8 bits a channel, rows top to bottom. Game art paints crests,
// kits, flags and faces into these; a Texture uploads one to the GPU when it is first drawn.
// Drawing calls clip to the image; colours are blended over what is there ("source over").
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, const Color& fill = Color::Clear());

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const uint8_t* data() const { return pixels_.data(); }
    uint8_t* data() { return pixels_.data(); }

    Color GetPixel(int x, int y) const;
    // Writes the colour as it is (no blending).
    void SetPixel(int x, int y, const Color& c);
    // Blends the colour over the pixel by its alpha times `coverage`.
    void BlendPixel(int x, int y, const Color& c, float coverage = 1.0f);

    void Fill(const Color& c);
    void FillRect(int x, int y, int w, int h, const Color& c);
    // Anti-aliased disc centred on (cx, cy) in pixel units (pixel centres are at +0.5).
    void FillCircle(float cx, float cy, float radius, const Color& c);
    void FillEllipse(float cx, float cy, float rx, float ry, const Color& c);
    // Convex or not: even-odd scanline fill of a polygon, with 4× vertical supersampling.
    void FillPolygon(const std::vector<glm::vec2>& points, const Color& c);
    // Anti-aliased line of the given thickness, round caps.
    void DrawLine(glm::vec2 a, glm::vec2 b, float thickness, const Color& c);
    // Vertical (top to bottom) or horizontal (left to right) gradient over a rectangle.
    void FillGradient(int x, int y, int w, int h, const Color& from, const Color& to, bool vertical = true);
    // Copies `src` with its top-left corner at (x, y), blending by the source alpha.
    void Blit(const PixelBuffer& src, int x, int y);
    // Same, without blending: the pixels are replaced.
    void Copy(const PixelBuffer& src, int x, int y);
    // A copy scaled to a new size, bilinear.
    PixelBuffer Resized(int width, int height) const;

    // PNG file of the image (for tools and tests); false when it cannot be written.
    bool WritePng(const std::string& path) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace mw
