/*
 * Rasterises shapes into an in-memory RGBA image, four bytes per pixel, and can resize it, combine
 * it with another image or save it as PNG. Shapes, gradients and blits end in BlendPixel, which
 * mixes a colour with what GetPixel reads back and stores the result through SetPixel. Smooth
 * edges come from a coverage between 0 and 1 that scales the alpha. Fill and Copy write bytes
 * directly, so they replace alpha instead of blending.
 */
#include "engine/render/Image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace mw {

namespace {
// Rounds to nearest after clamping, so 0.5 becomes 128 and out-of-range colours saturate instead
// of wrapping.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Projects p onto the segment and clamps to its ends, so points past an end measure to that end. A
// zero-length segment gives t = 0, the distance to a, without dividing by zero.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}
}  // namespace

// Negative sizes become 0. The buffer size is computed from width_ and height_, so they must be
// declared before pixels_ in the class.
Image::Image(int width, int height, const Color& fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
    Fill(fill);
}

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = ToByte(c.a);
}

// Source-over with straight (not premultiplied) alpha, hence the division by outA. Half-opaque
// over half-opaque gives outA = 0.5 + 0.5 × 0.5 = 0.75, with the new colour weighing 0.5 / 0.75 =
// 2/3.
void Image::BlendPixel(int x, int y, const Color& c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    const Color d = GetPixel(x, y);
    const float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    auto mix = [&](float s, float dd) { return (s * a + dd * d.a * (1 - a)) / outA; };
    SetPixel(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

void Image::Fill(const Color& c) {
    const uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, &pixels_[i]);
}

// Blends, so a translucent colour builds up over repeated calls; the rectangle is clipped to the
// image first.
void Image::FillRect(int x, int y, int w, int h, const Color& c) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) BlendPixel(xx, yy, c);
}

void Image::FillCircle(float cx, float cy, float r, const Color& c) { FillEllipse(cx, cy, r, r, c); }

void Image::FillEllipse(float cx, float cy, float rx, float ry, const Color& c) {
    if (rx <= 0 || ry <= 0) return;
    // One extra pixel on each side leaves room for the faded rim.
    const int x0 = static_cast<int>(std::floor(cx - rx - 1)), x1 = static_cast<int>(std::ceil(cx + rx + 1));
    const int y0 = static_cast<int>(std::floor(cy - ry - 1)), y1 = static_cast<int>(std::ceil(cy + ry + 1));
    // The smaller radius turns the normalised distance into pixels. With radii 10 and 4, a point
    // 1.1 radii out gives d = 0.1 × 4 = 0.4 and a coverage of 0.1.
    const float rmin = std::min(rx, ry);
    for (int y = std::max(0, y0); y < std::min(height_, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // Signed distance to the rim in pixels (approximate for ellipses): one pixel of fade.
            const float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * rmin;
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0) BlendPixel(x, y, c, cover);
        }
}

// Even-odd scanline fill: each pixel row is sampled at four heights and the horizontal coverage of
// the spans is averaged. The outline closes itself from the last point to the first.
void Image::FillPolygon(const std::vector<glm::vec2>& pts, const Color& c) {
    if (pts.size() < 3) return;
    float minY = pts[0].y, maxY = pts[0].y;
    for (const auto& p : pts) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(maxY)));
    constexpr int kSub = 4;
    std::vector<float> coverage(static_cast<size_t>(width_));
    std::vector<float> xs;
    for (int y = y0; y < y1; ++y) {
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        for (int s = 0; s < kSub; ++s) {
            // Samples sit in the middle of each quarter row: 3.125, 3.375, 3.625 and 3.875 for y =
            // 3.
            const float sy = y + (s + 0.5f) / kSub;
            xs.clear();
            for (size_t i = 0; i < pts.size(); ++i) {
                const glm::vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
                // The half-open test counts a vertex shared by two edges once when the outline
                // passes through it, which keeps the crossings paired. It also skips horizontal
                // edges, so b.y - a.y is not zero here.
                if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t i = 0; i + 1 < xs.size(); i += 2) {
                // Spans cover pixel centres between the crossings, with fractional ends.
                const float l = std::max(0.0f, xs[i]), r = std::min(static_cast<float>(width_), xs[i + 1]);
                for (int x = static_cast<int>(std::floor(l)); x < static_cast<int>(std::ceil(r)); ++x) {
                    // A span from 2.25 to 4.5 covers pixel 2 by 0.75, pixel 3 by 1 and pixel 4 by
                    // 0.5; each sample adds a quarter of that.
                    const float cover = std::min(r, x + 1.0f) - std::max(l, static_cast<float>(x));
                    if (cover > 0 && x >= 0 && x < width_) coverage[static_cast<size_t>(x)] += cover / kSub;
                }
            }
        }
        // Blending once per row, after all samples are summed, keeps a translucent fill from being
        // layered over itself.
        for (int x = 0; x < width_; ++x)
            if (coverage[static_cast<size_t>(x)] > 0) BlendPixel(x, y, c, std::min(1.0f, coverage[static_cast<size_t>(x)]));
    }
}

void Image::DrawLine(glm::vec2 a, glm::vec2 b, float thickness, const Color& c) {
    const float r = thickness * 0.5f;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - r - 1)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(std::max(a.x, b.x) + r + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - r - 1)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(std::max(a.y, b.y) + r + 1)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float d = SegmentDistance({x + 0.5f, y + 0.5f}, a, b) - r;
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0) BlendPixel(x, y, c, cover);
        }
}

void Image::FillGradient(int x, int y, int w, int h, const Color& from, const Color& to, bool vertical) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
            // Measured from the unclipped origin, so clipping doesn't shift the colours. The last
            // row or column reaches `to` exactly: h = 5 gives 0, 0.25, 0.5, 0.75, 1. A single row
            // or column uses `from`.
            const float t = vertical ? (h > 1 ? (yy - y) / static_cast<float>(h - 1) : 0.0f)
                                     : (w > 1 ? (xx - x) / static_cast<float>(w - 1) : 0.0f);
            BlendPixel(xx, yy, Lerp(from, to, t));
        }
}

void Image::Blit(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height_; ++sy)
        for (int sx = 0; sx < src.width_; ++sx) BlendPixel(x + sx, y + sy, src.GetPixel(sx, sy));
}

// Unlike Blit, transparent source pixels overwrite the destination too.
void Image::Copy(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height_; ++sy)
        for (int sx = 0; sx < src.width_; ++sx) {
            const int dx = x + sx, dy = y + sy;
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
            std::copy_n(&src.pixels_[(static_cast<size_t>(sy) * src.width_ + sx) * 4], 4,
                        &pixels_[(static_cast<size_t>(dy) * width_ + dx) * 4]);
        }
}

// Bilinear sampling with pixel centres aligned: going from width 4 to 2, x = 0 samples at 0.5, an
// even mix of pixels 0 and 1. At most four source pixels are read per result, so strong reductions
// skip some: from 8 to 2, column 0 is never read.
Image Image::Resized(int w, int h) const {
    Image out(w, h);
    // Without this, the clamps below would get an upper bound of -1.
    if (empty()) return out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = std::clamp((x + 0.5f) * width_ / w - 0.5f, 0.0f, width_ - 1.0f);
            const float fy = std::clamp((y + 0.5f) * height_ / h - 0.5f, 0.0f, height_ - 1.0f);
            const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
            const int jx = std::min(ix + 1, width_ - 1), jy = std::min(iy + 1, height_ - 1);
            const float tx = fx - ix, ty = fy - iy;
            const Color top = Lerp(GetPixel(ix, iy), GetPixel(jx, iy), tx);
            const Color bottom = Lerp(GetPixel(ix, jy), GetPixel(jx, jy), tx);
            out.SetPixel(x, y, Lerp(top, bottom, ty));
        }
    return out;
}

bool Image::WritePng(const std::string& path) const {
    if (empty()) return false;
    return stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) != 0;
}

}  // namespace mw
