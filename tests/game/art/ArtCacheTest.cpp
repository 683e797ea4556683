// The art cache hands out shared pictures: the same texture while anything holds it, idle ones
// kept up to a byte budget (most recently asked for first), and none let go while the UI's
// draw list still shows it. Faces of seeds and sizes no screen uses keep these pictures apart
// from any other test's.
#include "game/art/ArtCache.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/ui/UiFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t kSeed = 0x5eed0000;

bool SamePixels(const mw::PixelBuffer& a, const mw::PixelBuffer& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + static_cast<size_t>(a.width()) * a.height() * 4, b.data());
}

class ArtCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only what something holds stays: each test counts from there.
        ArtCache::Trim(0);
        base = ArtCache::count();
    }
    void TearDown() override { ArtCache::Trim(0); }

    size_t base = 0;
};

TEST_F(ArtCacheTest, TheSameTextureWhileHeldAndAFreshOneAfterItWasLetGo) {
    ArtCache::Picture face = ArtCache::Face({kSeed + 1}, 24);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(ArtCache::Face({kSeed + 1}, 24), face);
    EXPECT_NE(ArtCache::Face({kSeed + 1}, 32), face);
    const mw::PixelBuffer painted = face->image();
    ASSERT_TRUE(face->painted());

    // Held: no trim lets it go, however small the budget.
    ArtCache::Trim(0);
    EXPECT_EQ(ArtCache::Face({kSeed + 1}, 24), face);
    EXPECT_GE(ArtCache::heldCount(), 1u);
    EXPECT_EQ(ArtCache::count(), base + 1);

    face.reset();
    EXPECT_EQ(ArtCache::count(), base + 1);  // idle, kept until a trim
    ArtCache::Trim(0);
    EXPECT_EQ(ArtCache::count(), base);
    EXPECT_EQ(ArtCache::idleBytes(), 0u);

    // Asked for again: a new texture, painted when first used, with the same picture.
    ArtCache::Picture again = ArtCache::Face({kSeed + 1}, 24);
    EXPECT_FALSE(again->painted());
    EXPECT_TRUE(SamePixels(again->image(), painted));
}

TEST_F(ArtCacheTest, IdlePicturesAreKeptUpToTheBudgetThoseAskedForLongestAgoGoFirst) {
    constexpr size_t kBytes = 16 * 16 * 4;
    struct Case {
        const char* name;
        size_t budget;
        std::vector<int> kept;  // which of faces 0, 1, 2 stay (asked in the order 0, 1, 2, 0)
    };
    const Case cases[] = {
        {"all fit", 3 * kBytes, {0, 1, 2}},
        {"two fit", 2 * kBytes, {0, 2}},
        {"one and a half fit", kBytes + kBytes / 2, {0}},
        {"none fit", kBytes - 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const mw::Texture*> shown;
        {
            std::vector<ArtCache::Picture> held;
            for (uint32_t i = 0; i < 3; ++i) {
                held.push_back(ArtCache::Face({kSeed + 10 + i}, 16));
                held.back()->image();  // painted, so a fresh texture tells itself apart
            }
            held.push_back(ArtCache::Face({kSeed + 10}, 16));  // face 0 asked for again, last
            for (const auto& p : held) shown.push_back(p.get());
        }
        ArtCache::Trim(c.budget);
        EXPECT_EQ(ArtCache::count(), base + c.kept.size());
        EXPECT_EQ(ArtCache::idleBytes(), c.kept.size() * kBytes);
        for (int i = 0; i < 3; ++i) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), i) != c.kept.end();
            ArtCache::Picture p = ArtCache::Face({kSeed + 10 + static_cast<uint32_t>(i)}, 16);
            // A kept one is the very texture, still painted; one let go comes back unpainted.
            EXPECT_EQ(p->painted(), kept) << "face " << i;
            if (kept) {
                EXPECT_EQ(p.get(), shown[static_cast<size_t>(i)]) << "face " << i;
            }
        }
        ArtCache::Trim(0);
    }
}

TEST_F(ArtCacheTest, KitPatternsForMaterialsAreHeldAndLetGoTheSameWay) {
    const KitRecipe kit{KitPattern::stripes, mw::Color::Hex(0x123456), mw::Color::Hex(0xfedcba)};
    std::shared_ptr<mw::Texture> pattern = ArtCache::KitPattern(kit, 32);
    EXPECT_EQ(ArtCache::KitPattern(kit, 32), pattern);
    ArtCache::Trim(0);
    EXPECT_EQ(ArtCache::count(), base + 1);
    pattern.reset();
    ArtCache::Trim(0);
    EXPECT_EQ(ArtCache::count(), base);
}

// In an engine: images hold their pictures, and the end of a frame trims.
class ArtCacheOnScreen : public ArtCacheTest {
protected:
    mw::Engine engine;
    mw::HeadlessDriver driver{engine, 1.0 / 60.0};
    mw::ui::Canvas& canvas = mw::ui::CreateCanvas("Canvas");

    mw::ui::Image& Show(ArtCache::Picture picture, mw::Transform* parent = nullptr) {
        mw::ui::Image& img = mw::ui::CreateImage(parent ? parent : &canvas.transform(), "Face");
        img.rectTransform().Place({0, 0}, {10, 10}, {100, 100});
        img.SetSprite(std::move(picture));
        return img;
    }
};

TEST_F(ArtCacheOnScreen, APictureTheKeptDrawListStillShowsIsNotLetGoUntilTheListIsMadeAgain) {
    mw::ui::Image& img = Show(ArtCache::Face({kSeed + 20}, 40));
    driver.Step();
    const mw::Texture* shown = img.sprite().get();
    img.SetSprite(nullptr);
    // Nothing holds it now, but the list the renderer would draw next still names it.
    ArtCache::Trim(0);
    EXPECT_EQ(ArtCache::count(), base + 1);
    EXPECT_EQ(ArtCache::Face({kSeed + 20}, 40).get(), shown);
    // The next frame makes the list without it; idle within the budget, it stays...
    driver.Step();
    EXPECT_EQ(ArtCache::count(), base + 1);
    // ...until a trim that keeps nothing idle.
    ArtCache::Trim(0);
    EXPECT_EQ(ArtCache::count(), base);
}

TEST_F(ArtCacheOnScreen, ClosingAScreenLetsGoOfItsPicturesBeyondTheBudgetAtTheEndOfTheFrame) {
    constexpr int kSize = 256;
    constexpr size_t kBytes = size_t{kSize} * kSize * 4;
    constexpr int kFaces = static_cast<int>(ArtCache::kIdleBudgetBytes / kBytes) + 3;
    mw::GameObject& screen = mw::ui::CreateUIObject("Screen", &canvas.transform()).gameObject();
    for (int i = 0; i < kFaces; ++i) Show(ArtCache::Face({kSeed + 100 + static_cast<uint32_t>(i)}, kSize), &screen.transform());
    driver.Step();
    EXPECT_EQ(ArtCache::count(), base + kFaces);

    mw::Destroy(screen);
    driver.Step();
    constexpr size_t kKept = ArtCache::kIdleBudgetBytes / kBytes;
    EXPECT_EQ(ArtCache::count(), base + kKept);
    EXPECT_EQ(ArtCache::idleBytes(), kKept * kBytes);

    // The screen made again shows every face: those kept as they were, the others anew.
    mw::GameObject& again = mw::ui::CreateUIObject("Again", &canvas.transform()).gameObject();
    for (int i = 0; i < kFaces; ++i) {
        mw::ui::Image& img = Show(ArtCache::Face({kSeed + 100 + static_cast<uint32_t>(i)}, kSize), &again.transform());
        ASSERT_NE(img.sprite(), nullptr);
        EXPECT_EQ(img.sprite()->width(), kSize);
    }
    driver.Step();
    EXPECT_EQ(ArtCache::count(), base + kFaces);
}

}  // namespace
