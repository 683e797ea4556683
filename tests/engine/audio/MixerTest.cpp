/*
 * Drives the mixer by hand on the test's own thread and compares the 16-bit samples it writes with
 * sums worked out beforehand. A table of cases starts voices, changes them through their handles
 * between buffers, and checks both the accumulated output and how many voices are still taken.
 * Separate tests cover what the table doesn't: handles that outlive their sound, requests that get
 * no voice, and buffers much longer than the loop they carry. Sounds are passed as bare pointers,
 * so each sample vector is declared before the mixer that reads it.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace mw;

namespace {

using Pcm = std::vector<int16_t>;

// What the mixer writes, buffer after buffer. Each buffer is filled with a marker first, so a
// sample the mixer leaves unwritten shows.
struct Ear {
    Mixer& mixer;
    Pcm heard;
    void Listen(size_t frames) {
        // An index rather than a pointer, because the resize may move the samples. Growing the
        // vector instead of clearing it lets a case compare several buffers as one run.
        const size_t at = heard.size();
        heard.resize(at + frames * static_cast<size_t>(mixer.outputChannels()), int16_t{12345});
        mixer.Mix(heard.data() + at, frames);
    }
};

Mixer::Handle Play(Mixer& m, const Pcm& pcm, bool loop = false, int volume = Mixer::kMaxVolume) {
    // The mixer counts in frames, so the sample count is divided by the channels: 4 stereo samples
    // are 2 frames. The volume can follow the start because nothing is mixed between the two
    // calls.
    const Mixer::Handle h = m.Play(pcm.data(), pcm.size() / static_cast<size_t>(m.outputChannels()), loop);
    m.SetVolume(h, volume);
    return h;
}

struct MixCase {
    const char* what;
    int channels;
    std::function<void(Mixer&, Ear&)> run;
    // The samples expected from all of the case's Listen calls together, channels interleaved.
    Pcm heard;
    int voicesLeft;  // voices still taken at the end
};

TEST(MixerTest, WhatTheVoicesAddUpTo) {
    // Static, so the lambdas below can use them without capturing anything.
    static const Pcm a{1000, 1000, -1000, 2000}, b{400, -400, 400, -400};
    static const Pcm loud{30000, -30000, 20000, 100}, alsoLoud{10000, -10000, 20000, 100};
    static const Pcm three{1, 2, 3}, two{5, 6}, ramp{1, 2, 3, 4, 5, 6}, sevens{7, 7, 7, 7}, ones{1, 1, 1, 1};
    static const Pcm stereo{100, -100, 200, -200}, tenThousand{10000, -10000};

    const MixCase cases[] = {
        {"two sounds are summed, each at its volume", 1,
         [](Mixer& m, Ear& e) {
             // 64 of 128 is half and 32 is a quarter, so the first frame is 500 + 100. Both sounds
             // end exactly with the buffer, and their voices count as free without another Mix.
             Play(m, a, false, 64);
             Play(m, b, false, 32);
             e.Listen(4);
         },
         {500 + 100, 500 - 100, -500 + 100, 1000 - 100}, 0},
        {"the sum is clamped at the 16-bit limits, not wrapped", 1,
         [](Mixer& m, Ear& e) {
             // 30000 + 10000 would wrap to a negative number in 16 bits. The last frame, 100 +
             // 100, shows that sums within range are left alone.
             Play(m, loud);
             Play(m, alsoLoud);
             e.Listen(4);
         },
         {32767, -32768, 32767, 200}, 0},
        {"a loop goes on from its first frame across buffers", 1,
         [](Mixer& m, Ear& e) {
             Play(m, three, true);
             e.Listen(2);
             e.Listen(5);
         },
         {1, 2, 3, 1, 2, 3, 1}, 1},
        {"a sound played once ends mid-buffer, silence after, and frees its voice", 1,
         [](Mixer& m, Ear& e) {
             const Mixer::Handle h = Play(m, two);
             e.Listen(4);
             EXPECT_FALSE(m.playing(h));
             e.Listen(1);
         },
         {5, 6, 0, 0, 0}, 0},
        {"a paused sound keeps its place and goes on from it", 1,
         [](Mixer& m, Ear& e) {
             const Mixer::Handle h = Play(m, ramp);
             e.Listen(2);
             m.Pause(h);
             EXPECT_TRUE(m.playing(h));
             EXPECT_TRUE(m.paused(h));
             e.Listen(2);
             m.Resume(h);
             e.Listen(3);
         },
         {1, 2, 0, 0, 3, 4, 5}, 1},
        {"pausing all stops what plays now, not what starts later; resuming all goes on", 1,
         [](Mixer& m, Ear& e) {
             // The ramp gives 1, then waits while the ones are heard twice. After resuming, its 2
             // and 3 add to the last two ones. The ones are then used up, and the ramp, with three
             // frames left, holds the one voice.
             Play(m, ramp);
             e.Listen(1);
             m.PauseAll();
             Play(m, ones);  // started while paused: heard
             e.Listen(2);
             m.ResumeAll();
             e.Listen(2);
         },
         {1, 1, 1, 2 + 1, 3 + 1}, 1},
        {"a halted sound is heard no more; the others go on", 1,
         [](Mixer& m, Ear& e) {
             const Mixer::Handle h = Play(m, sevens);
             Play(m, ones);
             e.Listen(1);
             m.Halt(h);
             EXPECT_FALSE(m.playing(h));
             e.Listen(2);
         },
         {8, 1, 1}, 1},
        {"halting all leaves silence", 1,
         [](Mixer& m, Ear& e) {
             Play(m, sevens, true);
             Play(m, ones, true);
             m.HaltAll();
             e.Listen(2);
         },
         {0, 0}, 0},
        {"the master volume scales every voice on top of its own", 1,
         [](Mixer& m, Ear& e) {
             // 10000 at half master is 5000, and the second voice's own half makes it 2500. Both
             // end with that buffer, so the voice left is the one started at master volume 0:
             // unheard, but still taken.
             m.SetMasterVolume(64);
             Play(m, tenThousand);
             Play(m, tenThousand, false, 64);
             e.Listen(2);
             m.SetMasterVolume(0);
             Play(m, sevens);
             e.Listen(1);
         },
         {5000 + 2500, -5000 - 2500, 0}, 1},
        {"volumes are clamped to 0..128", 1,
         [](Mixer& m, Ear& e) {
             m.SetMasterVolume(500);
             Play(m, tenThousand, false, 300);
             // Clamped to 0 this sound adds nothing, yet it moves on and keeps its voice, with two
             // of its four frames still to come.
             Play(m, sevens, false, -5);
             e.Listen(2);
         },
         {10000, -10000}, 1},
        {"stereo frames keep their channels apart", 2,
         [](Mixer& m, Ear& e) {
             Play(m, stereo, true);
             e.Listen(3);
         },
         {100, -100, 200, -200, 100, -100}, 1},
        {"freeing a sound's samples halts every voice that plays them, and only those", 1,
         [](Mixer& m, Ear& e) {
             Play(m, sevens, true);
             Play(m, sevens);
             Play(m, ones);
             // Voices are matched by the address of their samples, so the looping and the single
             // play both go, and the ones play on.
             m.HaltAllOf(sevens.data());
             e.Listen(2);
         },
         {1, 1}, 1},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new mixer for each case, so no voice or master volume carries over; four voices are
        // enough for every case.
        Mixer m(c.channels, 4);
        Ear ear{m, {}};
        c.run(m, ear);
        EXPECT_EQ(ear.heard, c.heard);
        EXPECT_EQ(m.busyVoices(), c.voicesLeft);
    }
}

// A handle names one play of a sound: once that has ended, its voice may go to another sound,
// which the old handle cannot stop or change.
TEST(MixerTest, AnEndedSoundsHandleLeavesTheNextSoundOnItsVoiceAlone) {
    const Pcm once{1}, next{2, 2, 2};
    Mixer m(1, 1);
    const Mixer::Handle first = m.Play(once.data(), once.size(), false);
    Pcm out(2);
    // Two frames from a one-frame sound end it, which frees the only voice for the next Play.
    m.Mix(out.data(), 2);
    const Mixer::Handle second = m.Play(next.data(), next.size(), false);
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first);
    m.Halt(first);
    m.SetVolume(first, 0);
    m.Pause(first);
    EXPECT_TRUE(m.playing(second));
    EXPECT_FALSE(m.paused(second));
    // The output shows that none of the three calls on the old handle took effect: a halt or pause
    // would give silence, and so would volume 0.
    m.Mix(out.data(), 2);
    EXPECT_EQ(out, (Pcm{2, 2}));
}

TEST(MixerTest, AllVoicesTakenOrNothingToPlayGivesNoHandle) {
    const Pcm s{1, 2, 3};
    Mixer m(1, 2);
    EXPECT_EQ(m.Play(s.data(), 0, false), 0u);
    EXPECT_EQ(m.Play(nullptr, 3, false), 0u);
    const Mixer::Handle a = m.Play(s.data(), s.size(), true);
    const Mixer::Handle b = m.Play(s.data(), s.size(), false);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    m.Pause(b);  // a paused voice is still taken
    EXPECT_EQ(m.Play(s.data(), s.size(), false), 0u);
    m.Halt(b);
    EXPECT_NE(m.Play(s.data(), s.size(), false), 0u);
}

// A device buffer larger than the mixer's own block, and a loop whose length is no divisor of
// either: every frame is still where the loop puts it.
TEST(MixerTest, LongBuffersAndOddLoopsLineUp) {
    Pcm loop(7 * 2);
    // Left samples are positive and right ones negative, each with its own size (100, -101, 102,
    // ...), so a slipped frame or swapped channels can't go unnoticed.
    for (size_t i = 0; i < loop.size(); ++i) loop[i] = static_cast<int16_t>(i % 2 ? -(100 + i) : 100 + i);
    Mixer m(2);
    m.Play(loop.data(), 7, true);
    Pcm out(5000 * 2);
    m.Mix(out.data(), 3001);
    // The first call stops inside the loop: 3001 is 428 rounds of 7 and 5 frames over, so this one
    // has to begin at loop frame 5. The offset is doubled because it counts samples, not frames.
    m.Mix(out.data() + 3001 * 2, 1999);
    for (size_t f = 0; f < 5000; ++f)
        for (size_t c = 0; c < 2; ++c) ASSERT_EQ(out[f * 2 + c], loop[(f % 7) * 2 + c]) << "frame " << f;
}

}  // namespace
