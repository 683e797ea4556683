#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mw::ui {

namespace {

constexpr float kPi = 3.14159265358979f;
// Arcs are cut into as many pieces as keep them within about a third of a pixel of the true
// curve, so a small button corner costs a few triangles and a large disc stays round.
constexpr int kMaxCornerSegments = 24;
constexpr float kArcTolerancePixels = 0.35f;

int CornerSegments(float radius) {
    if (radius <= kArcTolerancePixels) return 1;
    // The last radius asked is asked again by every button of a screen: kept.
    static float lastRadius = -1;
    static int lastSegments = 1;
    if (radius == lastRadius) return lastSegments;
    const float step = 2.0f * std::acos(1.0f - kArcTolerancePixels / radius);
    lastRadius = radius;
    lastSegments = std::clamp(static_cast<int>(std::ceil(0.5f * kPi / step)), 2, kMaxCornerSegments);
    return lastSegments;
}

// Unit offsets of a quarter arc cut into `segments` pieces, for the four corners in turn
// (top right, bottom right, bottom left, top left), made once per piece count.
const glm::vec2* ArcOffsets(int segments) {
    static std::array<std::array<glm::vec2, 4 * (kMaxCornerSegments + 1)>, kMaxCornerSegments + 1> table;
    static std::array<bool, kMaxCornerSegments + 1> made{};
    auto& t = table[static_cast<size_t>(segments)];
    if (!made[static_cast<size_t>(segments)]) {
        int n = 0;
        for (int c = 0; c < 4; ++c)
            for (int s = 0; s <= segments; ++s) {
                const float a = (c + static_cast<float>(s) / static_cast<float>(segments)) * 0.5f * kPi;
                t[static_cast<size_t>(n++)] = {std::cos(a - 0.5f * kPi), std::sin(a - 0.5f * kPi)};
            }
        made[static_cast<size_t>(segments)] = true;
    }
    return t.data();
}

glm::vec2 UvAt(glm::vec2 p, const Rect& space, glm::vec4 uv) {
    const float tx = space.w > 0 ? (p.x - space.x) / space.w : 0.0f;
    const float ty = space.h > 0 ? (p.y - space.y) / space.h : 0.0f;
    return {uv.x + (uv.z - uv.x) * tx, uv.y + (uv.w - uv.y) * ty};
}

// Direction of a radial angle: 0 points up, angles grow clockwise on screen (y down).
glm::vec2 Direction(float a) { return {std::sin(a), -std::cos(a)}; }

float OriginAngle(FillOrigin o) {
    switch (o) {
        case FillOrigin::Top: return 0.0f;
        case FillOrigin::Right: return 0.5f * kPi;
        case FillOrigin::Bottom: return kPi;
        case FillOrigin::Left: return 1.5f * kPi;
    }
    return 0.0f;
}

}  // namespace

void AddRoundedRect(DrawList2D& list, const Rect& r, float radius, const Color& color, const Texture* texture,
                    const Rect& uvSpace, glm::vec4 uv) {
    radius = std::min(radius, 0.5f * std::min(r.w, r.h));
    if (radius < 0.5f) {
        const glm::vec2 a = UvAt({r.x, r.y}, uvSpace, uv), b = UvAt({r.right(), r.bottom()}, uvSpace, uv);
        list.AddQuad(r, color, texture, {a.x, a.y, b.x, b.y});
        return;
    }
    const int segments = CornerSegments(radius);
    const int ring = 4 * (segments + 1);
    std::array<Vertex2D, 4 * (kMaxCornerSegments + 1) + 1> v;
    std::array<uint32_t, 4 * (kMaxCornerSegments + 1) * 3> idx;
    const glm::vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    v[0] = {centre, UvAt(centre, uvSpace, uv), color};
    // Corner centres clockwise from the top right; each arc sweeps a quarter turn.
    const std::array<glm::vec2, 4> corners{glm::vec2{r.right() - radius, r.y + radius},
                                           glm::vec2{r.right() - radius, r.bottom() - radius},
                                           glm::vec2{r.x + radius, r.bottom() - radius},
                                           glm::vec2{r.x + radius, r.y + radius}};
    const glm::vec2* arc = ArcOffsets(segments);
    int n = 1;
    for (int c = 0; c < 4; ++c) {
        for (int s = 0; s <= segments; ++s) {
            const glm::vec2 p = corners[c] + arc[n - 1] * radius;
            v[n++] = {p, UvAt(p, uvSpace, uv), color};
        }
    }
    for (int i = 0; i < ring; ++i) {
        idx[i * 3 + 0] = 0;
        idx[i * 3 + 1] = static_cast<uint32_t>(1 + i);
        idx[i * 3 + 2] = static_cast<uint32_t>(1 + (i + 1) % ring);
    }
    list.AddTriangles(v.data(), ring + 1, idx.data(), ring * 3, texture);
}

void AddRadialFill(DrawList2D& list, const Rect& r, float amount, FillOrigin origin, bool clockwise,
                   const Color& color, const Texture* texture, glm::vec4 uv) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f || r.w <= 0 || r.h <= 0) return;
    const glm::vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    const glm::vec2 half{r.w * 0.5f, r.h * 0.5f};
    const float sign = clockwise ? 1.0f : -1.0f;
    const float start = OriginAngle(origin);
    const float sweep = amount * 2.0f * kPi;

    // Points on the rectangle's edge at the start, at every corner passed, and at the end, so
    // the fan follows the edges exactly.
    std::array<float, 8> steps;
    int count = 0;
    steps[count++] = 0.0f;
    const std::array<glm::vec2, 4> cornerDirs{glm::vec2{half.x, -half.y}, glm::vec2{half.x, half.y},
                                              glm::vec2{-half.x, half.y}, glm::vec2{-half.x, -half.y}};
    std::array<float, 4> cornerSteps;
    for (int i = 0; i < 4; ++i) {
        float a = std::atan2(cornerDirs[i].x, -cornerDirs[i].y);  // screen angle of the corner
        float d = sign * (a - start);                            // distance along the sweep
        d = std::fmod(d, 2.0f * kPi);
        if (d < 0) d += 2.0f * kPi;
        cornerSteps[i] = d;
    }
    std::sort(cornerSteps.begin(), cornerSteps.end());
    for (float d : cornerSteps)
        if (d > 1e-5f && d < sweep - 1e-5f) steps[count++] = d;
    steps[count++] = sweep;

    std::array<Vertex2D, 9> v;
    std::array<uint32_t, 24> idx;
    const Rect space = r;
    v[0] = {c, UvAt(c, space, uv), color};
    for (int i = 0; i < count; ++i) {
        const glm::vec2 d = Direction(start + sign * steps[i]);
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        const glm::vec2 p = c + d * std::min(tx, ty);
        v[1 + i] = {p, UvAt(p, space, uv), color};
    }
    int n = 0;
    for (int i = 0; i + 1 < count; ++i) {
        idx[n++] = 0;
        idx[n++] = 1 + i;
        idx[n++] = 2 + i;
    }
    list.AddTriangles(v.data(), 1 + count, idx.data(), n, texture);
}

void Image::SetSprite(std::shared_ptr<const Texture> texture, glm::vec4 uv) {
    // The old picture is still held while the new one is compared, so a new texture made where
    // a freed one lay can never pass for it.
    Change(sprite_, texture.get());
    spriteRef_ = std::move(texture);
    Change(uv_, uv);
}

void Image::SetFillAmount(float amount) { Change(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }

Rect Image::PictureRect(const Rect& rect) const {
    if (!preserveAspect_ || !sprite_ || sprite_->height() == 0 || rect.w <= 0 || rect.h <= 0) return rect;
    const float pw = std::abs(uv_.z - uv_.x) * sprite_->width();
    const float ph = std::abs(uv_.w - uv_.y) * sprite_->height();
    if (pw <= 0 || ph <= 0) return rect;
    const float aspect = pw / ph;
    Rect out = rect;
    if (rect.w / rect.h > aspect) {
        out.w = rect.h * aspect;
        out.x = rect.x + (rect.w - out.w) * 0.5f;
    } else {
        out.h = rect.w / aspect;
        out.y = rect.y + (rect.h - out.h) * 0.5f;
    }
    return out;
}

void Image::Populate(DrawList2D& list, const Rect& rect) {
    const Color c = drawColor();
    const Rect pic = PictureRect(rect);
    const float radius = cornerRadius_ * rectTransform().laidOutPixelScale().y;
    if (type_ == ImageType::Simple || (fillAmount_ >= 1.0f && fillMethod_ != FillMethod::Radial360)) {
        AddRoundedRect(list, pic, radius, c, sprite_, pic, uv_);
        return;
    }
    if (fillAmount_ <= 0.0f) return;
    if (fillMethod_ == FillMethod::Radial360) {
        AddRadialFill(list, pic, fillAmount_, fillOrigin_, fillClockwise_, c, sprite_, uv_);
        return;
    }
    Rect part = pic;
    if (fillMethod_ == FillMethod::Horizontal) {
        part.w = pic.w * fillAmount_;
        if (fillOrigin_ == FillOrigin::Right) part.x = pic.right() - part.w;
    } else {
        part.h = pic.h * fillAmount_;
        if (fillOrigin_ != FillOrigin::Top) part.y = pic.bottom() - part.h;
    }
    AddRoundedRect(list, part, radius, c, sprite_, pic, uv_);
}

}  // namespace mw::ui
