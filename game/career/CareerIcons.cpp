/*
 * Paints the career icons as white shapes on a square pixel buffer and hands them out as shared
 * textures. Get looks up the pair of kind and size in a static map and calls Paint only when that
 * pair has no texture yet, so later requests share the first result. The shapes are laid out in
 * fractions of the side length, with y growing downwards, so one drawing serves every size.
 */
#include "game/career/CareerIcons.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "game/art/ArtPaint.h"
#include "game/art/CrestArt.h"

namespace CareerIcons {
namespace {

using mw::Color;

// A pixel no shape covers stays as the new buffer left it. At size 128 the basic stroke t is about
// 11.5 pixels, and the kinds scale it for thinner or heavier lines.
mw::PixelBuffer Paint(Kind kind, int size) {
    const float s = static_cast<float>(size);
    const Color c = Color::White();
    const float t = s * 0.09f;  // stroke
    mw::PixelBuffer img(size, size);
    switch (kind) {
        case Kind::Defence: {
            const auto shape = CrestArt::ShieldOutline(s);
            img.FillPolygon(shape, c);
            // A hollow band keeps it a badge, not a blob.
            mw::PixelBuffer cut = ArtPaint::PolygonMask(size, size, ArtPaint::Inset(shape, s * 0.11f));
            // The inner shield is taken out of the cut mask first, which leaves a ring between
            // insets of 0.11 and 0.2 of the size, about 14 and 26 pixels at 128. Cutting with the
            // whole mask would empty the middle and leave just the rim.
            mw::PixelBuffer inner = ArtPaint::PolygonMask(size, size, ArtPaint::Inset(shape, s * 0.2f));
            ArtPaint::Cut(cut, inner);
            ArtPaint::Cut(img, cut);
            break;
        }
        case Kind::Midfield: {
            // Up and down arrows side by side.
            img.DrawLine({s * 0.33f, s * 0.22f}, {s * 0.33f, s * 0.84f}, t, c);
            // The head spans 0.06 to 0.32 and the shaft starts at 0.22, so the two overlap and no
            // gap shows at small sizes.
            img.FillPolygon({{s * 0.33f, s * 0.06f}, {s * 0.14f, s * 0.32f}, {s * 0.52f, s * 0.32f}}, c);
            img.DrawLine({s * 0.67f, s * 0.16f}, {s * 0.67f, s * 0.78f}, t, c);
            img.FillPolygon({{s * 0.67f, s * 0.94f}, {s * 0.48f, s * 0.68f}, {s * 0.86f, s * 0.68f}}, c);
            break;
        }
        case Kind::Attack: {
            // A ball flying into the top corner of a goal.
            const float post = t * 0.8f;
            img.DrawLine({s * 0.08f, s * 0.9f}, {s * 0.08f, s * 0.14f}, post, c);
            img.DrawLine({s * 0.08f, s * 0.14f}, {s * 0.92f, s * 0.14f}, post, c);
            img.DrawLine({s * 0.92f, s * 0.14f}, {s * 0.92f, s * 0.9f}, post, c);
            img.FillCircle(s * 0.66f, s * 0.38f, s * 0.13f, c);
            // Two streaks behind the ball, the second thinner and fainter, suggest its path.
            img.DrawLine({s * 0.22f, s * 0.84f}, {s * 0.5f, s * 0.54f}, t * 0.6f, c.WithAlpha(0.7f));
            img.DrawLine({s * 0.36f, s * 0.9f}, {s * 0.58f, s * 0.62f}, t * 0.5f, c.WithAlpha(0.5f));
            break;
        }
        case Kind::Table: {
            for (int row = 0; row < 4; ++row) {
                // Rows start at 0.16, 0.36, 0.56 and 0.76 of the height; each is 0.12 tall, which
                // leaves gaps of 0.08.
                const float y = s * (0.16f + 0.2f * static_cast<float>(row));
                ArtPaint::FillRoundedRect(img, s * 0.1f, y, s * 0.16f, s * 0.12f, s * 0.03f, c);
                ArtPaint::FillRoundedRect(img, s * 0.32f, y, s * 0.58f, s * 0.12f, s * 0.03f, c);
            }
            break;
        }
        case Kind::Fixtures: {
            ArtPaint::FillRoundedRect(img, s * 0.1f, s * 0.16f, s * 0.8f, s * 0.74f, s * 0.08f, c);
            mw::PixelBuffer holes(size, size);
            holes.FillRect(static_cast<int>(s * 0.16f), static_cast<int>(s * 0.36f), static_cast<int>(s * 0.68f),
                           static_cast<int>(s * 0.48f), c);
            // The hole leaves a thin frame and a deeper strip at the top. The day cells are drawn
            // after this cut, or it would erase them.
            ArtPaint::Cut(img, holes);
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 3; ++col)
                    ArtPaint::FillRoundedRect(img, s * (0.2f + 0.22f * static_cast<float>(col)),
                                              s * (0.42f + 0.22f * static_cast<float>(row)), s * 0.16f, s * 0.14f,
                                              s * 0.02f, c);
            img.DrawLine({s * 0.3f, s * 0.06f}, {s * 0.3f, s * 0.24f}, t * 0.8f, c);
            img.DrawLine({s * 0.7f, s * 0.06f}, {s * 0.7f, s * 0.24f}, t * 0.8f, c);
            break;
        }
        case Kind::Tick:
            // Both strokes share the corner at 0.4, 0.78, so the tick has no break.
            img.DrawLine({s * 0.16f, s * 0.54f}, {s * 0.4f, s * 0.78f}, t * 1.3f, c);
            img.DrawLine({s * 0.4f, s * 0.78f}, {s * 0.86f, s * 0.24f}, t * 1.3f, c);
            break;
    }
    return img;
}

}  // namespace

std::shared_ptr<const mw::Texture> Get(Kind kind, int size) {
    static std::map<std::pair<int, int>, std::shared_ptr<mw::Texture>> cache;
    // Indexing adds an empty pointer for a new pair, and the reference lets the next line fill
    // that same entry.
    auto& slot = cache[{static_cast<int>(kind), size}];
    if (!slot) slot = mw::Texture::Create(Paint(kind, size));
    return slot;
}

}  // namespace CareerIcons
