#include "game/core/SoundClips.h"
#include "game/core/SoundManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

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

// With no sound device nothing hears the slow sounds: they are left unmade, a loop plays
// without its clip and a short one for the length stated with it, which must be its real
// length or it would end early or late.
TEST(SoundClipsTest, OnTheSilentDeviceTheSlowSoundsWaitUnmadeWithTheirRealLengths) {
    const auto silent = SoundClips::StartSilent();
    const auto reference = SoundClips::Synthesise();
    int shortOnes = 0;
    for (size_t i = 0; i < SoundClips::kCount; ++i) {
        const auto expected = reference[i].clip->clip();
        ASSERT_NE(expected, nullptr);
        SCOPED_TRACE(expected->name());
        const mw::PendingClip& clip = *silent[i].clip;
        if (!clip.deferred()) {
            EXPECT_TRUE(clip.ready());  // a quick one, made at once
            continue;
        }
        if (silent[i].loop) continue;
        ++shortOnes;
        EXPECT_NEAR(clip.knownLength(), expected->length(), 0.5 / expected->sampleRate());
    }
    EXPECT_GT(shortOnes, 0);
}

namespace {

// FNV-1a over the samples' bit patterns: any change to any sample changes it.
uint64_t SampleHash(const std::vector<float>& samples) {
    uint64_t h = 1469598103934665603ull;
    for (float s : samples) {
        uint32_t bits;
        std::memcpy(&bits, &s, sizeof bits);
        for (int k = 0; k < 4; ++k) {
            h ^= (bits >> (8 * k)) & 0xFFu;
            h *= 1099511628211ull;
        }
    }
    return h;
}

}  // namespace

// The crowd sounds (the two shouts, made by one recipe with different voices, and the murmur of
// the match loop) draw many random values per voice; they are recorded here as they sounded when
// they were tuned, so reworking the synthesis cannot change them unnoticed. A sound changed on
// purpose records its new length and hash.
TEST(SoundClipsTest, TheCrowdSoundsKeepTheirRecordedSamples) {
    struct Case {
        Sounds sound;
        size_t length;
        uint64_t hash;
    };
    const Case cases[] = {
        {Sounds::Cheer, 79380, 0x95869b3620fbd8c3ull},
        {Sounds::Missed, 44100, 0x36fdf232a56364c2ull},
        {Sounds::Fan, 264600, 0x2eb21a6bf7d40b14ull},
    };
    SoundClips::WaitUntilReady();
    for (const Case& c : cases) {
        const auto clip = SoundClips::All()[static_cast<size_t>(c.sound)].clip->clip();
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->name());
        EXPECT_EQ(clip->samples().size(), c.length);
        EXPECT_EQ(SampleHash(clip->samples()), c.hash);
    }
}
