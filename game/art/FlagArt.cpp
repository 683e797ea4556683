/*
 * Draws a flag in two stages: a painter chosen by the key fills the whole buffer, then a shared
 * finish rounds the corners and darkens the rim. The painters work in fractions of the width and
 * height, so any size or shape is accepted, and they rely on paint order, later shapes covering
 * earlier ones. Rings and clipped shapes are made in spare buffers with a cut or a mask before
 * they reach the flag. The only state kept between calls is the set of unknown keys already
 * reported, guarded by a mutex.
 */
#include "game/art/FlagArt.h"

#include "engine/core/Log.h"
#include "game/art/ArtPaint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <set>
#include <string>

using mw::Color;
using mw::PixelBuffer;

namespace {

// Known looks only at this list, while Draw has its own chain of comparisons. A new flag needs an
// entry in both.
constexpr std::array<std::string_view, 9> kKeys = {"gb", "en", "it", "br", "tr", "de", "es", "fr", "pt"};

// Each share is a fraction of the flag, laid end to end from the left or the top. They should add
// up to 1, as any remainder keeps what was there before. With shares 0.25, 0.5 and 0.25 and a
// height of 40, the bands end at 10, 30 and 40.
void Bands(PixelBuffer& img, bool vertical, std::initializer_list<std::pair<float, Color>> bands) {
    const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
    float at = 0;
    for (const auto& [share, c] : bands) {
        const float next = at + share;
        if (vertical)
            img.FillPolygon({{at * w, 0}, {next * w, 0}, {next * w, h}, {at * w, h}}, c);
        else
            img.FillPolygon({{0, at * h}, {w, at * h}, {w, next * h}, {0, next * h}}, c);
        // The next band starts at exactly the value where this one ended, so no gap can open
        // between them.
        at = next;
    }
}

// Ten points 36 degrees apart, alternating between the outer radius and 0.382 of it, the ratio of
// a regular five-pointed star. The first is an outer tip, so rotation is the direction in which
// that tip points.
std::vector<glm::vec2> Star(glm::vec2 c, float r, float rotation) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = rotation + 3.1415927f * static_cast<float>(i) / 5.0f;
        const float rr = (i % 2 == 0) ? r : r * 0.382f;
        pts.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * rr);
    }
    return pts;
}

// A straight band of the given width through the whole flag (for crosses and saltires).
void Band(PixelBuffer& img, glm::vec2 a, glm::vec2 b, float width, const Color& c) {
    // The two points must differ, since a zero-length direction cannot be normalised. The ends are
    // cut square at a and b, so callers go past the edge where a corner has to be filled.
    const glm::vec2 d = glm::normalize(b - a);
    const glm::vec2 n(-d.y * width * 0.5f, d.x * width * 0.5f);
    img.FillPolygon({a + n, b + n, b - n, a - n}, c);
}

void StGeorge(PixelBuffer& img, const Color& field) {
    const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
    img.Fill(field);
    // Both arms take their thickness from the height, so they stay equal on any flag shape: 12
    // pixels at a height of 60.
    const float t = h * 0.2f;
    const Color red = Color::Hex(0xce1124);
    img.FillPolygon({{0, (h - t) / 2}, {w, (h - t) / 2}, {w, (h + t) / 2}, {0, (h + t) / 2}}, red);
    img.FillPolygon({{(w - t) / 2, 0}, {(w + t) / 2, 0}, {(w + t) / 2, h}, {(w - t) / 2, h}}, red);
}

void Union(PixelBuffer& img) {
    const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
    const float u = h / 30.0f;  // the flag is drawn on a grid thirty units high
    const Color blue = Color::Hex(0x012169), red = Color::Hex(0xc8102e), white = Color::White();
    img.Fill(blue);
    const glm::vec2 tl(0, 0), tr(w, 0), bl(0, h), br(w, h), c(w / 2, h / 2);
    // Each end is pushed out by a full diagonal, so the square ends fall outside the picture and
    // the white reaches right into the corners.
    Band(img, tl - (br - tl), br + (br - tl), 6 * u, white);
    Band(img, bl - (tr - bl), tr + (tr - bl), 6 * u, white);
    // Red diagonals, set off the centre line clockwise as on the real flag.
    auto offsetBand = [&](glm::vec2 a, glm::vec2 b, float side) {
        const glm::vec2 d = glm::normalize(b - a);
        // The offset is one unit and the stripe is two units wide, so one edge of the red lies on
        // the diagonal itself. With white reaching three units each way, one unit of white remains
        // on the red side and three on the other.
        const glm::vec2 n = glm::vec2(-d.y, d.x) * side * u;
        Band(img, a + n, b + n, 2 * u, red);
    };
    // Each diagonal's four arms are offset to alternating sides; split at the centre.
    offsetBand(tl, c, 1.0f);
    // Both halves of a diagonal run in the same direction, so the changed sign puts the red on the
    // other side of the line beyond the centre.
    offsetBand(c, br, -1.0f);
    offsetBand(bl, c, 1.0f);
    offsetBand(c, tr, -1.0f);
    // The upright cross comes last and covers the place where the offset diagonals meet. At a
    // height of 60 a unit is 2 pixels, so the white is 20 wide and the red 12.
    const float wc = 10 * u, rc = 6 * u;
    img.FillPolygon({{0, c.y - wc / 2}, {w, c.y - wc / 2}, {w, c.y + wc / 2}, {0, c.y + wc / 2}}, white);
    img.FillPolygon({{c.x - wc / 2, 0}, {c.x + wc / 2, 0}, {c.x + wc / 2, h}, {c.x - wc / 2, h}}, white);
    img.FillPolygon({{0, c.y - rc / 2}, {w, c.y - rc / 2}, {w, c.y + rc / 2}, {0, c.y + rc / 2}}, red);
    img.FillPolygon({{c.x - rc / 2, 0}, {c.x + rc / 2, 0}, {c.x + rc / 2, h}, {c.x - rc / 2, h}}, red);
}

void Turkey(PixelBuffer& img) {
    const float h = static_cast<float>(img.height());
    const float w = static_cast<float>(img.width());
    const Color red = Color::Hex(0xe30a17);
    img.Fill(red);
    // Proportions from the flag law, in units of the height, centred on a 3:2 field.
    const float g = std::min(h, w / 1.5f);
    // Centres a 3:2 area in the flag. At 100 by 60 the unit g is 60 and the area starts at x = 5;
    // at 60 by 60 the width limits it and g is 40.
    const float x0 = (w - 1.5f * g) / 2;
    img.FillCircle(x0 + 0.5f * g, h / 2, 0.25f * g, Color::White());
    // A smaller red disc, shifted right, covers most of the white one and leaves a crescent open
    // to the right. On a 90 by 60 flag the white disc reaches x = 45 and the red one 45.75.
    img.FillCircle(x0 + 0.5625f * g, h / 2, 0.2f * g, red);
    // A rotation of pi points the first tip left, towards the crescent.
    img.FillPolygon(Star({x0 + 0.8958f * g, h / 2}, 0.125f * g, 3.1415927f), Color::White());
}

void Brazil(PixelBuffer& img) {
    const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
    img.Fill(Color::Hex(0x009c3b));
    const float mx = w * 0.085f, my = h * 0.12f;
    img.FillPolygon({{w / 2, my}, {w - mx, h / 2}, {w / 2, h - my}, {mx, h / 2}}, Color::Hex(0xffdf00));
    const float r = h * 0.25f;
    const glm::vec2 c(w / 2, h / 2);
    img.FillCircle(c.x, c.y, r, Color::Hex(0x002776));
    // The white motto band: an arc across the globe, clipped to it.
    PixelBuffer band(img.width(), img.height());
    // The arc belongs to a large circle centred well below the globe. For r = 20 its radius is 49,
    // and the band lies between 47.2 and 50.8.
    const glm::vec2 arcCentre = c + glm::vec2(-r * 0.45f, r * 2.2f);
    const float arcR = r * 2.45f;
    band.FillCircle(arcCentre.x, arcCentre.y, arcR + r * 0.09f, Color::White());
    PixelBuffer inner(img.width(), img.height());
    inner.FillCircle(arcCentre.x, arcCentre.y, arcR - r * 0.09f, Color::White());
    // Removing the smaller disc leaves a ring, and the globe mask then keeps just the piece inside
    // the blue. This is done in spare buffers so that the cut does not touch the flag.
    ArtPaint::Cut(band, inner);
    PixelBuffer globe(img.width(), img.height());
    globe.FillCircle(c.x, c.y, r, Color::White());
    ArtPaint::ApplyMask(band, globe);
    img.Blit(band, 0, 0);
    // A few stars below the band.
    const float sr = std::max(0.8f, r * 0.07f);
    // Positions are in globe radii from its centre. The star radius has a floor of 0.8 pixels,
    // which takes over when the flag is less than about 46 high.
    for (glm::vec2 p : {glm::vec2(-0.3f, 0.45f), glm::vec2(0.1f, 0.6f), glm::vec2(0.45f, 0.35f), glm::vec2(-0.05f, 0.3f),
                        glm::vec2(0.25f, 0.75f)})
        img.FillCircle(c.x + p.x * r, c.y + p.y * r, sr, Color::White());
}

void Spain(PixelBuffer& img) {
    const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
    const Color red = Color::Hex(0xaa151b), gold = Color::Hex(0xf1bf00);
    Bands(img, false, {{0.25f, red}, {0.5f, gold}, {0.25f, red}});
    // The arms, simplified: a small crowned shield towards the hoist.
    const float cx = w * 0.3f, cy = h * 0.5f, sw = h * 0.2f, sh = h * 0.26f;
    img.FillRect(static_cast<int>(cx - sw * 0.55f), static_cast<int>(cy - sh * 0.72f), static_cast<int>(sw * 1.1f),
                 static_cast<int>(sh * 0.18f), Color::Hex(0xad8d1a));
    std::vector<glm::vec2> shield = {{cx - sw / 2, cy - sh * 0.45f}, {cx + sw / 2, cy - sh * 0.45f}, {cx + sw / 2, cy + sh * 0.2f}};
    // Each curve starts where the outline stopped: down from the right side to the bottom tip,
    // then up to the left side. The polygon fill closes the shape.
    ArtPaint::AppendQuad(shield, {cx + sw / 2, cy + sh * 0.2f}, {cx + sw / 2, cy + sh * 0.55f}, {cx, cy + sh * 0.55f}, 6);
    ArtPaint::AppendQuad(shield, {cx, cy + sh * 0.55f}, {cx - sw / 2, cy + sh * 0.55f}, {cx - sw / 2, cy + sh * 0.2f}, 6);
    img.FillPolygon(shield, Color::Hex(0xc8102e));
    img.FillPolygon(ArtPaint::Inset(shield, std::max(1.0f, sw * 0.16f)), Color::Hex(0xe8b64a));
    // Pillars either side.
    for (float side : {-1.0f, 1.0f}) {
        const float px = cx + side * sw * 0.85f;
        // Truncation would make the pillars vanish on small flags: at a height of 20 the width is
        // 0.8, which becomes 0 and is raised to 1.
        img.FillRect(static_cast<int>(px - sw * 0.1f), static_cast<int>(cy - sh * 0.4f), std::max(1, static_cast<int>(sw * 0.2f)),
                     static_cast<int>(sh * 0.9f), Color::Hex(0xcfcfcf));
    }
}

void Portugal(PixelBuffer& img) {
    const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
    Bands(img, true, {{0.4f, Color::Hex(0x006600)}, {0.6f, Color::Hex(0xff0000)}});
    const glm::vec2 c(w * 0.4f, h * 0.5f);
    const float r = h * 0.25f;
    // The armillary sphere as a gold ring with its bands, then the shield on top.
    const Color gold = Color::Hex(0xffd700);
    img.FillCircle(c.x, c.y, r, gold);
    PixelBuffer ring(img.width(), img.height());
    ring.FillCircle(c.x, c.y, r * 0.8f, Color::White());
    // Keep the gold disc only as a ring: repaint its inside with the field beneath.
    PixelBuffer under(img.width(), img.height());
    // These bands must match the ones painted at the top of this function, because they stand in
    // for the field seen through the ring.
    Bands(under, true, {{0.4f, Color::Hex(0x006600)}, {0.6f, Color::Hex(0xff0000)}});
    ArtPaint::ApplyMask(under, ring);
    img.Blit(under, 0, 0);
    const float band = std::max(1.0f, r * 0.12f);
    // The ends lie about 0.93 r from the centre, between the ring's inner edge at 0.8 r and its
    // outer edge, so the lines join it without sticking out.
    img.DrawLine({c.x - r * 0.9f, c.y - r * 0.25f}, {c.x + r * 0.9f, c.y + r * 0.25f}, band, gold);
    img.DrawLine({c.x - r * 0.9f, c.y + r * 0.25f}, {c.x + r * 0.9f, c.y - r * 0.25f}, band, gold);
    const float sw = r * 1.05f, sh = r * 1.2f;
    std::vector<glm::vec2> shield = {{c.x - sw / 2, c.y - sh / 2}, {c.x + sw / 2, c.y - sh / 2}, {c.x + sw / 2, c.y + sh * 0.1f}};
    ArtPaint::AppendQuad(shield, {c.x + sw / 2, c.y + sh * 0.1f}, {c.x + sw / 2, c.y + sh / 2}, {c.x, c.y + sh / 2}, 6);
    ArtPaint::AppendQuad(shield, {c.x, c.y + sh / 2}, {c.x - sw / 2, c.y + sh / 2}, {c.x - sw / 2, c.y + sh * 0.1f}, 6);
    img.FillPolygon(shield, Color::Hex(0xff0000));
    const auto inner = ArtPaint::Inset(shield, std::max(1.0f, sw * 0.17f));
    img.FillPolygon(inner, Color::White());
    // Five small blue shields in a cross.
    const float d = sw * 0.2f, q = std::max(0.8f, sw * 0.07f);
    for (glm::vec2 o : {glm::vec2(0, 0), glm::vec2(-d, 0), glm::vec2(d, 0), glm::vec2(0, -d), glm::vec2(0, d)})
        img.FillRect(static_cast<int>(std::round(c.x + o.x - q)), static_cast<int>(std::round(c.y + o.y - q)),
                     std::max(1, static_cast<int>(std::round(2 * q))), std::max(1, static_cast<int>(std::round(2 * q))),
                     Color::Hex(0x003399));
}

void Neutral(PixelBuffer& img) {
    const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
    img.Fill(Color::Hex(0x8a8f99));
    img.FillPolygon({{0, h * 0.4f}, {w, h * 0.4f}, {w, h * 0.6f}, {0, h * 0.6f}}, Color::Hex(0xa3a8b1));
}

}  // namespace

bool FlagArt::Known(std::string_view key) { return std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end(); }

PixelBuffer FlagArt::Draw(std::string_view key, int w, int h) {
    // Sizes below one are raised to one before any buffer is made.
    w = std::max(1, w), h = std::max(1, h);
    PixelBuffer flag(w, h);
    if (key == "gb") Union(flag);
    else if (key == "en") StGeorge(flag, Color::White());
    else if (key == "it") Bands(flag, true, {{1 / 3.0f, Color::Hex(0x009246)}, {1 / 3.0f, Color::White()}, {1 / 3.0f, Color::Hex(0xce2b37)}});
    else if (key == "fr") Bands(flag, true, {{1 / 3.0f, Color::Hex(0x0055a4)}, {1 / 3.0f, Color::White()}, {1 / 3.0f, Color::Hex(0xef4135)}});
    else if (key == "de") Bands(flag, false, {{1 / 3.0f, Color::Hex(0x000000)}, {1 / 3.0f, Color::Hex(0xdd0000)}, {1 / 3.0f, Color::Hex(0xffce00)}});
    else if (key == "tr") Turkey(flag);
    else if (key == "br") Brazil(flag);
    else if (key == "es") Spain(flag);
    else if (key == "pt") Portugal(flag);
    else {
        // The set lasts for the whole run, and insert reports success only the first time a key is
        // seen. The lock covers the lookup and the warning together, so two threads cannot both
        // report the same key.
        static std::mutex mutex;
        static std::set<std::string, std::less<>> warned;
        std::lock_guard lock(mutex);
        if (warned.insert(std::string(key)).second) mw::Log::Warn("art: no flag for \"{}\", drawing a plain one", key);
        Neutral(flag);
    }

    // Slightly rounded corners and a faint edge so white flags still read on white.
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float radius = std::min(fw, fh) * 0.08f;
    // The mask clears everything outside the rounded outline, so the painters can ignore the
    // corners.
    ArtPaint::ApplyMask(flag, ArtPaint::PolygonMask(w, h, ArtPaint::RoundedRect(0, 0, fw, fh, radius)));
    PixelBuffer edge(w, h);
    edge.FillPolygon(ArtPaint::RoundedRect(0, 0, fw, fh, radius), Color(0, 0, 0, 0.22f));
    // The rim is a fortieth of the shorter side and at least one pixel: 1.5 for a 90 by 60 flag.
    const float t = std::max(1.0f, std::min(fw, fh) / 40.0f);
    PixelBuffer hole(w, h);
    // The hole's corner radius is smaller by the rim's thickness (4.8 becomes 3.3 at 90 by 60), so
    // the rim keeps an even width round the corners. It cannot go below zero.
    hole.FillPolygon(ArtPaint::RoundedRect(t, t, fw - 2 * t, fh - 2 * t, std::max(0.0f, radius - t)), Color::White());
    ArtPaint::Cut(edge, hole);
    flag.Blit(edge, 0, 0);
    return flag;
}
