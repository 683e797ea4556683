#include "game/core/SoundClips.h"
#include "game/core/SoundManager.h"

#include <gtest/gtest.h>

// The slow sounds are made on worker threads while the game starts. They must come out exactly
// as if they had been made one after another on one thread, and a button's click must never
// wait for them.
TEST(SoundClipsTest, WorkersMakeTheSameSoundsAsOneThreadAndTheClickIsReadyAtOnce) {
    const auto started = SoundClips::Start();
    EXPECT_TRUE(started[static_cast<size_t>(Sounds::Click)].clip->ready());

    const auto reference = SoundClips::Synthesise();
    SoundClips::WaitUntilReady(started);
    EXPECT_TRUE(SoundClips::Ready(started));
    for (size_t i = 0; i < SoundClips::kCount; ++i) {
        const auto made = started[i].clip->clip();
        const auto expected = reference[i].clip->clip();
        ASSERT_NE(made, nullptr);
        ASSERT_NE(expected, nullptr);
        SCOPED_TRACE(expected->name());
        EXPECT_EQ(made->name(), expected->name());
        EXPECT_EQ(made->sampleRate(), expected->sampleRate());
        EXPECT_TRUE(made->samples() == expected->samples());  // sample for sample
        EXPECT_EQ(started[i].loop, reference[i].loop);
        EXPECT_FLOAT_EQ(started[i].volume, reference[i].volume);
    }
}
