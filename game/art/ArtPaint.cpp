/*
 * Works on pixel buffers and point lists and keeps no state between calls. Outlines are built as
 * lists of points, can be moved inwards, and are filled either straight onto an image or into a
 * white mask. Of a mask only the alpha counts: one helper keeps what lies under it, another
 * removes it. Text is laid out by the font, then recentred and resampled from the glyph atlas into
 * the image.
 */
#include "game/art/ArtPaint.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <limits>

using mw::Color;
using mw::PixelBuffer;

Color ArtPaint::Shade(const Color& c, float k) {
    // Up to 1 the factor scales the channels; above 1 the excess is the share of the way to white.
    // With k = 1.25 a channel of 0.4 becomes 0.4 + 0.6 * 0.25 = 0.55, and from k = 2 on the result
    // is white. Alpha stays as it was.
    if (k <= 1.0f) return {c.r * k, c.g * k, c.b * k, c.a};
    const float t = std::min(1.0f, k - 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

float ArtPaint::Luma(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

float ArtPaint::Distance(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

Color ArtPaint::Readable(const Color& background, const Color& preferred) {
    // Either test is enough. Pure red on pure blue differs in luma by only 0.185, yet their
    // distance of 1.41 lets red through.
    if (std::abs(Luma(background) - Luma(preferred)) > 0.28f || Distance(background, preferred) > 0.6f) return preferred;
    return Luma(background) > 0.55f ? Color::Hex(0x14213d) : Color::White();
}

void ArtPaint::AppendQuad(std::vector<glm::vec2>& pts, glm::vec2 a, glm::vec2 c, glm::vec2 b, int steps) {
    // Starting at 1 leaves out point a, so curves can be chained without doubling the point where
    // they join.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float u = 1 - t;
        pts.push_back(a * (u * u) + c * (2 * u * t) + b * (t * t));
    }
}

std::vector<glm::vec2> ArtPaint::RoundedRect(float x, float y, float w, float h, float r) {
    // A radius above half the shorter side would make the corner centres cross.
    r = std::clamp(r, 0.0f, std::min(w, h) * 0.5f);
    std::vector<glm::vec2> pts;
    const int steps = 8;
    // Corner centres run top right, bottom right, bottom left, top left, with y growing downwards.
    // Each start angle matches its corner, so the arcs join into one ring of 4 * 9 = 36 points.
    const glm::vec2 c[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    const float start[4] = {-1.5707964f, 0.0f, 1.5707964f, 3.1415927f};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= steps; ++i) {
            const float a = start[k] + 1.5707964f * static_cast<float>(i) / steps;
            pts.push_back(c[k] + glm::vec2(std::cos(a), std::sin(a)) * r);
        }
    return pts;
}

std::vector<glm::vec2> ArtPaint::Inset(const std::vector<glm::vec2>& pts, float d) {
    const size_t n = pts.size();
    if (n < 3) return pts;
    // Signed area decides which side is inside.
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 a = pts[i], b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // With a positive area, turning an edge by (-y, x) points inwards; a negative area flips it.
    // The caller may therefore list points in either direction.
    const float side = area > 0 ? 1.0f : -1.0f;
    std::vector<glm::vec2> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        auto normal = [&](glm::vec2 a, glm::vec2 b) {
            glm::vec2 e = b - a;
            const float len = glm::length(e);
            // Doubled points, as a rounded rectangle of radius 0 has, give no direction; the zero
            // normal leaves the choice to the neighbouring edge.
            if (len < 1e-5f) return glm::vec2(0.0f);
            e /= len;
            return glm::vec2(-e.y, e.x) * side;
        };
        const glm::vec2 n1 = normal(prev, cur), n2 = normal(cur, next);
        glm::vec2 m = n1 + n2;
        const float ml = glm::length(m);
        // Opposite normals cancel out, and dividing by their length would fail, so the point
        // follows the first edge's normal alone.
        if (ml < 1e-5f) {
            out.push_back(cur + n1 * d);
            continue;
        }
        m /= ml;
        // Mitre length, capped so sharp points do not shoot away.
        const float cosHalf = std::max(0.35f, glm::dot(m, n1 == glm::vec2(0.0f) ? n2 : n1));
        // At a right angle cosHalf is 0.707, so the vertex moves 1.41 d and both edges move by
        // exactly d. The cap of 0.35 limits the move to about 2.86 d.
        out.push_back(cur + m * (d / cosHalf));
    }
    return out;
}

void ArtPaint::FillRoundedRect(PixelBuffer& img, float x, float y, float w, float h, float r, const Color& c) {
    img.FillPolygon(RoundedRect(x, y, w, h, r), c);
}

void ArtPaint::ApplyMask(PixelBuffer& layer, const PixelBuffer& mask) {
    const int w = std::min(layer.width(), mask.width()), h = std::min(layer.height(), mask.height());
    uint8_t* p = layer.data();
    const uint8_t* m = mask.data();
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            uint8_t& a = p[(static_cast<size_t>(y) * layer.width() + x) * 4 + 3];
            // Pixels beyond the mask's edge count as clear, so a smaller mask wipes the rest of
            // the layer.
            const int ma = (x < w && y < h) ? m[(static_cast<size_t>(y) * mask.width() + x) * 4 + 3] : 0;
            // Adding 127 rounds to nearest: 200 * 200 / 255 is 156.86 and gives 157, where plain
            // division would give 156.
            a = static_cast<uint8_t>((a * ma + 127) / 255);
        }
}

void ArtPaint::Cut(PixelBuffer& layer, const PixelBuffer& cutter) {
    uint8_t* p = layer.data();
    const uint8_t* m = cutter.data();
    // Only the overlap is visited: beyond the cutter nothing is punched out and the layer keeps
    // its alpha.
    for (int y = 0; y < std::min(layer.height(), cutter.height()); ++y)
        for (int x = 0; x < std::min(layer.width(), cutter.width()); ++x) {
            uint8_t& a = p[(static_cast<size_t>(y) * layer.width() + x) * 4 + 3];
            const int keep = 255 - m[(static_cast<size_t>(y) * cutter.width() + x) * 4 + 3];
            a = static_cast<uint8_t>((a * keep + 127) / 255);
        }
}

PixelBuffer ArtPaint::PolygonMask(int w, int h, const std::vector<glm::vec2>& pts) {
    PixelBuffer m(w, h);
    m.FillPolygon(pts, Color::White());
    return m;
}

mw::Rect ArtPaint::DrawText(PixelBuffer& img, std::string_view utf8, const mw::Rect& box, const Color& c, float maxSize,
                            mw::FontStyle style) {
    mw::Font& font = mw::Font::Get(style);
    // With nothing to draw, the result is an empty rectangle at the middle of the box.
    if (!font.valid() || utf8.empty()) return {box.x + box.w * 0.5f, box.y + box.h * 0.5f, 0, 0};
    mw::TextStyle ts;
    ts.size = maxSize;
    ts.shrinkToFit = true;
    ts.minSize = 4.0f;
    ts.align = mw::TextAlign::Center;
    ts.valign = mw::TextVAlign::Middle;
    ts.color = c;
    const mw::TextLayout layout = font.Layout(utf8, box, ts);
    if (layout.quads.empty()) return {box.x + box.w * 0.5f, box.y + box.h * 0.5f, 0, 0};

    // Ink bounds, then the shift that puts their middle on the box's middle (whole pixels keep
    // the glyph edges crisp).
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const auto& q : layout.quads) {
        x0 = std::min(x0, q.rect.x), y0 = std::min(y0, q.rect.y);
        x1 = std::max(x1, q.rect.right()), y1 = std::max(y1, q.rect.bottom());
    }
    const float dx = std::round(box.x + box.w * 0.5f - (x0 + x1) * 0.5f);
    const float dy = std::round(box.y + box.h * 0.5f - (y0 + y1) * 0.5f);

    for (const auto& q : layout.quads) {
        if (!q.texture) continue;
        const PixelBuffer& atlas = q.texture->image();
        const float sx0 = q.uv.x * atlas.width(), sy0 = q.uv.y * atlas.height();
        const float sx1 = q.uv.z * atlas.width(), sy1 = q.uv.w * atlas.height();
        // Atlas texels per image pixel; the floor of 1 prevents division by zero for glyphs
        // without width or height.
        const float scaleX = (sx1 - sx0) / std::max(1.0f, q.rect.w), scaleY = (sy1 - sy0) / std::max(1.0f, q.rect.h);
        const float rx = q.rect.x + dx, ry = q.rect.y + dy;
        auto alphaAt = [&](int x, int y) {
            // Texels outside this glyph's own cell read as clear, so the blending below cannot
            // pick up its neighbours in the atlas.
            if (x < sx0 || y < sy0 || x >= sx1 || y >= sy1) return 0.0f;
            return atlas.GetPixel(x, y).a;
        };
        for (int y = static_cast<int>(std::floor(ry)); y < static_cast<int>(std::ceil(ry + q.rect.h)); ++y)
            for (int x = static_cast<int>(std::floor(rx)); x < static_cast<int>(std::ceil(rx + q.rect.w)); ++x) {
                // Pixel centres are mapped to texel centres, hence the two halves. At scale 1 with
                // a whole-pixel position fx and fy land on whole texels if the cell starts on one,
                // and the glyph is copied without blur.
                const float fx = sx0 + (x + 0.5f - rx) * scaleX - 0.5f, fy = sy0 + (y + 0.5f - ry) * scaleY - 0.5f;
                const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
                const float tx = fx - ix, ty = fy - iy;
                const float a = (alphaAt(ix, iy) * (1 - tx) + alphaAt(ix + 1, iy) * tx) * (1 - ty) +
                                (alphaAt(ix, iy + 1) * (1 - tx) + alphaAt(ix + 1, iy + 1) * tx) * ty;
                if (a > 0) img.BlendPixel(x, y, c, a);
            }
    }
    return {x0 + dx, y0 + dy, x1 - x0, y1 - y0};
}

// Each step can be undone, since the multipliers are odd, so different inputs never share a
// result. Zero stays zero.
uint32_t ArtPaint::Hash(uint32_t x) {
    // A 32-bit integer finaliser: every input bit reaches every output bit.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
