#include "game/art/PitchArt.h"

#include "engine/render/PixelBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/art/ArtPaint.h"
#include "game/art/LowPoly.h"

#include <algorithm>
#include <array>
#include <cmath>

using mw::Color;
using mw::GameObject;
using mw::PixelBuffer;
using mw::Material;
using mw::MeshBuilder;
using mw::MeshRenderer;
using mw::Texture;

namespace {

constexpr float kPi = 3.14159265359f;
constexpr float kPenaltyDepth = 16.5f, kPenaltyHalfWidth = 20.16f;
constexpr float kSixDepth = 5.5f, kSixHalfWidth = 9.16f;
constexpr float kSpot = 11.0f, kArcRadius = 9.15f, kCornerRadius = 1.0f;
constexpr float kFullLength = 105.0f;

// The grass texture: fine mottling that repeats every few metres, with a small pure-white patch
// in one corner that the lines sample, so grass and lines are one mesh with one texture.
constexpr int kGrassSize = 128;
constexpr float kGrassTile = 3.0f;  // metres per repeat
const glm::vec2 kWhiteUv{2.0f / kGrassSize, 2.0f / kGrassSize};

const std::shared_ptr<Texture>& GrassTexture() {
    static const std::shared_ptr<Texture> tex = [] {
        PixelBuffer img(kGrassSize, kGrassSize);
        // Smooth blotches (a few octaves of value noise that wrap) over per-texel speckle.
        auto lattice = [](int x, int y, int period, uint32_t seed) {
            x = ((x % period) + period) % period, y = ((y % period) + period) % period;
            return static_cast<float>(ArtPaint::Hash(static_cast<uint32_t>(x * 7919 + y * 104729) ^ seed) % 1000) / 999.0f;
        };
        auto smooth = [&](float fx, float fy, int period, uint32_t seed) {
            const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
            float tx = fx - x0, ty = fy - y0;
            tx = tx * tx * (3 - 2 * tx), ty = ty * ty * (3 - 2 * ty);
            const float a = lattice(x0, y0, period, seed), b = lattice(x0 + 1, y0, period, seed);
            const float c = lattice(x0, y0 + 1, period, seed), d = lattice(x0 + 1, y0 + 1, period, seed);
            return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
        };
        for (int y = 0; y < kGrassSize; ++y)
            for (int x = 0; x < kGrassSize; ++x) {
                const float fx = static_cast<float>(x), fy = static_cast<float>(y);
                const float blotch = 0.6f * smooth(fx / 32, fy / 32, 4, 11) + 0.4f * smooth(fx / 8, fy / 8, 16, 23);
                const float speck = lattice(x, y, kGrassSize, 37);
                const float v = 0.86f + 0.09f * blotch + 0.05f * speck;
                img.SetPixel(x, y, Color(v * 0.97f, v, v * 0.95f));
            }
        img.FillRect(0, 0, 4, 4, Color::White());
        return Texture::Create(std::move(img), mw::TextureFilter::Mipmapped, mw::TextureWrap::Repeat);
    }();
    return tex;
}

// The advertising boards: eight panels of made-up sponsors, one under another.
constexpr int kBoardW = 512, kBoardH = 64, kBoardPanels = 8;
const std::shared_ptr<Texture>& BoardTexture() {
    static const std::shared_ptr<Texture> tex = [] {
        struct Panel {
            const char* text;
            Color back, ink;
        };
        const Panel panels[kBoardPanels] = {
            {"MATCHWEEK", Color::Hex(0x12234a), Color::White()},
            {"GOLDEN BOOT COLA", Color::Hex(0xd62828), Color::White()},
            {"KICK-OFF BANK", Color::Hex(0xf2f2f2), Color::Hex(0x0b5394)},
            {"TOP BINS TYRES", Color::Hex(0xffc300), Color::Hex(0x1a1a1a)},
            {"NETBUSTER MOBILE", Color::Hex(0x1f8a4c), Color::White()},
            {"CLEAN SHEET SOAP", Color::Hex(0x5ab4e5), Color::White()},
            {"HAT-TRICK PIZZA", Color::Hex(0xff7a00), Color::White()},
            {"SUPER SUB AIR", Color::Hex(0x6a2c91), Color::Hex(0xffd500)},
        };
        PixelBuffer img(kBoardW, kBoardH * kBoardPanels);
        for (int i = 0; i < kBoardPanels; ++i) {
            const int y = i * kBoardH;
            img.FillRect(0, y, kBoardW, kBoardH, panels[i].back);
            img.FillRect(0, y, kBoardW, 4, ArtPaint::Shade(panels[i].back, 0.7f));
            img.FillRect(0, y + kBoardH - 4, kBoardW, 4, ArtPaint::Shade(panels[i].back, 0.7f));
            ArtPaint::DrawText(img, panels[i].text, mw::Rect{16, static_cast<float>(y + 8), kBoardW - 32.0f, kBoardH - 16.0f},
                               panels[i].ink, 40.0f);
        }
        return Texture::Create(std::move(img), mw::TextureFilter::Mipmapped, mw::TextureWrap::Clamp);
    }();
    return tex;
}

// The crowd: one row of spectators (heads and shirts in many colours over dark seats), repeated
// up every step of a stand.
constexpr int kCrowdW = 256, kCrowdH = 64;
constexpr float kCrowdTile = 6.0f;  // metres of stand per repeat
const glm::vec2 kCrowdWhiteUv{2.0f / kCrowdW, 2.0f / kCrowdH};
const std::shared_ptr<Texture>& CrowdTexture() {
    static const std::shared_ptr<Texture> tex = [] {
        PixelBuffer img(kCrowdW, kCrowdH, Color::Hex(0x2b2f3a));
        const Color shirts[] = {Color::Hex(0xd62828), Color::Hex(0xf2f2f2), Color::Hex(0x1e4fd8), Color::Hex(0xffc300),
                                Color::Hex(0x1f8a4c), Color::Hex(0x222222), Color::Hex(0xff7a00), Color::Hex(0x9b59b6)};
        const Color skins[] = {Color::Hex(0xe8b894), Color::Hex(0xc68642), Color::Hex(0x8d5524), Color::Hex(0xf1c27d)};
        int x = 0;
        uint32_t h = 5;
        while (x < kCrowdW) {
            h = ArtPaint::Hash(h + 1);
            const float w = 9.0f + static_cast<float>(h % 5);
            const float lift = static_cast<float>((h >> 8) % 7);
            const Color shirt = shirts[(h >> 12) % std::size(shirts)];
            const Color skin = skins[(h >> 16) % std::size(skins)];
            const float cx = static_cast<float>(x) + w * 0.5f, top = 22.0f - lift;
            if ((h >> 20) % 9 != 0) {  // now and then an empty seat
                ArtPaint::FillRoundedRect(img, cx - w * 0.45f, top + 12, w * 0.9f, kCrowdH - top - 12, 3, shirt);
                img.FillCircle(cx, top + 6, w * 0.3f, skin);
                if ((h >> 24) % 4 == 0) img.FillRect(static_cast<int>(cx - w * 0.45f), static_cast<int>(top + 4),
                                                     3, 14, skin);  // an arm up
            }
            x += static_cast<int>(w);
        }
        img.FillRect(0, kCrowdH - 8, kCrowdW, 8, Color::Hex(0x3c4250));  // the step's edge
        img.FillRect(0, 0, 4, 4, Color::White());  // plain surfaces of the stand sample this
        return Texture::Create(std::move(img), mw::TextureFilter::Mipmapped, mw::TextureWrap::Repeat);
    }();
    return tex;
}

// Pitch coordinates: x across from the centre line of the pitch, s along from the goal line
// into the field. World: (centreX + x, y, goalLineZ + direction × s).
struct Frame {
    const PitchLayout& l;
    glm::vec3 operator()(float x, float s, float y = 0) const { return {l.centreX + x, y, l.goalLineZ + l.direction * s}; }
};

// The markings, as strips of line on the grass mesh, clipped to the marked length.
class Lines {
public:
    Lines(MeshBuilder& b, const Frame& f, float length) : b_(b), f_(f), length_(length) {}

    void Segment(glm::vec2 a, glm::vec2 c) {  // points as (x, s)
        // Clip to the part of the pitch that is marked.
        const float lo = -PitchArt::kLineWidth, hi = length_;
        if ((a.y < lo && c.y < lo) || (a.y > hi && c.y > hi)) return;
        auto clip = [&](glm::vec2& p, const glm::vec2& q) {
            if (p.y > hi) p = q + (p - q) * ((hi - q.y) / (p.y - q.y));
        };
        clip(a, c), clip(c, a);
        const glm::vec2 d = c - a;
        if (glm::length(d) < 1e-5f) return;
        const glm::vec2 n = glm::normalize(glm::vec2(-d.y, d.x)) * (PitchArt::kLineWidth * 0.5f);
        const glm::vec2 e = glm::normalize(d) * (PitchArt::kLineWidth * 0.5f);  // square ends meet at corners
        const glm::vec2 p0 = a - e, p1 = c + e;
        Strip(p0 - n, p0 + n, p1 + n, p1 - n);
    }
    void Polyline(const std::vector<glm::vec2>& pts) {
        for (size_t i = 0; i + 1 < pts.size(); ++i) Segment(pts[i], pts[i + 1]);
    }
    // An arc round centre (x, s) from angle a0 to a1 (radians, 0 along +s, positive towards +x).
    void Arc(glm::vec2 centre, float radius, float a0, float a1) {
        const int n = std::max(6, static_cast<int>(std::abs(a1 - a0) * radius * 2.0f));
        std::vector<glm::vec2> pts;
        for (int i = 0; i <= n; ++i) {
            const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
            pts.push_back(centre + radius * glm::vec2(std::sin(a), std::cos(a)));
        }
        Polyline(pts);
    }
    void Spot(glm::vec2 c, float radius) {
        if (c.y > length_) return;
        const int n = 12;
        for (int i = 0; i < n; ++i) {
            const float a0 = 2 * kPi * static_cast<float>(i) / n, a1 = 2 * kPi * static_cast<float>(i + 1) / n;
            Tri(c, c + radius * glm::vec2(std::sin(a0), std::cos(a0)), c + radius * glm::vec2(std::sin(a1), std::cos(a1)));
        }
    }

private:
    void Tri(glm::vec2 a, glm::vec2 c, glm::vec2 d) {
        const float y = PitchArt::kLineHeight;
        const glm::vec3 pa = f_(a.x, a.y, y), pc = f_(c.x, c.y, y), pd = f_(d.x, d.y, y);
        LowPoly::Tri(b_, pa, pc, pd, kWhiteUv, kWhiteUv, kWhiteUv, pa - glm::vec3(0, 1, 0), Color::White());
    }
    void Strip(glm::vec2 a, glm::vec2 c, glm::vec2 d, glm::vec2 e) {
        Tri(a, c, d);
        Tri(a, d, e);
    }
    MeshBuilder& b_;
    const Frame& f_;
    float length_;
};

// The markings of one end of the pitch; `far` mirrors them to the far end.
void MarkEnd(Lines& lines, float halfWidth, float length, bool far) {
    auto P = [&](float x, float s) { return glm::vec2(x, far ? length - s : s); };
    lines.Segment(P(-halfWidth, 0), P(halfWidth, 0));  // the goal line
    lines.Polyline({P(-kPenaltyHalfWidth, 0), P(-kPenaltyHalfWidth, kPenaltyDepth), P(kPenaltyHalfWidth, kPenaltyDepth),
                    P(kPenaltyHalfWidth, 0)});
    lines.Polyline({P(-kSixHalfWidth, 0), P(-kSixHalfWidth, kSixDepth), P(kSixHalfWidth, kSixDepth), P(kSixHalfWidth, 0)});
    lines.Spot(P(0, kSpot), 0.12f);
    // The arc: the part of the circle round the spot that lies outside the penalty area.
    const float half = std::acos((kPenaltyDepth - kSpot) / kArcRadius);
    if (far) lines.Arc(P(0, kSpot), kArcRadius, kPi - half, kPi + half);
    else lines.Arc(P(0, kSpot), kArcRadius, -half, half);
    // Corner arcs, inside the pitch: from along the goal line's normal round to the touchline.
    for (float side : {-1.0f, 1.0f}) {
        const float a0 = far ? kPi : 0.0f, a1 = far ? kPi + side * kPi * 0.5f : -side * kPi * 0.5f;
        lines.Arc(P(side * halfWidth, 0), kCornerRadius, std::min(a0, a1), std::max(a0, a1));
    }
}

std::shared_ptr<mw::Mesh> BuildGrass(const PitchLayout& l) {
    const Frame f{l};
    MeshBuilder b;
    const float half = l.width * 0.5f;
    const float x0 = -half - l.margin, x1 = half + l.margin;
    const float s0 = -l.margin, s1 = l.length + l.margin;
    // Mown bands across the pitch, counted from the goal line so the lines sit on band edges
    // the way groundsmen cut them; light and dark alternate.
    const Color light = Color::Hex(0x5fae4a), dark = Color::Hex(0x4b9a3c);
    const float sw = std::max(0.5f, l.stripeWidth);
    const int first = static_cast<int>(std::floor(s0 / sw)), last = static_cast<int>(std::ceil(s1 / sw));
    for (int i = first; i < last; ++i) {
        const float a = std::max(s0, i * sw), c = std::min(s1, (i + 1) * sw);
        if (c <= a) continue;
        const Color col = (i % 2 + 2) % 2 ? dark : light;
        const glm::vec3 p0 = f(x0, a), p1 = f(x0, c), p2 = f(x1, c), p3 = f(x1, a);
        auto uv = [](const glm::vec3& p) { return glm::vec2(p.x, p.z) / kGrassTile; };
        LowPoly::Quad(b, p0, p1, p2, p3, p0 - glm::vec3(0, 1, 0), col, uv(p0), uv(p1), uv(p2), uv(p3));
    }
    Lines lines(b, f, l.length);
    const float marked = std::min(l.length, kFullLength);
    lines.Segment({-half, 0}, {-half, marked});  // touchlines
    lines.Segment({half, 0}, {half, marked});
    MarkEnd(lines, half, kFullLength, false);
    if (l.length >= kFullLength - 0.01f) MarkEnd(lines, half, kFullLength, true);
    const float mid = kFullLength * 0.5f;
    if (l.length >= mid) lines.Segment({-half, mid}, {half, mid});
    lines.Arc({0, mid}, kArcRadius, 0, 2 * kPi);
    lines.Spot({0, mid}, 0.15f);
    return b.Build("Pitch grass");
}

// Boards stand `back` behind the goal line and `side` outside the touchlines, facing the pitch.
constexpr float kBoardHeight = 0.9f, kBoardDepth = 0.15f, kBoardLength = 7.0f;

std::shared_ptr<mw::Mesh> BuildBoards(const PitchLayout& l) {
    const Frame f{l};
    MeshBuilder b;
    const float half = l.width * 0.5f;
    const float back = -std::min(5.0f, l.margin - 0.5f), side = half + std::min(4.0f, l.margin - 0.5f);
    const float end = l.length + std::min(5.0f, l.margin - 0.5f);
    int panel = 0;
    // A run of boards from a to c (pitch coordinates), their adverts towards the pitch.
    auto run = [&](glm::vec2 a, glm::vec2 c) {
        const float len = glm::length(c - a);
        const int n = std::max(1, static_cast<int>(std::round(len / kBoardLength)));
        const glm::vec2 d = (c - a) / static_cast<float>(n);
        const glm::vec2 centre(0, l.length * 0.5f);
        for (int i = 0; i < n; ++i, ++panel) {
            const glm::vec2 p = a + d * static_cast<float>(i), q = p + d;
            // Which way is the pitch: the face towards it shows the advert.
            glm::vec2 nrm = glm::normalize(glm::vec2(-d.y, d.x));
            if (glm::dot(nrm, centre - p) < 0) nrm = -nrm;
            const glm::vec2 bp = p - nrm * kBoardDepth, bq = q - nrm * kBoardDepth;
            const float v0 = static_cast<float>(panel % kBoardPanels) / kBoardPanels, v1 = v0 + 1.0f / kBoardPanels;
            const float inset = 1.5f / (kBoardH * kBoardPanels);
            const glm::vec3 in = f(0, l.length * 0.5f, kBoardHeight * 0.5f);
            // The advert face, leaning back a little as real boards do.
            LowPoly::Quad(b, f(p.x, p.y), f(p.x - nrm.x * 0.1f, p.y - nrm.y * 0.1f, kBoardHeight),
                          f(q.x - nrm.x * 0.1f, q.y - nrm.y * 0.1f, kBoardHeight), f(q.x, q.y),
                          f(bp.x, bp.y, kBoardHeight * 0.5f),
                          Color::White(), {0, v1 - inset}, {0, v0 + inset}, {1, v0 + inset}, {1, v1 - inset});
            // The back and top in plain dark grey (they sample the panel's dark border row).
            const glm::vec2 edge(0.5f, v0 + 1.0f / (kBoardH * kBoardPanels));
            const Color grey = Color::Hex(0x22242a);
            LowPoly::Quad(b, f(bp.x, bp.y), f(bp.x, bp.y, kBoardHeight), f(bq.x, bq.y, kBoardHeight), f(bq.x, bq.y),
                          in, grey, edge, edge, edge, edge);
            LowPoly::Quad(b, f(p.x - nrm.x * 0.1f, p.y - nrm.y * 0.1f, kBoardHeight), f(bp.x, bp.y, kBoardHeight),
                          f(bq.x, bq.y, kBoardHeight), f(q.x - nrm.x * 0.1f, q.y - nrm.y * 0.1f, kBoardHeight),
                          f(0, l.length * 0.5f, -10.0f), grey, edge, edge, edge, edge);
        }
    };
    run({-side, back}, {side, back});
    run({-side, back}, {-side, end});
    run({side, back}, {side, end});
    if (l.length >= kFullLength - 0.01f) run({-side, end}, {side, end});
    return b.Build("Pitch boards");
}

// Stands: terraces rising away from the pitch behind the boards, each step's riser a row of
// the crowd.
constexpr float kStepRise = 0.55f, kStepDepth = 0.9f;
constexpr int kSteps = 16;

std::shared_ptr<mw::Mesh> BuildStands(const PitchLayout& l) {
    const Frame f{l};
    MeshBuilder b;
    const float half = l.width * 0.5f;
    const float gap = std::min(5.0f, l.margin - 0.5f) + 2.5f;
    const float back = -gap, side = half + gap, end = l.length + gap;
    // One stand along the straight from a to c (pitch coordinates), rising towards `outward`.
    auto stand = [&](glm::vec2 a, glm::vec2 c, glm::vec2 outward) {
        const float len = glm::length(c - a);
        const float u1 = len / kCrowdTile;
        for (int i = 0; i < kSteps; ++i) {
            const float y0 = 0.4f + i * kStepRise, y1 = y0 + kStepRise;
            const glm::vec2 o0 = outward * (i * kStepDepth), o1 = outward * ((i + 1) * kStepDepth);
            // Riser: the people of this row, facing the pitch.
            const glm::vec2 pa = a + o0, pc = c + o0;
            const float shade = 0.82f + 0.18f * static_cast<float>(i) / kSteps;  // lower rows in the roof's shade
            const Color tint(shade, shade, shade);
            const glm::vec3 inRiser = f(pa.x + outward.x, pa.y + outward.y, (y0 + y1) * 0.5f);
            LowPoly::Quad(b, f(pa.x, pa.y, y0 - 0.4f * (i == 0)), f(pa.x, pa.y, y1), f(pc.x, pc.y, y1),
                          f(pc.x, pc.y, y0 - 0.4f * (i == 0)), inRiser, tint, {0, 1}, {0, 0}, {u1, 0}, {u1, 1});
            // Tread: the concrete of the step.
            const glm::vec2 ta = a + o0, tc = c + o0, tb = a + o1, td = c + o1;
            const glm::vec2 edge = kCrowdWhiteUv;
            LowPoly::Quad(b, f(ta.x, ta.y, y1), f(tb.x, tb.y, y1), f(td.x, td.y, y1), f(tc.x, tc.y, y1),
                          f(ta.x, ta.y, y1 - 1), Color(0.75f, 0.75f, 0.78f), edge, edge, edge, edge);
        }
        // The back wall above the top row, with a band of dark trim along its top.
        const glm::vec2 ba = a + outward * (kSteps * kStepDepth), bc = c + outward * (kSteps * kStepDepth);
        const float top = 0.4f + kSteps * kStepRise;
        const glm::vec2 edge = kCrowdWhiteUv;
        const glm::vec3 behindWall = f(ba.x + outward.x, ba.y + outward.y, top);
        LowPoly::Quad(b, f(ba.x, ba.y, top), f(ba.x, ba.y, top + 1.6f), f(bc.x, bc.y, top + 1.6f), f(bc.x, bc.y, top),
                      behindWall, Color::Hex(0xaab3c5), edge, edge, edge, edge);
        LowPoly::Quad(b, f(ba.x, ba.y, top + 1.6f), f(ba.x, ba.y, top + 2.1f), f(bc.x, bc.y, top + 2.1f),
                      f(bc.x, bc.y, top + 1.6f), behindWall, Color::Hex(0x1b2a4a), edge, edge, edge, edge);
    };
    stand({-side, back}, {side, back}, {0, -1});
    stand({-side, back}, {-side, end}, {-1, 0});
    stand({side, back}, {side, end}, {1, 0});
    if (l.length >= kFullLength - 0.01f) stand({-side, end}, {side, end}, {0, 1});
    return b.Build("Pitch stands");
}

// A dome of sky round the ground, pale at the horizon and deeper overhead (unlit colours).
std::shared_ptr<mw::Mesh> BuildSky(const PitchLayout& l) {
    const Frame f{l};
    MeshBuilder b;
    const glm::vec3 centre = f(0, l.length * 0.5f);
    const float radius = 420.0f;
    const int slices = 24, bands = 6;
    const Color horizon = Color::Hex(0xd8ecf8), zenith = Color::Hex(0x4f9ddc);
    for (int i = 0; i < bands; ++i)
        for (int j = 0; j < slices; ++j) {
            // Elevation from a little below the horizon (so no gap shows under the stands) to the top.
            auto el = [&](int k) { return -0.08f + (kPi * 0.5f + 0.08f) * static_cast<float>(k) / bands; };
            auto az = [&](int k) { return 2 * kPi * static_cast<float>(k) / slices; };
            auto p = [&](int k, int m) {
                return centre + radius * glm::vec3(std::cos(el(k)) * std::sin(az(m)), std::sin(el(k)), std::cos(el(k)) * std::cos(az(m)));
            };
            auto col = [&](int k) {
                const float t = std::clamp(std::sin(el(k)) * 1.6f, 0.0f, 1.0f);
                return mw::Lerp(horizon, zenith, t);
            };
            // Faces look inwards, at the cameras; each band takes the colour of its lower edge
            // and the next band shades on, so the facets read as soft steps.
            const glm::vec3 out = centre + glm::vec3(0, 0, 0) + (p(i, j) - centre) * 2.0f;
            LowPoly::Tri(b, p(i, j), p(i + 1, j), p(i + 1, j + 1), kWhiteUv, kWhiteUv, kWhiteUv, out, col(i));
            LowPoly::Tri(b, p(i, j), p(i + 1, j + 1), p(i, j + 1), kWhiteUv, kWhiteUv, kWhiteUv, out, col(i));
        }
    return b.Build("Pitch sky");
}

GameObject& Part(const char* name, mw::Transform& parent, std::shared_ptr<mw::Mesh> mesh, std::shared_ptr<Material> m) {
    GameObject& go = GameObject::Create(name, &parent);
    go.AddComponent<MeshRenderer>(std::move(mesh), std::move(m));
    return go;
}

}  // namespace

PitchArt::Objects PitchArt::Create(mw::Transform* parent, const PitchLayout& layout) {
    PitchLayout l = layout;
    l.direction = l.direction < 0 ? -1.0f : 1.0f;
    l.length = std::max(1.0f, l.length);
    l.margin = std::max(1.0f, l.margin);
    Objects o;
    GameObject& root = GameObject::Create("Pitch", parent);
    o.root = &root;
    auto grass = Material::Create("Pitch grass");
    grass->SetMainTexture(GrassTexture());
    o.grass = &Part("Grass", root.transform(), BuildGrass(l), grass);
    if (l.boards) {
        auto m = Material::Create("Pitch boards");
        m->SetMainTexture(BoardTexture());
        o.boards = &Part("Boards", root.transform(), BuildBoards(l), m);
    }
    if (l.sky) {
        // Unlit and sampling the grass texture's white patch: the dome shows its own colours.
        auto m = Material::Create("Pitch sky");
        m->SetMainTexture(GrassTexture());
        m->lit = false;
        o.sky = &Part("Sky", root.transform(), BuildSky(l), m);
    }
    if (l.stands) {
        auto m = Material::Create("Pitch stands");
        m->SetMainTexture(CrowdTexture());
        o.stands = &Part("Stands", root.transform(), BuildStands(l), m);
    }
    return o;
}
