#pragma once
#include "engine/core/Color.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Font.h"
#include "engine/render/PixelBuffer.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

// Small painting helpers shared by the art drawers: colour shading, shapes the image class
// lacks, masks and text set straight into an image.
class ArtPaint {
public:
    // Colour maths. Shade < 1 darkens, > 1 lightens towards white.
    static mw::Color Shade(const mw::Color& c, float k);
    static float Luma(const mw::Color& c);
    static float Distance(const mw::Color& a, const mw::Color& b);
    // `preferred` when it reads well on `background`, otherwise white or near-black.
    static mw::Color Readable(const mw::Color& background, const mw::Color& preferred);

    // Polygon outlines in pixels.
    static std::vector<glm::vec2> RoundedRect(float x, float y, float w, float h, float r);
    // Points of a quadratic curve from a to b bent towards c, without the first point.
    static void AppendQuad(std::vector<glm::vec2>& pts, glm::vec2 a, glm::vec2 c, glm::vec2 b, int steps);
    // The outline moved inwards by `d` pixels along its vertex normals (fine for convex shapes).
    static std::vector<glm::vec2> Inset(const std::vector<glm::vec2>& pts, float d);
    static void FillRoundedRect(mw::PixelBuffer& img, float x, float y, float w, float h, float r, const mw::Color& c);

    // Multiplies every pixel's alpha by the mask's alpha (same size), to clip a layer to a shape.
    static void ApplyMask(mw::PixelBuffer& layer, const mw::PixelBuffer& mask);
    // Multiplies every pixel's alpha by one minus the cutter's alpha: punches the cutter's shape out.
    static void Cut(mw::PixelBuffer& layer, const mw::PixelBuffer& cutter);
    // A white shape on a clear image, used as a mask.
    static mw::PixelBuffer PolygonMask(int w, int h, const std::vector<glm::vec2>& pts);

    // Sets text in the box, as large as fits up to maxSize, centred on the letters' own ink
    // (not the line box) so capitals sit in the optical middle. Returns the ink rectangle.
    static mw::Rect DrawText(mw::PixelBuffer& img, std::string_view utf8, const mw::Rect& box, const mw::Color& c,
                             float maxSize, mw::FontStyle style = mw::FontStyle::Bold);

    // A small hash for deterministic art choices that leaves the game's random draws alone.
    static uint32_t Hash(uint32_t x);
};
