#include "engine/render/PixelBuffer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace mw {

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// "Source over" in 8-bit integers: `src` (its colour, alpha `a` 1..255) over the pixel at `p`.
inline void Blend(uint8_t* p, const uint8_t src[3], int a) {
    if (a >= 255) {
        p[0] = src[0], p[1] = src[1], p[2] = src[2], p[3] = 255;
        return;
    }
    // Weights of source and destination, both scaled by 255 × 255.
    const int ws = a * 255, wd = p[3] * (255 - a);
    const int sum = ws + wd;
    for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>((src[k] * ws + p[k] * wd + sum / 2) / sum);
    p[3] = static_cast<uint8_t>((sum + 127) / 255);
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}
}  // namespace

PixelBuffer::PixelBuffer(int width, int height, const Color& fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
    Fill(fill);
}

Color PixelBuffer::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void PixelBuffer::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = ToByte(c.a);
}

void PixelBuffer::BlendPixel(int x, int y, const Color& c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const int a = ToByte(c.a * coverage);
    if (a <= 0) return;
    const uint8_t src[3] = {ToByte(c.r), ToByte(c.g), ToByte(c.b)};
    Blend(&pixels_[(static_cast<size_t>(y) * width_ + x) * 4], src, a);
}

void PixelBuffer::Fill(const Color& c) {
    const uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, &pixels_[i]);
}

void PixelBuffer::FillRect(int x, int y, int w, int h, const Color& c) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    const int a = ToByte(c.a);
    if (a == 0) return;
    const uint8_t src[3] = {ToByte(c.r), ToByte(c.g), ToByte(c.b)};
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) Blend(&pixels_[(static_cast<size_t>(yy) * width_ + xx) * 4], src, a);
}

void PixelBuffer::FillCircle(float cx, float cy, float r, const Color& c) { FillEllipse(cx, cy, r, r, c); }

void PixelBuffer::FillEllipse(float cx, float cy, float rx, float ry, const Color& c) {
    if (rx <= 0 || ry <= 0) return;
    const int x0 = static_cast<int>(std::floor(cx - rx - 1)), x1 = static_cast<int>(std::ceil(cx + rx + 1));
    const int y0 = static_cast<int>(std::floor(cy - ry - 1)), y1 = static_cast<int>(std::ceil(cy + ry + 1));
    const float rmin = std::min(rx, ry);
    const int alpha = ToByte(c.a);
    if (alpha == 0) return;
    const uint8_t src[3] = {ToByte(c.r), ToByte(c.g), ToByte(c.b)};
    // Pixels nearer the centre than this (in units of the radius) are wholly covered: a row's
    // middle is one run of the plain colour, and only its two ends need the rim's fade.
    const float inner = 1.0f - 0.5f / rmin;
    for (int y = std::max(0, y0); y < std::min(height_, y1); ++y) {
        const float dy = (y + 0.5f - cy) / ry;
        float fullHalf = -1.0f;  // half width of the covered run, in pixels
        if (inner > 0 && dy * dy < inner * inner) fullHalf = rx * std::sqrt(inner * inner - dy * dy) - 0.01f;
        uint8_t* row = &pixels_[static_cast<size_t>(y) * width_ * 4];
        for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) {
            const float px = x + 0.5f - cx;
            if (std::abs(px) < fullHalf) {
                Blend(row + static_cast<size_t>(x) * 4, src, alpha);
                continue;
            }
            const float dx = px / rx;
            // Signed distance to the rim in pixels (approximate for ellipses): one pixel of fade.
            const float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * rmin;
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            const int a = ToByte(c.a * cover);
            if (a > 0) Blend(row + static_cast<size_t>(x) * 4, src, a);
        }
    }
}

void PixelBuffer::FillPolygon(const std::vector<glm::vec2>& pts, const Color& c) {
    if (pts.size() < 3 || empty()) return;
    float minY = pts[0].y, maxY = pts[0].y, minX = pts[0].x, maxX = pts[0].x;
    for (const auto& p : pts) {
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(maxY)));
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(maxX)) + 1);
    if (y0 >= y1 || x0 >= x1) return;
    // Coverage in 1/256 of a pixel per scanline, four scanlines a row (so 1024 is a full pixel),
    // kept only over the polygon's own columns. Whole pixels inside a span go into a running
    // difference, so a span costs its two ends whatever its length.
    constexpr int kSub = 4, kOne = 256;
    const int n = x1 - x0;
    std::vector<int> cover(static_cast<size_t>(n) + 1), run(static_cast<size_t>(n) + 1);
    std::vector<float> xs;
    const int alpha = ToByte(c.a);
    if (alpha == 0) return;
    const uint8_t src[3] = {ToByte(c.r), ToByte(c.g), ToByte(c.b)};
    const float left = static_cast<float>(x0), right = static_cast<float>(x1);
    for (int y = y0; y < y1; ++y) {
        int lo = n, hi = -1;  // touched columns
        for (int s = 0; s < kSub; ++s) {
            const float sy = y + (s + 0.5f) / kSub;
            xs.clear();
            for (size_t i = 0; i < pts.size(); ++i) {
                const glm::vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
                if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t i = 0; i + 1 < xs.size(); i += 2) {
                const float l = std::clamp(xs[i], left, right), r = std::clamp(xs[i + 1], left, right);
                const int fl = static_cast<int>(std::lround((l - left) * kOne));
                const int fr = static_cast<int>(std::lround((r - left) * kOne));
                if (fr <= fl) continue;
                const int a = fl / kOne, b = (fr - 1) / kOne;  // first and last column touched
                lo = std::min(lo, a), hi = std::max(hi, b);
                if (a == b) {
                    cover[static_cast<size_t>(a)] += fr - fl;
                    continue;
                }
                cover[static_cast<size_t>(a)] += (a + 1) * kOne - fl;
                cover[static_cast<size_t>(b)] += fr - b * kOne;
                run[static_cast<size_t>(a) + 1] += kOne;
                run[static_cast<size_t>(b)] -= kOne;
            }
        }
        if (hi < lo) continue;
        uint8_t* row = &pixels_[(static_cast<size_t>(y) * width_ + x0) * 4];
        int whole = 0;
        for (int x = lo; x <= hi; ++x) {
            whole += run[static_cast<size_t>(x)];
            const int sum = std::min(kSub * kOne, cover[static_cast<size_t>(x)] + whole);
            cover[static_cast<size_t>(x)] = 0;
            run[static_cast<size_t>(x)] = 0;
            const int a = (alpha * sum + kSub * kOne / 2) / (kSub * kOne);
            if (a > 0) Blend(row + static_cast<size_t>(x) * 4, src, a);
        }
        run[static_cast<size_t>(hi) + 1] = 0;
    }
}

void PixelBuffer::DrawLine(glm::vec2 a, glm::vec2 b, float thickness, const Color& c) {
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

void PixelBuffer::FillGradient(int x, int y, int w, int h, const Color& from, const Color& to, bool vertical) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    if (x0 >= x1 || y0 >= y1) return;
    // The colour changes along one axis only: it is worked out once a row (or a column) in
    // 8-bit channels, and each span is blended in integers.
    struct Step {
        uint8_t src[3];
        int a;
    };
    auto at = [&](int i, int n) {
        const Color c = Lerp(from, to, n > 1 ? i / static_cast<float>(n - 1) : 0.0f);
        return Step{{ToByte(c.r), ToByte(c.g), ToByte(c.b)}, ToByte(c.a)};
    };
    if (vertical) {
        for (int yy = y0; yy < y1; ++yy) {
            const Step s = at(yy - y, h);
            if (s.a <= 0) continue;
            uint8_t* row = &pixels_[(static_cast<size_t>(yy) * width_ + x0) * 4];
            for (int xx = x0; xx < x1; ++xx, row += 4) Blend(row, s.src, s.a);
        }
        return;
    }
    std::vector<Step> columns;
    columns.reserve(static_cast<size_t>(x1 - x0));
    for (int xx = x0; xx < x1; ++xx) columns.push_back(at(xx - x, w));
    for (int yy = y0; yy < y1; ++yy) {
        uint8_t* row = &pixels_[(static_cast<size_t>(yy) * width_ + x0) * 4];
        for (const Step& s : columns) {
            if (s.a > 0) Blend(row, s.src, s.a);
            row += 4;
        }
    }
}

void PixelBuffer::Blit(const PixelBuffer& src, int x, int y) {
    for (int sy = std::max(0, -y); sy < std::min(src.height_, height_ - y); ++sy)
        for (int sx = std::max(0, -x); sx < std::min(src.width_, width_ - x); ++sx) {
            const uint8_t* s = &src.pixels_[(static_cast<size_t>(sy) * src.width_ + sx) * 4];
            if (s[3] > 0) Blend(&pixels_[(static_cast<size_t>(y + sy) * width_ + x + sx) * 4], s, s[3]);
        }
}

void PixelBuffer::Copy(const PixelBuffer& src, int x, int y) {
    for (int sy = 0; sy < src.height_; ++sy)
        for (int sx = 0; sx < src.width_; ++sx) {
            const int dx = x + sx, dy = y + sy;
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
            std::copy_n(&src.pixels_[(static_cast<size_t>(sy) * src.width_ + sx) * 4], 4,
                        &pixels_[(static_cast<size_t>(dy) * width_ + dx) * 4]);
        }
}

PixelBuffer PixelBuffer::Resized(int w, int h) const {
    PixelBuffer out(w, h);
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

bool PixelBuffer::WritePng(const std::string& path) const {
    if (empty()) return false;
    return stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) != 0;
}

}  // namespace mw
