#include "game/scenes/kick/KickRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PendingPicture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "game/art/ArtPaint.h"
#include "game/scenes/kick/AimHint.h"
#include "game/scenes/kick/ArrowPointer.h"
#include "game/scenes/kick/BallWithSpin.h"
#include "game/scenes/kick/Effect.h"
#include "game/scenes/kick/LineController.h"
#include "game/scenes/kick/PassBall.h"
#include "game/scenes/kick/PassBallLineController.h"
#include "game/scenes/kick/PassSceneLevelManager.h"
#include "game/scenes/kick/SpinController.h"
#include "game/scenes/kick/TriangleController.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr float kPi = 3.14159265358979f;

// ---- pictures, painted once per run -------------------------------------------------------

// The panels of a football: twelve black pentagons (at an icosahedron's corners) among twenty
// white hexagons (at its faces' middles), with dark seams between them.
struct Panels {
    std::array<glm::vec3, 32> centre;
    Panels() {
        const float p = (1.0f + std::sqrt(5.0f)) * 0.5f, q = 1.0f / p;
        size_t n = 0;
        for (float a : {-1.0f, 1.0f})
            for (float b : {-1.0f, 1.0f}) {
                centre[n++] = glm::normalize(glm::vec3(0, a, b * p));
                centre[n++] = glm::normalize(glm::vec3(a, b * p, 0));
                centre[n++] = glm::normalize(glm::vec3(a * p, 0, b));
            }
        for (float a : {-1.0f, 1.0f})
            for (float b : {-1.0f, 1.0f}) {
                for (float c : {-1.0f, 1.0f}) centre[n++] = glm::normalize(glm::vec3(a, b, c));
                centre[n++] = glm::normalize(glm::vec3(0, a * q, b * p));
                centre[n++] = glm::normalize(glm::vec3(a * q, b * p, 0));
                centre[n++] = glm::normalize(glm::vec3(a * p, 0, b * q));
            }
    }
    // 0 white panel, 1 black panel, 2 seam.
    int At(const glm::vec3& d) const {
        // Within a kind the angle grows as the dot product falls, so the two nearest centres
        // overall are among the two nearest pentagons and the two nearest hexagons: only those
        // four angles are worked out (the slow part of painting a ball).
        std::array<size_t, 4> near{};
        auto nearestTwo = [&](size_t from, size_t to, size_t* out) {
            float first = -2.0f, second = -2.0f;
            out[0] = out[1] = from;
            for (size_t i = from; i < to; ++i) {
                const float dot = glm::dot(d, centre[i]);
                if (dot > first) {
                    second = first, out[1] = out[0];
                    first = dot, out[0] = i;
                } else if (dot > second) {
                    second = dot, out[1] = i;
                }
            }
            if (out[1] < out[0]) std::swap(out[0], out[1]);  // in index order, as ties are settled
        };
        nearestTwo(0, 12, &near[0]);
        nearestTwo(12, centre.size(), &near[2]);
        float best = 1e9f, second = 1e9f;
        size_t bestIndex = 0;
        for (size_t i : near) {
            // Pentagons are smaller than hexagons: their distances count a little longer.
            const float angle = std::acos(std::clamp(glm::dot(d, centre[i]), -1.0f, 1.0f)) + (i < 12 ? 0.06f : 0.0f);
            if (angle < best) {
                second = best;
                best = angle;
                bestIndex = i;
            } else if (angle < second) {
                second = angle;
            }
        }
        if (second - best < 0.035f) return 2;
        return bestIndex < 12 ? 1 : 0;
    }
};

const Panels& BallPanels() {
    static const Panels panels;
    return panels;
}

mw::Color PanelColor(int kind) {
    switch (kind) {
        case 1: return mw::Color::Hex(0x1C1F26);
        case 2: return mw::Color::Hex(0x8A9099);
        default: return mw::Color::Hex(0xF7F7F2);
    }
}

// The pictures a rig shows, painted on a worker by PaintKickRigPicturesAhead() or else when the
// first rig is built; each painter uses only its own values and BallPanels(), made beforehand.
struct AheadPictures {
    bool started = false;  // painted ahead, or a rig was built already: nothing more to start
    std::shared_ptr<mw::PendingPicture> ball, spinBall, ring, chevron, mark, hand, background;
    glm::vec2 backMin{0.0f}, backMax{0.0f};  // the arena the background was painted for
};

AheadPictures& Ahead() {
    static AheadPictures ahead;
    return ahead;
}

// The picture painted ahead when there is one (waiting for its worker if it is still at it),
// else painted now.
mw::PixelBuffer TakeOrPaint(std::shared_ptr<mw::PendingPicture>& ahead, mw::PixelBuffer (*paint)()) {
    if (!ahead) return paint();
    mw::PixelBuffer img = ahead->Take();
    ahead.reset();
    return img;
}

// The ball's skin, wrapped round the sphere by longitude (across) and latitude (down).
mw::PixelBuffer PaintBallSkin() {
    constexpr int w = 512, h = 256;
    mw::PixelBuffer img(w, h);
    const Panels& panels = BallPanels();
    for (int y = 0; y < h; ++y) {
        const float lat = kPi * 0.5f - (static_cast<float>(y) + 0.5f) / h * kPi;
        for (int x = 0; x < w; ++x) {
            const float lon = (static_cast<float>(x) + 0.5f) / w * 2.0f * kPi - kPi;
            const glm::vec3 d(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            img.SetPixel(x, y, PanelColor(panels.At(d)));
        }
    }
    return img;
}

const std::shared_ptr<mw::Texture>& BallTexture() {
    static const std::shared_ptr<mw::Texture> tex = mw::Texture::Create(
        TakeOrPaint(Ahead().ball, PaintBallSkin), mw::TextureFilter::Mipmapped, mw::TextureWrap::Repeat);
    return tex;
}

// A smooth sphere of diameter 1 whose texture coordinates follow BallTexture().
const std::shared_ptr<mw::Mesh>& BallMesh() {
    static const std::shared_ptr<mw::Mesh> mesh = [] {
        constexpr int slices = 28, stacks = 16;
        std::vector<mw::MeshVertex> verts;
        std::vector<uint32_t> idx;
        for (int j = 0; j <= stacks; ++j) {
            const float v = static_cast<float>(j) / stacks;
            const float lat = kPi * 0.5f - v * kPi;
            for (int i = 0; i <= slices; ++i) {
                const float u = static_cast<float>(i) / slices;
                const float lon = u * 2.0f * kPi - kPi;
                const glm::vec3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
                verts.push_back({n * 0.5f, n, {u, v}, mw::Color::White()});
            }
        }
        auto push = [&](uint32_t a, uint32_t b, uint32_t c) {
            const glm::vec3 pa = verts[a].position, pb = verts[b].position, pc = verts[c].position;
            const glm::vec3 face = glm::cross(pb - pa, pc - pa);
            if (glm::dot(face, pa + pb + pc) < 0) std::swap(b, c);
            idx.insert(idx.end(), {a, b, c});
        };
        for (int j = 0; j < stacks; ++j)
            for (int i = 0; i < slices; ++i) {
                const auto a = static_cast<uint32_t>(j * (slices + 1) + i), b = a + 1;
                const auto c = static_cast<uint32_t>((j + 1) * (slices + 1) + i), d = c + 1;
                if (j > 0) push(a, c, b);
                if (j < stacks - 1) push(b, c, d);
            }
        return std::make_shared<mw::Mesh>(std::move(verts), std::move(idx), "KickBall");
    }();
    return mesh;
}

// The arrowhead: a flat, thick triangle whose tip points along −z (its +z faces the ball); its
// base sits on the object's origin, at the end of the aim line. Drawn from both sides.
const std::shared_ptr<mw::Mesh>& ArrowMesh() {
    static const std::shared_ptr<mw::Mesh> mesh = [] {
        mw::MeshBuilder b;
        const float h = 0.08f;
        const glm::vec3 tip(0, 0, -0.75f), left(-0.5f, 0, 0), right(0.5f, 0, 0), notch(0, 0, -0.12f);
        const glm::vec3 up(0, h, 0);
        auto tri = [&](glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) {
            const glm::vec3 n = glm::normalize(glm::cross(p1 - p0, p2 - p0));
            b.AddTriangle(b.AddVertex(p0, n), b.AddVertex(p1, n), b.AddVertex(p2, n));
        };
        // Top and bottom: two halves either side of the notch at the back.
        for (const glm::vec3& side : {left, right}) {
            tri(tip + up, notch + up, side + up);
            tri(tip - up, side - up, notch - up);
            // The outer edge and the back edge as walls.
            tri(tip - up, tip + up, side + up);
            tri(tip - up, side + up, side - up);
            tri(side - up, side + up, notch + up);
            tri(side - up, notch + up, notch - up);
        }
        return b.Build("KickArrow");
    }();
    return mesh;
}

// A shaded football seen from the front, for the spin stage.
mw::PixelBuffer PaintSpinBall() {
    {
        constexpr int size = 128;
        constexpr float r = 60.0f, c = size * 0.5f;
        mw::PixelBuffer img(size, size);
        const Panels& panels = BallPanels();
        // Turned so that a black panel faces the player.
        const glm::vec3 front = panels.centre[0];
        const glm::vec3 side = glm::normalize(glm::cross(front, glm::vec3(0.3f, 1.0f, 0.1f)));
        const glm::vec3 up = glm::cross(side, front);
        const glm::vec3 light = glm::normalize(glm::vec3(-0.45f, 0.6f, 0.66f));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f - c) / r, dy = (c - static_cast<float>(y) - 0.5f) / r;
                const float rr = dx * dx + dy * dy;
                const float edge = std::clamp((1.0f - std::sqrt(rr)) * r + 0.5f, 0.0f, 1.0f);
                if (edge <= 0) continue;
                const glm::vec3 n(dx, dy, std::sqrt(std::max(0.0f, 1.0f - rr)));
                const glm::vec3 d = glm::normalize(side * n.x + up * n.y + front * n.z);
                mw::Color col = PanelColor(panels.At(d));
                const float lambert = 0.5f + 0.5f * std::max(0.0f, glm::dot(n, light));
                const float spec = std::pow(std::max(0.0f, glm::dot(glm::reflect(-light, n), glm::vec3(0, 0, 1))), 24.0f);
                const float rim = 1.0f - 0.35f * std::pow(1.0f - n.z, 3.0f);
                auto ch = [&](float v) { return std::clamp(v * lambert * rim + spec * 0.5f, 0.0f, 1.0f); };
                col = {ch(col.r), ch(col.g), ch(col.b), 1.0f};
                img.BlendPixel(x, y, col, edge);
            }
        return img;
    }
}

const std::shared_ptr<mw::Sprite>& SpinBallSprite(float ppu) {
    static const std::shared_ptr<mw::Texture> tex = mw::Texture::Create(TakeOrPaint(Ahead().spinBall, PaintSpinBall));
    static std::shared_ptr<mw::Sprite> sprite;
    if (!sprite || sprite->pixelsPerUnit != ppu) sprite = mw::Sprite::Create(tex, ppu, "SpinBall");
    return sprite;
}

// A soft ring (the hints), white so a renderer can tint it.
mw::PixelBuffer PaintRing() {
    {
        constexpr int size = 128;
        mw::PixelBuffer img(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float d = std::hypot(x + 0.5f - 64.0f, y + 0.5f - 64.0f);
                const float a = std::clamp(1.0f - std::abs(d - 56.0f) / 6.0f, 0.0f, 1.0f);
                if (a > 0) img.SetPixel(x, y, mw::Color(1, 1, 1, a * a * (3 - 2 * a)));
            }
        return img;
    }
}

const std::shared_ptr<mw::Texture>& RingTexture() {
    static const std::shared_ptr<mw::Texture> tex = mw::Texture::Create(TakeOrPaint(Ahead().ring, PaintRing));
    return tex;
}

// A chevron pointing down its picture (towards −y), for the pull-back hint.
mw::PixelBuffer PaintChevron() {
    mw::PixelBuffer img(64, 64);
    img.DrawLine({10, 18}, {32, 44}, 9, mw::Color::White());
    img.DrawLine({32, 44}, {54, 18}, 9, mw::Color::White());
    return img;
}

const std::shared_ptr<mw::Texture>& ChevronTexture() {
    static const std::shared_ptr<mw::Texture> tex = mw::Texture::Create(TakeOrPaint(Ahead().chevron, PaintChevron));
    return tex;
}

// The tap mark: a bright ring with eight rays, like the spark of a strike.
mw::PixelBuffer PaintMark() {
    {
        constexpr int size = 128;
        mw::PixelBuffer img(size, size);
        const glm::vec2 c(64, 64);
        const mw::Color glow = mw::Color::Hex(0xFFE14D), core = mw::Color::Hex(0xFFFFFF);
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4.0f;
            const glm::vec2 dir(std::cos(a), std::sin(a));
            img.DrawLine(c + dir * 30.0f, c + dir * 58.0f, i % 2 ? 5.0f : 8.0f, glow);
        }
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float d = std::hypot(x + 0.5f - 64.0f, y + 0.5f - 64.0f);
                const float ring = std::clamp(1.0f - std::abs(d - 22.0f) / 4.0f, 0.0f, 1.0f);
                if (ring > 0) img.BlendPixel(x, y, core, ring);
                const float dot = std::clamp(7.0f - d, 0.0f, 1.0f);
                if (dot > 0) img.BlendPixel(x, y, glow, dot);
            }
        return img;
    }
}

const std::shared_ptr<mw::Texture>& MarkTexture() {
    static const std::shared_ptr<mw::Texture> tex = mw::Texture::Create(TakeOrPaint(Ahead().mark, PaintMark));
    return tex;
}

// The backdrop of the spin stage: night-blue to pitch-green, with a small pitch drawn where the
// walls are, framed like a panel of the game's screens.
constexpr int kBackW = 720, kBackH = 1170;
constexpr float kBackPpu = 117.0f;  // 1170 pixels over the 10 units the view is tall

glm::vec2 BackPixel(glm::vec2 world) { return {kBackW * 0.5f + world.x * kBackPpu, kBackH * 0.5f - world.y * kBackPpu}; }

// A hand pointing up with its finger; the fingertip is at `c` + (−6, −60).
void DrawHand(mw::PixelBuffer& img, glm::vec2 c, const mw::Color& hand) {
    ArtPaint::FillRoundedRect(img, c.x - 20, c.y - 62, 28, 86, 14, hand);                // the pointing finger
    ArtPaint::FillRoundedRect(img, c.x - 34, c.y - 4, 80, 74, 24, hand);                 // the palm
    for (float dx : {16.0f, 30.0f, 42.0f}) img.FillCircle(c.x + dx, c.y + 2, 12, hand);  // folded fingers
    img.DrawLine(c + glm::vec2(-30, 36), c + glm::vec2(-52, 6), 22, hand);               // the thumb
}

// An arc round `centre` from angle `from` to `to` (radians, y down the picture) as `strokes`
// straight strokes.
void DrawArc(mw::PixelBuffer& img, glm::vec2 centre, float radius, float from, float to, int strokes, float width,
             const mw::Color& color) {
    const float step = (to - from) / static_cast<float>(strokes);
    for (int i = 0; i < strokes; ++i) {
        const float t0 = from + step * static_cast<float>(i), t1 = t0 + step;
        img.DrawLine(centre + radius * glm::vec2(std::cos(t0), std::sin(t0)),
                     centre + radius * glm::vec2(std::cos(t1), std::sin(t1)), width, color);
    }
}

// The hand of the aim hint, with a soft shadow so it reads on grass; pivot at the fingertip.
constexpr int kHandW = 128, kHandH = 160;
mw::PixelBuffer PaintHand() {
    mw::PixelBuffer img(kHandW, kHandH);
    const glm::vec2 c(64, 80);
    DrawHand(img, c + glm::vec2(4, 5), mw::Color(0, 0, 0, 0.35f));
    DrawHand(img, c, mw::Color(1, 1, 1, 1));
    return img;
}

const std::shared_ptr<mw::Texture>& HandTexture() {
    static const std::shared_ptr<mw::Texture> tex = mw::Texture::Create(TakeOrPaint(Ahead().hand, PaintHand));
    return tex;
}

mw::PixelBuffer PaintBackground(glm::vec2 arenaMin, glm::vec2 arenaMax) {
    mw::PixelBuffer img(kBackW, kBackH);
    img.FillGradient(0, 0, kBackW, kBackH, mw::Color::Hex(0x0B1730), mw::Color::Hex(0x0B3B2C));
    const glm::vec2 a = BackPixel({arenaMin.x, arenaMax.y}), b = BackPixel({arenaMax.x, arenaMin.y});
    const float w = b.x - a.x, h = b.y - a.y;
    // Mown stripes inside the arena, then its lines.
    mw::PixelBuffer pitch(static_cast<int>(w), static_cast<int>(h), mw::Color::Hex(0x1F7A3C));
    for (int i = 0; i < 10; i += 2)
        pitch.FillRect(0, static_cast<int>(h * i / 10), static_cast<int>(w), static_cast<int>(h / 10) + 1,
                       mw::Color::Hex(0x248A45));
    // Rounded corners: only pixels in the four corner squares can be less than wholly covered.
    const float radius = 34.0f;
    for (int y = 0; y < pitch.height(); ++y) {
        const float py = y + 0.5f;
        if (py >= radius && py <= h - radius) continue;
        for (int x = 0; x < pitch.width(); ++x) {
            const float px = x + 0.5f;
            if (px >= radius && px <= w - radius) continue;
            const float cx = std::clamp(px, radius, w - radius), cy = std::clamp(py, radius, h - radius);
            const float d = std::hypot(px - cx, py - cy);
            const float cover = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            mw::Color c = cover > 0 ? pitch.GetPixel(x, y) : mw::Color::Clear();
            if (cover > 0) c.a = cover;
            pitch.SetPixel(x, y, c);
        }
    }
    img.Blit(pitch, static_cast<int>(a.x), static_cast<int>(a.y));
    const mw::Color line(1, 1, 1, 0.55f);
    const glm::vec2 mid = (a + b) * 0.5f;
    img.DrawLine({a.x + 18, mid.y}, {b.x - 18, mid.y}, 4, line);
    DrawArc(img, mid, 78.0f, 0.0f, 2.0f * kPi, 96, 4, line);
    img.FillCircle(mid.x, mid.y, 7, line);
    const float boxW = w * 0.55f, boxH = h * 0.13f;
    for (float top : {a.y + 14.0f, b.y - 14.0f - boxH}) {
        const float x0 = mid.x - boxW * 0.5f, x1 = mid.x + boxW * 0.5f, y0 = top, y1 = top + boxH;
        img.DrawLine({x0, y0}, {x1, y0}, 4, line);
        img.DrawLine({x1, y0}, {x1, y1}, 4, line);
        img.DrawLine({x1, y1}, {x0, y1}, 4, line);
        img.DrawLine({x0, y1}, {x0, y0}, 4, line);
    }
    // The frame: a soft white border like a panel of the game's screens.
    for (int k = 0; k < 3; ++k) {
        const float inset = static_cast<float>(k) * 2.0f;
        const mw::Color edge(1, 1, 1, k == 0 ? 0.85f : 0.25f);
        const float x0 = a.x + inset, y0 = a.y + inset, x1 = b.x - inset, y1 = b.y - inset, r = radius - inset;
        img.DrawLine({x0 + r, y0}, {x1 - r, y0}, 3, edge);
        img.DrawLine({x0 + r, y1}, {x1 - r, y1}, 3, edge);
        img.DrawLine({x0, y0 + r}, {x0, y1 - r}, 3, edge);
        img.DrawLine({x1, y0 + r}, {x1, y1 - r}, 3, edge);
        const glm::vec2 corners[4] = {{x0 + r, y0 + r}, {x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}};
        for (int q = 0; q < 4; ++q) {
            const float from = kPi + static_cast<float>(q) * kPi * 0.5f;
            DrawArc(img, corners[q], r, from, from + kPi * 0.5f, 12, 3, edge);
        }
    }
    // Above the arena, without words: a finger tapping (tap the ball).
    const glm::vec2 c(kBackW * 0.5f, a.y * 0.5f + 10.0f);
    const mw::Color hand(1, 1, 1, 0.92f), ripple = mw::Color::Hex(0xFFE14D, 0.9f);
    const glm::vec2 tipPoint = c + glm::vec2(-6.0f, -58.0f);
    for (float radius : {24.0f, 40.0f}) DrawArc(img, tipPoint, radius, 1.1f * kPi, 1.9f * kPi, 16, 5.0f, ripple);
    DrawHand(img, c, hand);
    return img;
}

const std::shared_ptr<mw::Texture>& BackgroundTexture(glm::vec2 arenaMin, glm::vec2 arenaMax) {
    static glm::vec2 madeMin{0.0f}, madeMax{0.0f};
    static std::shared_ptr<mw::Texture> tex;
    if (tex && madeMin == arenaMin && madeMax == arenaMax) return tex;
    AheadPictures& ahead = Ahead();
    mw::PixelBuffer img;
    if (ahead.background) {
        // Painted ahead for the authored arena; another arena is painted now.
        img = ahead.background->Take();
        if (ahead.backMin != arenaMin || ahead.backMax != arenaMax) img = PaintBackground(arenaMin, arenaMax);
        ahead.background.reset();
    } else {
        img = PaintBackground(arenaMin, arenaMax);
    }
    madeMin = arenaMin;
    madeMax = arenaMax;
    tex = mw::Texture::Create(std::move(img));
    return tex;
}

// ---- small behaviours of the rig ----------------------------------------------------------

// The picture of the ball rolls with the ball's motion; the body itself does not turn.
class BallRoll : public mw::Behaviour {
public:
    mw::Ref<mw::Rigidbody> body;
    float radius = 0.15f;
    void LateUpdate() override {
        mw::Rigidbody* rb = body.get();
        if (!rb) return;
        const glm::vec3 v = rb->velocity();
        const glm::vec3 flat(v.x, 0.0f, v.z);
        const float speed = glm::length(flat);
        if (speed < 0.01f) return;
        const glm::vec3 axis = glm::normalize(glm::cross(glm::vec3(0, 1, 0), flat));
        const float angle = speed * mw::Time::deltaTime() / radius;
        transform().SetRotation(glm::angleAxis(angle, axis) * transform().rotation());
    }
};

// A ring that keeps swelling round the small ball until it is tapped: tap me.
class SpinBallHalo : public mw::Behaviour {
public:
    mw::Ref<SpinController> spin;
    mw::Ref<mw::SpriteRenderer> ring;
    void Update() override {
        mw::SpriteRenderer* r = ring.get();
        if (!r) return;
        const bool show = spin && !spin->touched;
        r->SetEnabled(show);
        const float phase = std::fmod(static_cast<float>(mw::Time::time()), 0.9f) / 0.9f;
        r->transform().SetLocalScale(glm::vec3(1.0f + 0.45f * phase));
        r->color = mw::Color::Hex(0xFFE14D, 0.95f * (1 - phase));
    }
};

mw::SpriteRenderer& AddSprite(mw::GameObject& go, std::shared_ptr<mw::Sprite> sprite, int layer, int order) {
    auto& r = go.AddComponent<mw::SpriteRenderer>();
    r.sprite = std::move(sprite);
    r.layer = layer;
    r.sortingOrder = order;
    return r;
}

}  // namespace

float KickMassForPullBackSpeed(const mw::Camera& camera, const KickRigTuning& tuning, float speed) {
    // The pull back runs along the camera's down axis; its horizontal share is what is kicked.
    const glm::vec3 up = camera.transform().up();
    const float horizontal = tuning.maxVectorMag * glm::length(glm::vec2(up.x, up.z));
    return tuning.ballSpeed * horizontal * mw::Time::fixedDeltaTime() / std::max(speed, 0.01f);
}

void PaintKickRigPicturesAhead() {
    AheadPictures& ahead = Ahead();
    if (ahead.started) return;
    ahead.started = true;
    BallPanels();  // made here, so the workers only read it
    const KickRigTuning authored;
    ahead.backMin = authored.arenaMin;
    ahead.backMax = authored.arenaMax;
    // The two big ones on workers of their own, the small ones after the ball's.
    auto balls = mw::PendingPicture::PaintInBackground({PaintBallSkin, PaintSpinBall, PaintRing, PaintChevron, PaintMark, PaintHand});
    ahead.ball = balls[0];
    ahead.spinBall = balls[1];
    ahead.ring = balls[2];
    ahead.chevron = balls[3];
    ahead.mark = balls[4];
    ahead.hand = balls[5];
    ahead.background = mw::PendingPicture::PaintInBackground(
        {[min = authored.arenaMin, max = authored.arenaMax] { return PaintBackground(min, max); }})[0];
}

KickRig BuildKickRig(mw::Camera& mainCamera, const KickRigTuning& tuning, mw::Transform* parent) {
    // From now on the pictures are made (or being taken from the workers): none to start.
    Ahead().started = true;
    // The ball and the small ball are pressed through the pointer routing, canvas or not.
    mw::ui::EventSystem::Ensure();
    // Everything is wired before anything wakes.
    mw::detail::BeginBuild();
    KickRig rig;
    const float r = tuning.ballRadius;

    // ---- the ball ----
    mw::GameObject& ballGo = mw::GameObject::Create("Ball", parent);
    ballGo.transform().SetPosition(tuning.ballPosition);
    mw::Physics::SetLayer(ballGo, tuning.ballLayer);
    auto& body = ballGo.AddComponent<mw::Rigidbody>();
    body.SetMass(tuning.fullPullBackSpeed > 0 ? KickMassForPullBackSpeed(mainCamera, tuning, tuning.fullPullBackSpeed)
                                               : tuning.mass);
    body.SetDrag(tuning.drag);
    body.SetAngularDrag(tuning.angularDrag);
    body.SetUseGravity(false);
    body.SetIsKinematic(true);
    body.SetFreezeRotation(true);
    // A hard shot moves half a unit a step: swept, it cannot pass through a post or a glove.
    body.SetCollisionDetection(mw::CollisionDetection::Continuous);
    auto& collider = ballGo.AddComponent<mw::SphereCollider>();
    collider.SetCenter({0.0f, r, 0.0f});
    collider.SetRadius(r);
    collider.SetMaterial(tuning.material);
    auto& shadow = ballGo.AddComponent<mw::BlobShadow>();
    shadow.radius = tuning.shadowRadius;
    shadow.opacity = 0.55f;

    mw::GameObject& centre = mw::GameObject::Create("BallCentre", &ballGo.transform());
    centre.transform().SetLocalPosition({0.0f, r, 0.0f});
    mw::GameObject& look = mw::GameObject::Create("BallMesh", &centre.transform());
    auto ballMaterial = mw::Material::Create("Ball");
    ballMaterial->SetMainTexture(BallTexture());
    look.AddComponent<mw::MeshRenderer>(BallMesh(), ballMaterial);
    look.transform().SetLocalScale(glm::vec3(2.0f * r));
    auto& roll = look.AddComponent<BallRoll>();
    roll.body = &body;
    roll.radius = r;

    // ---- the aim line and the arrowhead ----
    mw::GameObject& lineGo = mw::GameObject::Create("AimLine", parent);
    auto& line = lineGo.AddComponent<mw::LineRenderer>();
    line.startWidth = tuning.lineStartWidth;
    line.endWidth = tuning.lineEndWidth;
    line.startColor = tuning.lineStartColor;
    line.endColor = tuning.lineEndColor;
    const glm::vec3 c0 = tuning.ballPosition + glm::vec3(0, r, 0);
    line.SetPosition(0, c0);
    line.SetPosition(1, c0);
    auto& lineController = lineGo.AddComponent<LineController>();
    lineController.lineRenderer = &line;
    lineGo.AddComponent<PassBallLineController>();

    mw::GameObject& pointerGo = mw::GameObject::Create("AimPointer", parent);
    auto arrowMaterial = mw::Material::Create("AimPointer");
    arrowMaterial->lit = false;
    arrowMaterial->doubleSided = true;
    arrowMaterial->SetColor(tuning.lineEndColor);
    auto& arrowMesh = pointerGo.AddComponent<mw::MeshRenderer>(ArrowMesh(), arrowMaterial);
    pointerGo.transform().SetLocalScale({tuning.pointerSize, tuning.pointerSize * 0.6f, tuning.pointerSize});
    pointerGo.transform().SetPosition(c0);
    auto& triangle = pointerGo.AddComponent<TriangleController>();
    triangle.pointermesh = &arrowMesh;
    auto& arrow = pointerGo.AddComponent<ArrowPointer>();
    arrow.target = &centre.transform();

    auto& ball = ballGo.AddComponent<PassBall>();
    ball.rb = &body;
    ball.trianglePointer = &pointerGo;
    ball.mainCamera = &mainCamera;
    ball.maxVectorMag = tuning.maxVectorMag;
    ball.spinDegree = tuning.spinDegree;
    ball.ballSpeed = tuning.ballSpeed;
    ball.yForce = tuning.yForce;
    ball.lineMagnetude = tuning.lineMagnetude;
    ball.knockScale = tuning.knockScale;
    ball.centreHeight = r;
    ball.lineController = &lineController;
    ball.ballCollider = &collider;
    ballGo.AddComponent<BallWithSpin>();

    if (tuning.aimHint) {
        auto& hint = ballGo.AddComponent<AimHint>();
        hint.ball = &ball;
        hint.camera = &mainCamera;
        rig.hint = &hint;
        mw::GameObject& ringGo = mw::GameObject::Create("AimHintRing", &ballGo.transform());
        ringGo.transform().SetLocalPosition({0.0f, 0.02f, 0.0f});
        ringGo.transform().SetLocalRotation(mw::EulerDegrees({90.0f, 0.0f, 0.0f}));
        hint.ring = &AddSprite(ringGo, mw::Sprite::Create(RingTexture(), 128.0f / 0.9f, "AimRing"), mw::Layers::kDefault, 5);
        for (size_t i = 0; i < hint.chevrons.size(); ++i) {
            mw::GameObject& ch = mw::GameObject::Create("AimHintChevron", &ballGo.transform());
            ch.transform().SetLocalPosition({0.0f, 0.02f, -0.55f - 0.3f * static_cast<float>(i)});
            ch.transform().SetLocalRotation(mw::EulerDegrees({90.0f, 0.0f, 0.0f}));
            hint.chevrons[i] = &AddSprite(ch, mw::Sprite::Create(ChevronTexture(), 64.0f / 0.32f, "AimChevron"),
                                          mw::Layers::kDefault, 5);
        }
        mw::GameObject& handGo = mw::GameObject::Create("AimHintHand", &ballGo.transform());
        auto handSprite = mw::Sprite::Create(HandTexture(), kHandH / 0.62f, "AimHand");
        handSprite->pivot = {58.0f / kHandW, 1.0f - 20.0f / kHandH};  // the fingertip
        hint.hand = &AddSprite(handGo, std::move(handSprite), mw::Layers::kDefault, 10);
    }

    // ---- the spin stage ----
    constexpr int view = mw::Layers::kView2D;
    mw::GameObject& stage = mw::GameObject::Create("SpinStage", parent);
    mw::GameObject& camGo = mw::GameObject::Create("SpinCamera", &stage.transform());
    camGo.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& spinCam = camGo.AddComponent<mw::Camera>();
    spinCam.orthographic = true;
    spinCam.orthographicSize = tuning.spinOrthographicSize;
    spinCam.nearClipPlane = 0.1f;
    spinCam.farClipPlane = 30.0f;
    spinCam.depth = tuning.spinCameraDepth;
    spinCam.clearFlags = mw::CameraClearFlags::SolidColor;
    spinCam.backgroundColor = mw::Color::Hex(0x0B2A2E);
    spinCam.cullingMask = mw::Layers::Bit(view);

    mw::GameObject& back = mw::GameObject::Create("SpinBackground", &stage.transform());
    back.transform().SetPosition({0.0f, 0.0f, 2.0f});
    AddSprite(back, mw::Sprite::Create(BackgroundTexture(tuning.arenaMin, tuning.arenaMax), kBackPpu, "SpinBackground"),
              view, -10);

    mw::GameObject& walls = mw::GameObject::Create("SpinWalls", &stage.transform());
    auto& edges = walls.AddComponent<mw::EdgeCollider2D>();
    const glm::vec2 lo = tuning.arenaMin, hi = tuning.arenaMax;
    edges.SetPoints({{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}, {lo.x, lo.y}});
    edges.SetBounciness(tuning.spinBounciness);

    mw::GameObject& spinBall = mw::GameObject::Create("SpinBall", &stage.transform());
    const float ballPpu = 120.0f / (2.0f * tuning.spinBallRadius);  // the picture's disc is 120 of 128 pixels
    auto& picture = AddSprite(spinBall, SpinBallSprite(ballPpu), view, 0);
    auto& body2d = spinBall.AddComponent<mw::Rigidbody2D>();
    body2d.SetMass(tuning.spinBallMass);
    auto& circle = spinBall.AddComponent<mw::CircleCollider2D>();
    circle.SetRadius(tuning.spinBallRadius);
    circle.SetBounciness(tuning.spinBounciness);
    mw::GameObject& middle = mw::GameObject::Create("SpinBallMiddle", &spinBall.transform());
    mw::GameObject& halo = mw::GameObject::Create("SpinBallHalo", &spinBall.transform());
    halo.transform().SetLocalPosition({0.0f, 0.0f, 0.1f});
    auto& haloRing = AddSprite(halo, mw::Sprite::Create(RingTexture(), 128.0f / (2.0f * tuning.spinBallRadius * 1.25f), "SpinHalo"),
                               view, -1);

    mw::GameObject& mark = mw::GameObject::Create("SpinMark", &stage.transform());
    mark.transform().SetLocalScale(glm::vec3(0.3f));
    auto& markSprite = AddSprite(mark, mw::Sprite::Create(MarkTexture(), 128.0f / 1.2f, "SpinMark"), view, 5);
    markSprite.SetEnabled(false);
    auto& effect = mark.AddComponent<Effect>();
    effect.duration = tuning.effectDuration;
    effect.MaxSize = tuning.effectMaxSize;
    effect.MinSize = tuning.effectMinSize;

    auto& spin = spinBall.AddComponent<SpinController>();
    spin.spinCamera = &spinCam;
    spin.mainCamera = &mainCamera;
    spin.midOfBallPointer = &middle.transform();
    spin.Ball = &ball;
    spin.background = &back;
    spin.rb = &body2d;
    spin.effect = &effect;
    spin.spriteRenderer = &picture;
    spin.trianglePointer = &pointerGo;
    spin.minX = tuning.minX;
    spin.maxX = tuning.maxX;
    spin.minY = tuning.minY;
    spin.maxY = tuning.maxY;
    spin.speed = tuning.spinSpeed;
    auto& haloBehaviour = spinBall.AddComponent<SpinBallHalo>();
    haloBehaviour.spin = &spin;
    haloBehaviour.ring = &haloRing;

    ball.spinController = &spin;

    rig.ball = &ball;
    rig.ballObject = &ballGo;
    rig.body = &body;
    rig.collider = &collider;
    rig.ballCentre = &centre.transform();
    rig.line = &lineController;
    rig.triangle = &triangle;
    rig.arrow = &arrow;
    rig.pointer = &pointerGo;
    rig.spin = &spin;
    rig.spinCamera = &spinCam;
    rig.effect = &effect;
    rig.spinStage = &stage;
    mw::detail::EndBuild();
    return rig;
}
