// Pictures painted on a worker thread are handed over whole and in full, each to the one slot
// it was painted for, whether the main thread asks before or after the worker is done.
#include "engine/render/PendingPicture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace mw {
namespace {

PixelBuffer Stripes(int w, int h, const Color& c) {
    PixelBuffer img(w, h, Color::White());
    for (int y = 0; y < h; y += 2) img.FillRect(0, y, w, 1, c);
    return img;
}

TEST(PendingPictureTest, EachSlotGetsItsOwnPictureOnce) {
    auto pictures = PendingPicture::PaintInBackground(
        {[] { return Stripes(16, 8, Color::Red()); }, [] { return Stripes(4, 30, Color::Blue()); }});
    ASSERT_EQ(pictures.size(), 2u);
    PixelBuffer second = pictures[1]->Take();  // asked out of order: waits for the first as well
    EXPECT_TRUE(pictures[0]->ready());
    PixelBuffer first = pictures[0]->Take();
    EXPECT_EQ(first.width(), 16);
    EXPECT_EQ(first.height(), 8);
    EXPECT_EQ(first.GetPixel(3, 0), Color::Red());
    EXPECT_EQ(first.GetPixel(3, 1), Color::White());
    EXPECT_EQ(second.width(), 4);
    EXPECT_EQ(second.height(), 30);
    EXPECT_EQ(second.GetPixel(2, 28), Color::Blue());
    // Handed over: a second take has nothing left, and says so by its size.
    const PixelBuffer again = pictures[0]->Take();
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(again.width(), 0);
}

TEST(PendingPictureTest, TakeWaitsForAPainterStillAtWork) {
    std::atomic<bool> release{false};
    auto pictures = PendingPicture::PaintInBackground({[&release] {
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Stripes(8, 8, Color::Green());
    }});
    EXPECT_FALSE(pictures[0]->ready());
    std::thread releaser([&release] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release.store(true);
    });
    const PixelBuffer img = pictures[0]->Take();
    releaser.join();
    EXPECT_EQ(img.GetPixel(0, 0), Color::Green());
    PendingPicture::WaitForAll();
}

TEST(PendingPictureTest, NoPaintersNoWorker) {
    EXPECT_TRUE(PendingPicture::PaintInBackground({}).empty());
    PendingPicture::WaitForAll();
}

}  // namespace
}  // namespace mw
