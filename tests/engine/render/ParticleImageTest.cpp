/*
 * Checks particle bursts by simulating them in exact time steps, and image painting by reading
 * single pixels back. The particle tests need an engine for their game object but call Emit and
 * Simulate themselves, so the driver is never stepped. The image tests use plain pixel buffers and
 * no engine.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace mw {
namespace {

TEST(ParticleSystemTest, BurstRisesFallsFadesAndDies) {
    Engine engine;
    HeadlessDriver driver(engine);
    ParticleSystem& ps = GameObject::Create("Confetti").AddComponent<ParticleSystem>();
    ps.coneAngle = 0;  // straight up
    ps.startSpeed = 5, ps.speedVariation = 0;
    ps.startLifetime = 1.0f, ps.lifetimeVariation = 0;
    ps.startColor = Color::Red(), ps.endColor = Color::Red().WithAlpha(0);
    ps.Emit(10);
    EXPECT_EQ(ps.particleCount(), 10);
    ps.Simulate(0.25f);
    const auto& p = ps.particles().front();
    // The speed is updated before the position: 5 - 9.81 * 0.25 = 2.55, times 0.25 gives about
    // 0.64. The exact parabola would give about 0.94, well outside the tolerance.
    EXPECT_NEAR(p.position.y, 5 * 0.25f - 9.81f * 0.25f * 0.25f, 0.05f);  // semi-implicit step
    // A quarter of the one-second life has passed, so alpha has gone from 1 to 0.75.
    EXPECT_NEAR(ps.ColorOf(p).a, 0.75f, 1e-4f);
    // Total age is now 1.05 s, past the lifetime. The reference p must not be used after this.
    ps.Simulate(0.8f);
    EXPECT_EQ(ps.particleCount(), 0);
    // maxParticles caps a burst.
    ps.maxParticles = 3;
    ps.Emit(10);
    EXPECT_EQ(ps.particleCount(), 3);
}

TEST(ParticleSystemTest, BurstsDoNotDrawFromTheGameRandomSequence) {
    Engine engine;
    HeadlessDriver driver(engine);
    ParticleSystem& ps = GameObject::Create("Confetti").AddComponent<ParticleSystem>();
    Random::InitState(7);
    const int a = Random::Range(0, 1000000);
    Random::InitState(7);
    ps.Emit(50);
    // With the same seed, the first draw equals a only if Emit took nothing from the shared
    // sequence.
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(ImageTest, DrawingCallsPaintWhereAsked) {
    PixelBuffer img(40, 40, Color::Black());
    img.FillRect(0, 0, 10, 10, Color::Red());
    img.FillCircle(30, 30, 5, Color::Blue());
    img.DrawLine({0, 39.5f}, {20, 39.5f}, 1.0f, Color::Green());
    img.FillPolygon({{20, 0}, {30, 0}, {25, 10}}, Color::White());
    EXPECT_EQ(img.GetPixel(5, 5), Color::Red());
    EXPECT_EQ(img.GetPixel(30, 30), Color::Blue());
    EXPECT_EQ(img.GetPixel(36, 36), Color::Black());   // outside the disc
    EXPECT_GT(img.GetPixel(10, 39).g, 0.9f);
    EXPECT_GT(img.GetPixel(25, 2).r, 0.9f);
    // Inside the triangle's bounding box, but at y = 9 the sloping sides leave only x from 24.5 to
    // 25.5.
    EXPECT_EQ(img.GetPixel(21, 9), Color::Black());     // outside the triangle's slope
    // Half-transparent paint blends over what is there.
    img.FillRect(0, 20, 5, 5, Color(1, 1, 1, 0.5f));
    EXPECT_NEAR(img.GetPixel(2, 22).r, 0.5f, 0.01f);
    // Out-of-range writes are ignored, reads are clear.
    img.SetPixel(-1, 100, Color::Red());
    EXPECT_EQ(img.GetPixel(-1, 100), Color::Clear());
}

TEST(ImageTest, GradientBlitAndResize) {
    PixelBuffer g(1, 11);
    g.FillGradient(0, 0, 1, 11, Color::Black(), Color::White());
    // Row 5 of 11 lies 5 / 10 of the way, as the first and last rows hold the end colours.
    EXPECT_NEAR(g.GetPixel(0, 5).r, 0.5f, 0.01f);
    PixelBuffer dst(4, 4, Color::Black());
    PixelBuffer src(2, 2, Color::Red());
    dst.Blit(src, 1, 1);
    EXPECT_EQ(dst.GetPixel(1, 1), Color::Red());
    EXPECT_EQ(dst.GetPixel(0, 0), Color::Black());
    const PixelBuffer big = src.Resized(8, 8);
    EXPECT_EQ(big.width(), 8);
    EXPECT_EQ(big.GetPixel(7, 7), Color::Red());
}

}  // namespace
}  // namespace mw
