/*
 * Paints each icon from coordinates given as fractions of the image side, so one set of numbers
 * serves all sizes, while line widths have a floor in pixels to keep small icons legible. Shapes
 * either go straight into the result in the caller's colour, or are drawn in white on a scratch
 * image of the same size and then removed from the coloured shape with ArtPaint::Cut. That cut has
 * to follow the painting it bites into, and the white itself does not reach the result. Y grows
 * downwards, so an angle of -kPi / 2 points up and rising angles turn clockwise. Calls share no
 * state, since the buffers are local.
 */
#include "game/art/IconArt.h"

#include "game/art/ArtPaint.h"

#include <algorithm>
#include <cmath>
#include <vector>

using mw::Color;
using mw::PixelBuffer;

namespace {

constexpr float kPi = 3.1415927f;

// Approximates the curve with straight segments about 3 pixels long, at least 8 of them. A full
// circle of radius 36 is about 226 pixels round and gets 75 segments. Angles are in radians, and
// a1 may be less than a0 because only the step count uses the absolute difference.
void Arc(PixelBuffer& img, glm::vec2 c, float r, float a0, float a1, float thick, const Color& col) {
    const int steps = std::max(8, static_cast<int>(r * std::abs(a1 - a0) / 3.0f));
    glm::vec2 prev = c + glm::vec2(std::cos(a0), std::sin(a0)) * r;
    for (int i = 1; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / steps;
        const glm::vec2 p = c + glm::vec2(std::cos(a), std::sin(a)) * r;
        img.DrawLine(prev, p, thick, col);
        prev = p;
    }
}

// The -kPi / 2 puts the first corner straight up when rotation is 0; the others follow every 72
// degrees.
std::vector<glm::vec2> Pentagon(glm::vec2 c, float r, float rotation) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < 5; ++i) {
        const float a = rotation - kPi / 2 + 2 * kPi * static_cast<float>(i) / 5.0f;
        pts.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    return pts;
}

// A disc with `symbol` (drawn in any opaque colour on a clear image) punched out of it.
PixelBuffer Badge(int size, const Color& color, const PixelBuffer& symbol) {
    const float s = static_cast<float>(size);
    PixelBuffer img(size, size);
    // The radius stops short of half the side, so at size 100 the disc is 46 in radius with 4
    // clear pixels around it.
    img.FillCircle(s / 2, s / 2, s * 0.46f, color);
    ArtPaint::Cut(img, symbol);
    return img;
}

// The box ends at 0.28 and the cone starts at 0.24, an overlap that keeps a seam from showing
// between them.
void Speaker(PixelBuffer& img, float s, const Color& c) {
    ArtPaint::FillRoundedRect(img, s * 0.12f, s * 0.37f, s * 0.16f, s * 0.26f, s * 0.03f, c);
    img.FillPolygon({{s * 0.24f, s * 0.37f}, {s * 0.46f, s * 0.18f}, {s * 0.46f, s * 0.82f}, {s * 0.24f, s * 0.63f}}, c);
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run. There is no default
// case, which lets compiler warnings catch a Kind added without a name; a value outside the enum
// gives "?".
std::string_view IconArt::Name(Kind kind) {
    switch (kind) {
        case Kind::Win: return "win";
        case Kind::Draw: return "draw";
        case Kind::Lose: return "lose";
        case Kind::Trophy: return "trophy";
        case Kind::SoundOn: return "sound on";
        case Kind::SoundOff: return "sound off";
        case Kind::Ball: return "ball";
        case Kind::Boost: return "boost";
        case Kind::Back: return "back";
        case Kind::Next: return "next";
        case Kind::Coin: return "coin";
        case Kind::Lock: return "lock";
    }
    return "?";
}

PixelBuffer IconArt::Draw(Kind kind, int size, const Color& c) {
    // Sizes of zero or less become a 1 × 1 image.
    size = std::max(1, size);
    const float s = static_cast<float>(size);
    PixelBuffer img(size, size);
    // The 1.5 pixel floor applies up to size 13; from 14 on the width follows the size, for
    // example 11 pixels at size 100.
    const float stroke = std::max(1.5f, s * 0.11f);
    switch (kind) {
        case Kind::Win: {
            PixelBuffer sym(size, size);
            sym.DrawLine({s * 0.29f, s * 0.52f}, {s * 0.44f, s * 0.67f}, stroke, Color::White());
            sym.DrawLine({s * 0.44f, s * 0.67f}, {s * 0.72f, s * 0.36f}, stroke, Color::White());
            return Badge(size, c, sym);
        }
        case Kind::Draw: {
            PixelBuffer sym(size, size);
            sym.DrawLine({s * 0.32f, s * 0.41f}, {s * 0.68f, s * 0.41f}, stroke, Color::White());
            sym.DrawLine({s * 0.32f, s * 0.59f}, {s * 0.68f, s * 0.59f}, stroke, Color::White());
            return Badge(size, c, sym);
        }
        case Kind::Lose: {
            PixelBuffer sym(size, size);
            sym.DrawLine({s * 0.34f, s * 0.34f}, {s * 0.66f, s * 0.66f}, stroke, Color::White());
            sym.DrawLine({s * 0.66f, s * 0.34f}, {s * 0.34f, s * 0.66f}, stroke, Color::White());
            return Badge(size, c, sym);
        }
        case Kind::Trophy: {
            // Cup, handles, stem and a two-step base.
            std::vector<glm::vec2> cup = {{s * 0.28f, s * 0.14f}, {s * 0.72f, s * 0.14f}, {s * 0.72f, s * 0.3f}};
            // Both curves share the lowest point (0.5, 0.58), and the second ends at (0.28, 0.3),
            // so closing the polygon back to its first point forms the cup's left wall.
            ArtPaint::AppendQuad(cup, {s * 0.72f, s * 0.3f}, {s * 0.72f, s * 0.56f}, {s * 0.5f, s * 0.58f}, 10);
            ArtPaint::AppendQuad(cup, {s * 0.5f, s * 0.58f}, {s * 0.28f, s * 0.56f}, {s * 0.28f, s * 0.3f}, 10);
            img.FillPolygon(cup, c);
            const float h = std::max(1.2f, s * 0.06f);
            // The half circles are centred on the cup's side walls and bulge outwards: the left
            // one passes through kPi, the right one through 0.
            Arc(img, {s * 0.28f, s * 0.3f}, s * 0.11f, kPi * 0.5f, kPi * 1.5f, h, c);
            Arc(img, {s * 0.72f, s * 0.3f}, s * 0.11f, -kPi * 0.5f, kPi * 0.5f, h, c);
            img.FillPolygon({{s * 0.45f, s * 0.56f}, {s * 0.55f, s * 0.56f}, {s * 0.57f, s * 0.72f}, {s * 0.43f, s * 0.72f}}, c);
            ArtPaint::FillRoundedRect(img, s * 0.34f, s * 0.71f, s * 0.32f, s * 0.07f, s * 0.02f, c);
            ArtPaint::FillRoundedRect(img, s * 0.28f, s * 0.79f, s * 0.44f, s * 0.08f, s * 0.02f, c);
            // A star punched in the cup.
            PixelBuffer star(size, size);
            std::vector<glm::vec2> pts;
            for (int i = 0; i < 10; ++i) {
                // Ten points 36 degrees apart, starting at the top, alternate between the outer
                // and inner radius to make five tips.
                const float a = -kPi / 2 + kPi * static_cast<float>(i) / 5.0f;
                const float r = (i % 2 == 0) ? s * 0.1f : s * 0.042f;
                pts.push_back(glm::vec2(s * 0.5f, s * 0.33f) + glm::vec2(std::cos(a), std::sin(a)) * r);
            }
            star.FillPolygon(pts, Color::White());
            ArtPaint::Cut(img, star);
            return img;
        }
        case Kind::SoundOn: {
            Speaker(img, s, c);
            const float t = std::max(1.2f, s * 0.065f);
            // Both waves are centred on the cone's wide edge at x = 0.46 and span 54 degrees
            // either side of horizontal.
            Arc(img, {s * 0.46f, s * 0.5f}, s * 0.15f, -kPi * 0.3f, kPi * 0.3f, t, c);
            Arc(img, {s * 0.46f, s * 0.5f}, s * 0.29f, -kPi * 0.3f, kPi * 0.3f, t, c);
            return img;
        }
        case Kind::SoundOff: {
            Speaker(img, s, c);
            const float t = std::max(1.2f, s * 0.075f);
            img.DrawLine({s * 0.6f, s * 0.38f}, {s * 0.84f, s * 0.62f}, t, c);
            img.DrawLine({s * 0.84f, s * 0.38f}, {s * 0.6f, s * 0.62f}, t, c);
            return img;
        }
        case Kind::Ball: {
            const glm::vec2 ctr(s / 2, s / 2);
            const float R = s * 0.44f;
            img.FillCircle(ctr.x, ctr.y, R, c);
            // Leave a rim, then the panels: a centre pentagon, seams to the rim, and part panels at the edge.
            PixelBuffer cut(size, size);
            // At size 100 the disc's radius is 44 and this one's is 38, which leaves a rim 6
            // pixels wide.
            cut.FillCircle(ctr.x, ctr.y, R - std::max(1.5f, s * 0.06f), Color::White());
            PixelBuffer keep(size, size);
            const float seam = std::max(1.0f, s * 0.045f);
            keep.FillPolygon(Pentagon(ctr, R * 0.34f, 0), Color::White());
            const auto inner = Pentagon(ctr, R * 0.34f, 0);
            for (int i = 0; i < 5; ++i) {
                const glm::vec2 dir = glm::normalize(inner[static_cast<size_t>(i)] - ctr);
                keep.DrawLine(inner[static_cast<size_t>(i)], ctr + dir * R * 0.72f, seam, Color::White());
                // The half step places the edge panels midway between the seams.
                const float a = -kPi / 2 + 2 * kPi * (static_cast<float>(i) + 0.5f) / 5.0f;
                const glm::vec2 edge = ctr + glm::vec2(std::cos(a), std::sin(a)) * R * 0.98f;
                // This rotation points one corner of the edge panel at the ball's centre. The
                // panel reaches past the disc, but since keep only protects pixels, nothing
                // appears outside the ball.
                keep.FillPolygon(Pentagon(edge, R * 0.3f, a + kPi / 2 + kPi / 5), Color::White());
            }
            // This must come before the next cut; otherwise the pentagons and seams would be
            // removed along with the rest of the inner disc.
            ArtPaint::Cut(cut, keep);
            ArtPaint::Cut(img, cut);
            return img;
        }
        case Kind::Boost:
            img.FillPolygon({{s * 0.58f, s * 0.06f}, {s * 0.22f, s * 0.56f}, {s * 0.46f, s * 0.56f}, {s * 0.38f, s * 0.94f},
                             {s * 0.78f, s * 0.42f}, {s * 0.53f, s * 0.42f}},
                            c);
            return img;
        case Kind::Back:
        case Kind::Next: {
            const float dir = kind == Kind::Next ? 1.0f : -1.0f;
            // Mirrors x about the middle for Back: at size 100, X(0.2) is 20 for Next and 80 for
            // Back. The arrow is symmetrical top to bottom, so y needs no mirroring.
            auto X = [&](float x) { return s * 0.5f + dir * (x - 0.5f) * s; };
            const float t = std::max(1.5f, s * 0.1f);
            img.DrawLine({X(0.2f), s * 0.5f}, {X(0.76f), s * 0.5f}, t, c);
            img.DrawLine({X(0.5f), s * 0.24f}, {X(0.78f), s * 0.5f}, t, c);
            img.DrawLine({X(0.5f), s * 0.76f}, {X(0.78f), s * 0.5f}, t, c);
            return img;
        }
        case Kind::Coin: {
            PixelBuffer sym(size, size);
            // The ring is cut inside the disc's edge, 0.36 against 0.46, so a solid band remains
            // outside it.
            Arc(sym, {s / 2, s / 2}, s * 0.36f, 0, 2 * kPi, std::max(1.0f, s * 0.035f), Color::White());
            ArtPaint::DrawText(sym, "$", {s * 0.25f, s * 0.22f, s * 0.5f, s * 0.56f}, Color::White(), s * 0.5f);
            return Badge(size, c, sym);
        }
        case Kind::Lock: {
            const float t = std::max(1.5f, s * 0.1f);
            // The half circle runs over the top and ends at y = 0.4, where the two legs take over;
            // they reach 0.48, just inside the body that starts at 0.46.
            Arc(img, {s * 0.5f, s * 0.4f}, s * 0.17f, kPi, 2 * kPi, t, c);
            img.DrawLine({s * 0.33f, s * 0.4f}, {s * 0.33f, s * 0.48f}, t, c);
            img.DrawLine({s * 0.67f, s * 0.4f}, {s * 0.67f, s * 0.48f}, t, c);
            ArtPaint::FillRoundedRect(img, s * 0.2f, s * 0.46f, s * 0.6f, s * 0.44f, s * 0.07f, c);
            PixelBuffer hole(size, size);
            hole.FillCircle(s * 0.5f, s * 0.63f, s * 0.065f, Color::White());
            hole.FillPolygon({{s * 0.47f, s * 0.64f}, {s * 0.53f, s * 0.64f}, {s * 0.545f, s * 0.78f}, {s * 0.455f, s * 0.78f}},
                             Color::White());
            ArtPaint::Cut(img, hole);
            return img;
        }
    }
    // Reached only for a value outside the enum, which gives an image with nothing drawn on it.
    return img;
}
