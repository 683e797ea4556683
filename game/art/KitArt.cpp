#include "game/art/KitArt.h"

#include "game/art/ArtPaint.h"

#include <algorithm>
#include <cmath>

using mw::Color;
using mw::PixelBuffer;

namespace {

// The shirt lives in a square of side `side` placed at `origin`; unit coordinates below.
struct Frame {
    glm::vec2 origin;
    float side;
    glm::vec2 operator()(float x, float y) const { return origin + glm::vec2(x, y) * side; }
};

Frame FrameFor(float w, float h) {
    const float side = std::min(w, h);
    return {{(w - side) * 0.5f, (h - side) * 0.5f}, side};
}

std::vector<glm::vec2> BodyOutline(const Frame& f) {
    // Shoulders to hem; the arm-holes are where the sleeves join.
    return {f(0.36f, 0.10f), f(0.64f, 0.10f), f(0.80f, 0.17f), f(0.76f, 0.44f), f(0.77f, 0.90f),
            f(0.23f, 0.90f), f(0.24f, 0.44f), f(0.20f, 0.17f)};
}

std::vector<glm::vec2> Sleeve(const Frame& f, bool right) {
    auto m = [&](float x, float y) { return right ? f(x, y) : f(1.0f - x, y); };
    return {m(0.64f, 0.10f), m(0.80f, 0.17f), m(0.97f, 0.37f), m(0.86f, 0.47f), m(0.76f, 0.38f), m(0.70f, 0.14f)};
}

std::vector<glm::vec2> Cuff(const Frame& f, bool right) {
    auto m = [&](float x, float y) { return right ? f(x, y) : f(1.0f - x, y); };
    return {m(0.935f, 0.335f), m(0.97f, 0.37f), m(0.86f, 0.47f), m(0.825f, 0.435f)};
}

// Paints the pattern over a rectangle of the image (x0..x1 by y0..y1), stripes counted across it.
void PaintPattern(PixelBuffer& img, const KitRecipe& r, float x0, float y0, float x1, float y1, int stripes, int hoops) {
    const float w = x1 - x0, h = y1 - y0;
    img.FillPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, r.primary);
    switch (r.pattern) {
        case KitPattern::plain:
            break;
        case KitPattern::stripes: {
            const float sw = w / static_cast<float>(stripes);
            for (int i = 1; i < stripes; i += 2)
                img.FillPolygon({{x0 + sw * i, y0}, {x0 + sw * (i + 1), y0}, {x0 + sw * (i + 1), y1}, {x0 + sw * i, y1}},
                                r.secondary);
            break;
        }
        case KitPattern::hoops: {
            const float hh = h / static_cast<float>(hoops);
            for (int i = 1; i < hoops; i += 2)
                img.FillPolygon({{x0, y0 + hh * i}, {x1, y0 + hh * i}, {x1, y0 + hh * (i + 1)}, {x0, y0 + hh * (i + 1)}},
                                r.secondary);
            break;
        }
        case KitPattern::halves:
            img.FillPolygon({{x0 + w * 0.5f, y0}, {x1, y0}, {x1, y1}, {x0 + w * 0.5f, y1}}, r.secondary);
            break;
        case KitPattern::sash: {
            // A band from the top left corner down to the bottom right.
            const float band = std::min(w, h) * 0.22f;
            img.FillPolygon({{x0 - band, y0}, {x0 + band, y0}, {x1 + band, y1}, {x1 - band, y1}}, r.secondary);
            break;
        }
    }
}

}  // namespace

std::vector<glm::vec2> KitArt::ShirtOutline(float w, float h) {
    const Frame f = FrameFor(w, h);
    return {f(0.36f, 0.10f), f(0.64f, 0.10f), f(0.80f, 0.17f), f(0.97f, 0.37f), f(0.86f, 0.47f), f(0.76f, 0.40f),
            f(0.77f, 0.90f), f(0.23f, 0.90f), f(0.24f, 0.40f), f(0.14f, 0.47f), f(0.03f, 0.37f), f(0.20f, 0.17f)};
}

PixelBuffer KitArt::Draw(const KitRecipe& r, int w, int h) {
    w = std::max(1, w), h = std::max(1, h);
    PixelBuffer img(w, h);
    const Frame f = FrameFor(static_cast<float>(w), static_cast<float>(h));
    const float s = f.side;
    const Color edge = ArtPaint::Shade(ArtPaint::Luma(r.primary) < 0.2f ? r.secondary : r.primary, 0.35f);
    // The trim colour (collar, cuffs): the secondary, or a contrasting neutral when it would vanish.
    const Color trim = ArtPaint::Distance(r.primary, r.secondary) > 0.25f
                           ? r.secondary
                           : (ArtPaint::Luma(r.primary) > 0.6f ? Color::Hex(0x1b2a4a) : Color::White());

    // Dark outline first: the whole silhouette grown by a little.
    const auto outline = ShirtOutline(static_cast<float>(w), static_cast<float>(h));
    img.FillPolygon(ArtPaint::Inset(outline, -s * 0.018f), edge);

    // Sleeves: the primary colour (halves split them by side), shaded a touch darker than the body.
    for (bool right : {false, true}) {
        Color sleeve = r.primary;
        if (r.pattern == KitPattern::halves && right) sleeve = r.secondary;
        if (r.pattern == KitPattern::hoops) sleeve = r.primary;
        img.FillPolygon(Sleeve(f, right), sleeve);
        img.FillPolygon(Sleeve(f, right), Color(0, 0, 0, 0.10f));
        img.FillPolygon(Cuff(f, right), trim);
    }

    // Body: the pattern painted over the body's box, clipped to the body.
    const auto body = BodyOutline(f);
    PixelBuffer layer(w, h);
    const int stripes = 7;
    PaintPattern(layer, r, f.origin.x + s * 0.2f, f.origin.y + s * 0.1f, f.origin.x + s * 0.8f, f.origin.y + s * 0.9f,
                 stripes, 6);
    ArtPaint::ApplyMask(layer, ArtPaint::PolygonMask(w, h, body));
    img.Blit(layer, 0, 0);

    // Flat shading: the right side of the body is a facet turned from the light, and seams mark the sleeves.
    PixelBuffer shade(w, h);
    shade.FillPolygon({f(0.5f, 0.0f), f(1.0f, 0.0f), f(1.0f, 1.0f), f(0.5f, 1.0f)}, Color(0, 0, 0, 0.12f));
    shade.FillPolygon({f(0.2f, 0.86f), f(0.8f, 0.86f), f(0.8f, 0.92f), f(0.2f, 0.92f)}, Color(0, 0, 0, 0.12f));
    ArtPaint::ApplyMask(shade, ArtPaint::PolygonMask(w, h, body));
    img.Blit(shade, 0, 0);
    const float seam = std::max(1.0f, s * 0.012f);
    img.DrawLine(f(0.80f, 0.17f), f(0.76f, 0.40f), seam, edge.WithAlpha(0.55f));
    img.DrawLine(f(0.20f, 0.17f), f(0.24f, 0.40f), seam, edge.WithAlpha(0.55f));

    // Collar: a V neck in the trim colour with the inside of the shirt showing.
    img.FillPolygon({f(0.36f, 0.10f), f(0.64f, 0.10f), f(0.5f, 0.25f)}, trim);
    img.FillPolygon({f(0.40f, 0.10f), f(0.60f, 0.10f), f(0.5f, 0.205f)}, ArtPaint::Shade(r.primary, 0.55f));
    img.FillPolygon({f(0.40f, 0.10f), f(0.60f, 0.10f), f(0.5f, 0.205f)}, Color(0, 0, 0, 0.25f));
    return img;
}

PixelBuffer KitArt::Pattern(const KitRecipe& r, int size) {
    size = std::max(1, size);
    PixelBuffer img(size, size);
    const float s = static_cast<float>(size);
    // An even count of stripes and hoops so the pattern meets itself where the texture wraps.
    PaintPattern(img, r, 0, 0, s, s, 8, 8);
    if (r.pattern == KitPattern::sash) {
        // Repeat the band one width over so it wraps cleanly across the seam.
        const float band = s * 0.22f;
        img.FillPolygon({{-s - band, 0}, {-s + band, 0}, {band, s}, {-band, s}}, r.secondary);
        img.FillPolygon({{s - band, 0}, {s + band, 0}, {2 * s + band, s}, {2 * s - band, s}}, r.secondary);
    }
    return img;
}

std::shared_ptr<mw::Texture> KitArt::KitTexture(const KitRecipe& r, int size) {
    return mw::Texture::Create(Pattern(r, size), mw::TextureFilter::Mipmapped, mw::TextureWrap::Repeat);
}
