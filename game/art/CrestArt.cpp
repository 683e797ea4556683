#include "game/art/CrestArt.h"

#include "game/art/ArtPaint.h"

#include <algorithm>
#include <cmath>

using mw::Color;
using mw::PixelBuffer;

namespace {

// A five-pointed star, one point up.
std::vector<glm::vec2> Star(glm::vec2 c, float r, float rotation = 0.0f) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707964f + rotation + 3.1415927f * static_cast<float>(i) / 5.0f;
        const float rr = (i % 2 == 0) ? r : r * 0.42f;
        pts.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * rr);
    }
    return pts;
}

// The second colour for the border: the club's secondary unless it would melt into the primary.
Color BorderColour(const CrestRecipe& r) {
    if (ArtPaint::Distance(r.primary, r.secondary) > 0.25f) return r.secondary;
    return ArtPaint::Luma(r.primary) > 0.6f ? Color::Hex(0x1b2a4a) : Color::White();
}

// Dark half of the flat-shaded field: a gentle shade over the right half.
void ShadeRightHalf(PixelBuffer& img, const PixelBuffer& fieldMask, float size) {
    PixelBuffer layer(img.width(), img.height());
    layer.FillPolygon({{size * 0.5f, 0}, {size, 0}, {size, size}, {size * 0.5f, size}}, Color(0, 0, 0, 0.13f));
    ArtPaint::ApplyMask(layer, fieldMask);
    img.Blit(layer, 0, 0);
}

void DrawInitials(PixelBuffer& img, const CrestRecipe& r, const mw::Rect& box, float maxSize, const Color& ink,
                  float size) {
    // A soft drop shadow in a darker primary keeps the letters apart from the field at small sizes.
    const float off = std::max(1.0f, std::round(size / 64.0f));
    PixelBuffer shadow(img.width(), img.height());
    ArtPaint::DrawText(shadow, r.initials, {box.x + off, box.y + off, box.w, box.h}, ArtPaint::Shade(r.primary, 0.45f).WithAlpha(0.55f),
                       maxSize);
    img.Blit(shadow, 0, 0);
    ArtPaint::DrawText(img, r.initials, box, ink, maxSize);
}

}  // namespace

std::vector<glm::vec2> CrestArt::ShieldOutline(float s) {
    // Flat top with rounded shoulders, straight sides, then curves meeting in a point.
    std::vector<glm::vec2> p;
    const float l = s * 0.13f, r = s * 0.87f, top = s * 0.08f, waist = s * 0.50f, tip = s * 0.95f;
    const float round = s * 0.06f;
    p.push_back({l, top + round});
    ArtPaint::AppendQuad(p, {l, top + round}, {l, top}, {l + round, top}, 4);
    // A shallow dip in the middle of the top edge.
    ArtPaint::AppendQuad(p, {l + round, top}, {s * 0.32f, top}, {s * 0.5f, top + s * 0.035f}, 6);
    ArtPaint::AppendQuad(p, {s * 0.5f, top + s * 0.035f}, {s * 0.68f, top}, {r - round, top}, 6);
    ArtPaint::AppendQuad(p, {r - round, top}, {r, top}, {r, top + round}, 4);
    p.push_back({r, waist});
    ArtPaint::AppendQuad(p, {r, waist}, {r, s * 0.80f}, {s * 0.5f, tip}, 14);
    ArtPaint::AppendQuad(p, {s * 0.5f, tip}, {l, s * 0.80f}, {l, waist}, 14);
    return p;
}

PixelBuffer CrestArt::Draw(const CrestRecipe& recipe, int size) {
    size = std::max(1, size);
    const float s = static_cast<float>(size);
    PixelBuffer img(size, size);
    const Color border = BorderColour(recipe);
    const Color outline = ArtPaint::Shade(ArtPaint::Luma(border) < 0.25f ? recipe.primary : border, 0.35f);
    const Color ink = ArtPaint::Readable(recipe.primary, border);

    if (recipe.shape == CrestShape::roundel) {
        const float c = s * 0.5f;
        img.FillCircle(c, c, s * 0.48f, outline);
        img.FillCircle(c, c, s * 0.455f, border);
        img.FillCircle(c, c, s * 0.355f, outline.WithAlpha(0.8f));
        img.FillCircle(c, c, s * 0.34f, recipe.primary);
        PixelBuffer field(size, size);
        field.FillCircle(c, c, s * 0.34f, Color::White());
        ShadeRightHalf(img, field, s);
        // A thin inner ring and two stars on the band, as on a stitched badge.
        PixelBuffer ring(size, size);
        ring.FillCircle(c, c, s * 0.305f, border);
        PixelBuffer hole(size, size);
        hole.FillCircle(c, c, s * 0.285f, Color::White());
        ArtPaint::Cut(ring, hole);
        img.Blit(ring, 0, 0);
        const Color starC = ArtPaint::Readable(border, recipe.primary);
        img.FillPolygon(Star({s * 0.095f, c}, s * 0.045f), starC);
        img.FillPolygon(Star({s * 0.905f, c}, s * 0.045f), starC);
        DrawInitials(img, recipe, {s * 0.25f, s * 0.29f, s * 0.5f, s * 0.42f}, s * 0.30f, ink, s);
        return img;
    }

    const auto shape = ShieldOutline(s);
    img.FillPolygon(shape, outline);
    const auto borderShape = ArtPaint::Inset(shape, s * 0.025f);
    img.FillPolygon(borderShape, border);
    const auto fieldShape = ArtPaint::Inset(shape, s * 0.075f);
    img.FillPolygon(ArtPaint::Inset(shape, s * 0.068f), outline.WithAlpha(0.8f));
    img.FillPolygon(fieldShape, recipe.primary);
    const PixelBuffer field = ArtPaint::PolygonMask(size, size, fieldShape);
    // A band of the second colour across the top: the classic club-badge chief.
    PixelBuffer chief(size, size);
    chief.FillRect(0, 0, size, static_cast<int>(std::round(s * 0.22f)), border);
    ArtPaint::ApplyMask(chief, field);
    img.Blit(chief, 0, 0);
    ShadeRightHalf(img, field, s);
    const Color starC = ArtPaint::Readable(border, recipe.primary);
    img.FillPolygon(Star({s * 0.5f, s * 0.16f}, s * 0.05f), starC);
    DrawInitials(img, recipe, {s * 0.2f, s * 0.28f, s * 0.6f, s * 0.40f}, s * 0.33f, ink, s);
    return img;
}
