/*
 * Paints a portrait back to front on one square buffer, each layer covering the seams of the one
 * before. A small generator turns the recipe's seed into every colour, style and proportion first,
 * and the drawing steps then use those values without drawing again. Sizes are fractions of the
 * image side and y grows downwards, so a smaller y is higher up. Parts that need trimming, such as
 * shading, hair and beard, are built in a clear buffer of their own, masked or cut, and then
 * blitted onto the picture.
 */
#include "game/art/FaceArt.h"

#include "game/art/ArtPaint.h"

#include <algorithm>
#include <array>
#include <cmath>

using mw::Color;
using mw::PixelBuffer;

namespace {

// Successive deterministic draws from the seed.
class Dice {
public:
    // The seed is mixed once before use; after that the state is both the last result and the
    // input of the next, so a value depends on the seed and on how many draws came before it.
    explicit Dice(uint32_t seed) : state_(ArtPaint::Hash(seed ^ 0x5eed1234U)) {}
    uint32_t Next() { return state_ = ArtPaint::Hash(state_ + 0x9e3779b9U); }
    // Gives 0 to n-1. n must be above zero, and the remainder is taken unsigned so that a high bit
    // in the hash cannot make the index negative.
    int Pick(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24: the result runs
    // from 0 up to 16777215/16777216, so it never reaches 1.
    float Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }
    float Range(float a, float b) { return a + (b - a) * Unit(); }

private:
    uint32_t state_;
};

// The table length goes into Pick as the divisor, so adding, removing or reordering entries
// changes the colours existing seeds get. The same holds for the three tables below.
constexpr std::array<Color, 7> kSkin = {Color::Hex(0xf6d3b3), Color::Hex(0xeebf98), Color::Hex(0xd9a077),
                                        Color::Hex(0xc68a5e), Color::Hex(0xa36b43), Color::Hex(0x7d4e30),
                                        Color::Hex(0x5c3a24)};
constexpr std::array<Color, 7> kHair = {Color::Hex(0x1c1714), Color::Hex(0x3b2a20), Color::Hex(0x5e4030),
                                        Color::Hex(0x8a5a35), Color::Hex(0xc8a060), Color::Hex(0x9a3f22),
                                        Color::Hex(0x2a2420)};
constexpr std::array<Color, 8> kShirt = {Color::Hex(0xd6263b), Color::Hex(0x2457c5), Color::Hex(0x1f8a4c),
                                         Color::Hex(0xf2b705), Color::Hex(0x6a3fb5), Color::Hex(0xe8e8ec),
                                         Color::Hex(0x1b2a4a), Color::Hex(0xe86a1a)};
constexpr std::array<Color, 4> kIris = {Color::Hex(0x3a2618), Color::Hex(0x5a3a22), Color::Hex(0x3f6f9a),
                                        Color::Hex(0x4f7a3a)};

// Draws part of an ellipse as 12 straight pieces, both ends included. Angles are in radians, and
// with y downwards a positive sine lies below the centre.
void Arc(PixelBuffer& img, glm::vec2 c, float rx, float ry, float a0, float a1, float thick, const Color& col) {
    const int steps = 12;
    glm::vec2 prev = c + glm::vec2(std::cos(a0) * rx, std::sin(a0) * ry);
    for (int i = 1; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / steps;
        const glm::vec2 p = c + glm::vec2(std::cos(a) * rx, std::sin(a) * ry);
        img.DrawLine(prev, p, thick, col);
        prev = p;
    }
}

}  // namespace

PixelBuffer FaceArt::Draw(const FaceRecipe& recipe, int size) {
    // A zero or negative size becomes one pixel, so the buffers always have an area.
    size = std::max(1, size);
    const float s = static_cast<float>(size);
    PixelBuffer img(size, size);
    Dice dice(recipe.seed);

    // The order of the draws from here to the smile is part of the result: a new draw placed in
    // between would change every feature after it. Add new ones at the end.
    const Color skin = kSkin[static_cast<size_t>(dice.Pick(static_cast<int>(kSkin.size())))];
    const bool greying = dice.Pick(9) == 0;
    // A greying face (one remainder in nine) skips the table draw, so its shirt is chosen by the
    // number that would otherwise have picked the hair.
    const Color hair = greying ? Color::Hex(0x9a9a9a) : kHair[static_cast<size_t>(dice.Pick(static_cast<int>(kHair.size())))];
    const Color shirt = kShirt[static_cast<size_t>(dice.Pick(static_cast<int>(kShirt.size())))];
    const Color iris = kIris[static_cast<size_t>(dice.Pick(static_cast<int>(kIris.size())))];
    const int hairStyle = dice.Pick(6);  // 0 shaved, 1 crop, 2 side part, 3 curls, 4 quiff, 5 afro
    const int beard = dice.Pick(5);      // 0..2 none, 3 stubble, 4 full
    // Head width and height are half-sizes. At size 100 a draw of 0.5 gives a half-width of 22
    // pixels.
    const float headW = s * dice.Range(0.205f, 0.235f);
    const float headH = s * dice.Range(0.255f, 0.275f);
    const float eyeGap = s * dice.Range(0.085f, 0.1f);
    const float browTilt = s * dice.Range(-0.012f, 0.014f);
    const float smile = dice.Range(0.55f, 1.0f);

    const Color skinDark = ArtPaint::Shade(skin, 0.82f);
    const Color line = ArtPaint::Shade(skin, 0.45f);
    const glm::vec2 head(s * 0.5f, s * 0.44f);

    // Shoulders and shirt, then the neck.
    std::vector<glm::vec2> shoulders = {{s * 0.08f, s * 1.02f}, {s * 0.12f, s * 0.88f}};
    ArtPaint::AppendQuad(shoulders, {s * 0.12f, s * 0.88f}, {s * 0.16f, s * 0.78f}, {s * 0.34f, s * 0.76f}, 8);
    shoulders.push_back({s * 0.66f, s * 0.76f});
    ArtPaint::AppendQuad(shoulders, {s * 0.66f, s * 0.76f}, {s * 0.84f, s * 0.78f}, {s * 0.88f, s * 0.88f}, 8);
    // The outline starts and ends at 1.02 of the side, just past the bottom edge, so the shirt
    // runs off the picture without a gap.
    shoulders.push_back({s * 0.92f, s * 1.02f});
    img.FillPolygon(shoulders, shirt);
    PixelBuffer shirtShade(size, size);
    // For an odd size the right half takes the extra column: at size 5 it starts at 2 and is 3
    // wide.
    shirtShade.FillRect(size / 2, 0, size - size / 2, size, Color(0, 0, 0, 0.12f));
    ArtPaint::ApplyMask(shirtShade, ArtPaint::PolygonMask(size, size, shoulders));
    img.Blit(shirtShade, 0, 0);
    const float neckW = headW * 0.55f;
    // The neck starts well inside the head, which is painted later and hides the join: at size 100
    // it begins at 60 while the chin is at 69.5 or lower.
    img.FillPolygon({{head.x - neckW, s * 0.6f}, {head.x + neckW, s * 0.6f}, {head.x + neckW, s * 0.8f}, {head.x - neckW, s * 0.8f}},
                    skinDark);
    // Collar: a V in white trim over the shirt.
    const Color trim = ArtPaint::Luma(shirt) > 0.75f ? Color::Hex(0x1b2a4a) : Color::White();
    img.FillPolygon({{head.x - neckW * 1.35f, s * 0.76f}, {head.x, s * 0.9f}, {head.x + neckW * 1.35f, s * 0.76f},
                     {head.x + neckW * 1.05f, s * 0.76f}, {head.x, s * 0.855f}, {head.x - neckW * 1.05f, s * 0.76f}},
                    trim);
    // Fills the opening of the V with neck colour. It shares the three inner points of the trim
    // above, so change both together.
    img.FillPolygon({{head.x - neckW * 1.05f, s * 0.76f}, {head.x + neckW * 1.05f, s * 0.76f}, {head.x, s * 0.855f}}, skinDark);

    // Hair behind the head (long and full styles).
    if (hairStyle == 5) img.FillEllipse(head.x, head.y - headH * 0.25f, headW * 1.38f, headH * 1.05f, hair);
    if (hairStyle == 3)
        for (int i = 0; i < 9; ++i) {
            // Nine curls over the upper half circle, from pi to two pi: i = 0 is at the left, i =
            // 4 at the top and i = 8 at the right.
            const float a = 3.1415927f * (1.0f + static_cast<float>(i) / 8.0f);
            img.FillCircle(head.x + std::cos(a) * headW * 0.98f, head.y - headH * 0.15f + std::sin(a) * headH * 0.9f,
                           headW * 0.3f, hair);
        }

    // Ears, then the head with a rounder jaw or a squarer one.
    for (float side : {-1.0f, 1.0f}) {
        // The ears are centred almost on the head's edge and drawn first, so the head covers their
        // inner halves.
        img.FillEllipse(head.x + side * headW * 0.98f, head.y + headH * 0.05f, headW * 0.17f, headH * 0.2f, skinDark);
        img.FillEllipse(head.x + side * headW * 0.98f, head.y + headH * 0.05f, headW * 0.09f, headH * 0.12f,
                        ArtPaint::Shade(skin, 0.7f));
    }
    img.FillEllipse(head.x, head.y, headW, headH, skin);
    // Flat shading: the face's right half turned a little from the light.
    PixelBuffer faceShade(size, size);
    faceShade.FillRect(static_cast<int>(head.x), 0, size, size, Color(0, 0, 0, 0.07f));
    // This head-shaped mask is used again for the beard, so it must keep the same ellipse as the
    // head.
    PixelBuffer faceMask(size, size);
    faceMask.FillEllipse(head.x, head.y, headW, headH, Color::White());
    ArtPaint::ApplyMask(faceShade, faceMask);
    img.Blit(faceShade, 0, 0);

    // Hair on top.
    PixelBuffer hairLayer(size, size);
    const float top = head.y - headH;
    switch (hairStyle) {
        case 0:  // shaved: a thin cap
            hairLayer.FillEllipse(head.x, head.y - headH * 0.25f, headW * 1.02f, headH * 0.82f, hair.WithAlpha(0.55f));
            break;
        case 1:  // crop
        case 3:  // curls have a crop underneath
        case 5:
            hairLayer.FillEllipse(head.x, head.y - headH * 0.3f, headW * 1.06f, headH * 0.78f, hair);
            break;
        case 2: {  // side part with a sweep
            hairLayer.FillEllipse(head.x, head.y - headH * 0.32f, headW * 1.07f, headH * 0.78f, hair);
            break;
        }
        case 4:  // quiff
            hairLayer.FillEllipse(head.x, head.y - headH * 0.3f, headW * 1.05f, headH * 0.76f, hair);
            hairLayer.FillEllipse(head.x - headW * 0.1f, top + headH * 0.02f, headW * 0.75f, headH * 0.3f, hair);
            break;
    }
    // The forehead shows below the hairline: cut the hair away with a face-shaped window.
    PixelBuffer forehead(size, size);
    // The fuller style 5 has a lower hairline. With the head centre at 44 and half-height 26, it
    // lies at about 34.1 instead of 32.3.
    const float hairline = head.y - headH * (hairStyle == 5 ? 0.38f : 0.45f);
    std::vector<glm::vec2> window;
    if (hairStyle == 2) {
        // The window reaches only 0.86 of the half-width, which leaves a strip of hair down each
        // side. Here two curves make it lopsided: the hair ends lower on the right (0.28) than on
        // the left (0.12).
        window = {{head.x - headW * 0.86f, head.y + headH}, {head.x - headW * 0.86f, hairline + headH * 0.12f}};
        ArtPaint::AppendQuad(window, window.back(), {head.x - headW * 0.4f, hairline - headH * 0.08f},
                             {head.x + headW * 0.05f, hairline + headH * 0.02f}, 6);
        ArtPaint::AppendQuad(window, window.back(), {head.x + headW * 0.6f, hairline + headH * 0.18f},
                             {head.x + headW * 0.86f, hairline + headH * 0.28f}, 6);
        window.push_back({head.x + headW * 0.86f, head.y + headH});
    } else {
        window = {{head.x - headW * 0.86f, head.y + headH}, {head.x - headW * 0.86f, hairline + headH * 0.2f}};
        // One curve with equal ends gives the other styles a symmetrical hairline.
        ArtPaint::AppendQuad(window, window.back(), {head.x, hairline - headH * 0.12f},
                             {head.x + headW * 0.86f, hairline + headH * 0.2f}, 10);
        window.push_back({head.x + headW * 0.86f, head.y + headH});
    }
    if (hairStyle != 0) {
        forehead.FillPolygon(window, Color::White());
        ArtPaint::Cut(hairLayer, forehead);
    }
    img.Blit(hairLayer, 0, 0);
    // The fringe curls go straight onto the picture after the cut; in the hair layer the window
    // would have removed them.
    if (hairStyle == 3)
        for (int i = 0; i < 5; ++i)
            img.FillCircle(head.x + headW * (-0.6f + 0.3f * static_cast<float>(i)), hairline - headH * 0.06f, headW * 0.2f, hair);

    // Beard.
    if (beard >= 3) {
        PixelBuffer beardLayer(size, size);
        beardLayer.FillEllipse(head.x, head.y + headH * 0.25f, headW * 1.0f, headH * 0.8f,
                               beard == 4 ? hair : hair.WithAlpha(0.28f));
        PixelBuffer upper(size, size);
        // Everything above this height is cut from the beard, and the ellipse then opens a space
        // around the mouth. What remains is the jaw, which the face mask trims where the beard's
        // ellipse passes the chin.
        upper.FillRect(0, 0, size, static_cast<int>(head.y + headH * 0.18f), Color::White());
        // Leave the lips and cheeks clear.
        upper.FillEllipse(head.x, head.y + headH * 0.18f, headW * 0.62f, headH * 0.22f, Color::White());
        ArtPaint::Cut(beardLayer, upper);
        ArtPaint::ApplyMask(beardLayer, faceMask);
        img.Blit(beardLayer, 0, 0);
    }

    // Eyes: whites, irises, a glint.
    const float eyeY = head.y + headH * 0.02f;
    const float eyeR = s * 0.028f;
    for (float side : {-1.0f, 1.0f}) {
        const float ex = head.x + side * eyeGap;
        img.FillEllipse(ex, eyeY, eyeR * 1.25f, eyeR * 1.0f, Color::White());
        img.FillCircle(ex, eyeY + eyeR * 0.1f, eyeR * 0.78f, iris);
        img.FillCircle(ex, eyeY + eyeR * 0.1f, eyeR * 0.4f, Color::Hex(0x111111));
        // The glint is offset to the same side in both eyes, unlike the mirrored parts, so the
        // light seems to come from one direction.
        img.FillCircle(ex + eyeR * 0.3f, eyeY - eyeR * 0.25f, eyeR * 0.22f, Color::White());
        // Brows.
        const float by = eyeY - eyeR * 2.1f;
        // The first point is the end nearer the nose. A positive tilt lowers it and raises the
        // outer end, and side mirrors this for the other brow. The width never falls below one
        // pixel.
        img.DrawLine({ex - side * eyeR * 1.3f, by + browTilt * 0.5f}, {ex + side * eyeR * 1.2f, by - browTilt * 0.5f},
                     std::max(1.0f, s * 0.018f), ArtPaint::Shade(hair, 0.85f));
        // Cheeks: a touch of warmth.
        img.FillEllipse(ex + side * eyeR * 0.6f, eyeY + headH * 0.32f, eyeR * 1.3f, eyeR * 0.7f, Color::Hex(0xe0706a, 0.16f));
    }

    // Nose: a soft shadow and a tip.
    img.FillEllipse(head.x + headW * 0.05f, head.y + headH * 0.24f, headW * 0.11f, headH * 0.07f, skinDark);
    img.DrawLine({head.x + headW * 0.02f, head.y + headH * 0.08f}, {head.x + headW * 0.1f, head.y + headH * 0.24f},
                 std::max(1.0f, s * 0.01f), skinDark);

    // Mouth: a friendly smile.
    const float my = head.y + headH * 0.44f;
    const float mw = headW * 0.42f;
    // The angles run from about 20 to 160 degrees, the lower part of the ellipse, which makes the
    // smile. A larger smile value deepens the curve and lifts its centre, so the lowest point
    // barely moves: 0.48 of headH below the face centre at 0.55, and 0.50 at 1.
    Arc(img, {head.x, my - headH * 0.1f * smile}, mw, headH * 0.14f * smile + headH * 0.02f, 0.35f, 2.8f,
        std::max(1.2f, s * 0.016f), line);
    return img;
}
