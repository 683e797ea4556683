#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PendingClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>

using namespace mw;

namespace {

// Headless: the silent device. Sources must still play, report playing and stop on time.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() { Audio::SetHeadless(true); }
    ~AudioSourceTest() override { AudioListener::SetVolume(1.0f); }

    AudioSource& MakeSource(double seconds) {
        GameObject& go = GameObject::Create("Speaker");
        AudioSource& s = go.AddComponent<AudioSource>();
        s.SetClip(synth::ToClip(synth::Tone(synth::Wave::Sine, 440, static_cast<float>(seconds)), "beep"));
        return s;
    }

    Engine engine;
    HeadlessDriver driver{engine, 0.05};
};

TEST_F(AudioSourceTest, PlaysForItsLengthOnTheSilentDeviceAndStops) {
    AudioSource& s = MakeSource(0.5);
    EXPECT_TRUE(Audio::silent());
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    driver.RunFor(0.3);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.3, 0.051);
    driver.RunFor(0.3);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0);

    s.Play();  // again from the start
    driver.RunFor(0.2);
    s.Play();
    driver.RunFor(0.4);
    EXPECT_TRUE(s.isPlaying());  // the restart counts its length again
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, LoopsUntilStoppedAndFollowsRealTimeNotTheTimeScale) {
    AudioSource& s = MakeSource(0.25);
    s.SetLoop(true);
    s.Play();
    Time::SetTimeScale(0.0f);  // a paused game keeps its sounds going
    driver.RunFor(1.0);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_LT(s.time(), 0.25);
    s.SetLoop(false);
    driver.RunFor(0.5);
    EXPECT_FALSE(s.isPlaying());
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, TheSoundStandsStillWhileTheWindowIsAwayAndGoesOnWhereItWas) {
    AudioSource& s = MakeSource(0.5);
    s.Play();
    driver.RunFor(0.2);
    EXPECT_FALSE(Audio::paused());
    driver.SetFocus(false);
    EXPECT_TRUE(Audio::paused());
    const double at = s.time();
    EXPECT_NEAR(at, 0.2, 1e-6);
    driver.RunFor(2.0);
    EXPECT_TRUE(s.isPlaying()) << "not over before it was heard";
    EXPECT_EQ(s.time(), at);

    // A sound asked for meanwhile waits with the others.
    AudioSource& later = MakeSource(0.1);
    later.Play();
    driver.RunFor(1.0);
    EXPECT_TRUE(later.isPlaying());
    EXPECT_EQ(later.time(), 0.0);

    driver.SetFocus(true);
    EXPECT_FALSE(Audio::paused());
    EXPECT_NEAR(s.time(), at + driver.frameSeconds(), 1e-6);
    driver.RunFor(0.1);
    EXPECT_FALSE(later.isPlaying());
    EXPECT_TRUE(s.isPlaying());
    driver.RunFor(0.2);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakeStartsWhenEnabled) {
    AudioSource& s = MakeSource(2.0);
    s.Play();
    s.SetEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.SetPlayOnAwake(true);
    s.SetEnabled(true);
    EXPECT_TRUE(s.isPlaying());
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());

    AudioSource& empty = GameObject::Create("Mute").AddComponent<AudioSource>();
    empty.Play();  // no clip: nothing plays, nothing fails
    EXPECT_FALSE(empty.isPlaying());
}

TEST_F(AudioSourceTest, VolumesStayInRange) {
    AudioSource& s = MakeSource(0.1);
    s.SetVolume(1.7f);
    EXPECT_FLOAT_EQ(s.volume(), 1.0f);
    s.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(s.volume(), 0.0f);
    AudioListener::SetVolume(0.0f);  // sound switched off: sources still report as usual
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

// ---- clips still being made ------------------------------------------------------------

std::shared_ptr<AudioClip> Beep(double seconds) {
    return synth::ToClip(synth::Tone(synth::Wave::Sine, 440, static_cast<float>(seconds)), "beep");
}

TEST_F(AudioSourceTest, ALoopAskedForBeforeItsClipIsMadePlaysFromTheRequestAndTakesTheClipWhenReady) {
    auto pending = std::make_shared<PendingClip>();
    AudioSource& s = GameObject::Create("Speaker").AddComponent<AudioSource>();
    s.SetPendingClip(pending);
    s.SetLoop(true);
    EXPECT_FALSE(s.clipReady());
    EXPECT_EQ(s.clip(), nullptr);
    s.Play();
    driver.RunFor(0.3);
    // Playing and counting its time, though nothing can be heard yet.
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.3, 0.051);

    pending->Publish(Beep(0.25));
    EXPECT_TRUE(s.clipReady());
    ASSERT_NE(s.clip(), nullptr);
    driver.Step();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_LT(s.time(), 0.25);  // the loop's own time now: the clip was taken
    s.Stop();
    EXPECT_FALSE(s.isPlaying());

    // A clip that is made already is taken at once.
    AudioSource& other = GameObject::Create("Other").AddComponent<AudioSource>();
    other.SetPendingClip(pending);
    EXPECT_TRUE(other.clipReady());
    EXPECT_EQ(other.clip(), pending->clip());
}

TEST_F(AudioSourceTest, AShortSoundAskedForBeforeItsClipIsMade) {
    struct Case {
        const char* what;
        double clipSeconds, readyAfter;
        bool stopWhileWaiting;
        bool playsOnceReady;
    };
    for (const Case& c : {Case{"made in time: it ends its length after it was asked for", 1.0, 0.3, false, true},
                          Case{"made after its time ran out: it is over, not heard late", 0.2, 0.3, false, false},
                          Case{"stopped while it was being made: it never starts", 1.0, 0.3, true, false}}) {
        SCOPED_TRACE(c.what);
        auto pending = std::make_shared<PendingClip>();
        AudioSource& s = GameObject::Create("Speaker").AddComponent<AudioSource>();
        s.SetPendingClip(pending);
        s.Play();
        const double askedAt = Time::unscaledTime();
        driver.RunFor(0.1);
        EXPECT_TRUE(s.isPlaying());
        if (c.stopWhileWaiting) s.Stop();
        driver.RunFor(c.readyAfter - 0.1);
        pending->Publish(Beep(c.clipSeconds));
        driver.Step();
        EXPECT_EQ(s.isPlaying(), c.playsOnceReady);
        if (c.playsOnceReady) {
            driver.RunUntil([&] { return !s.isPlaying(); }, 200);
            EXPECT_NEAR(Time::unscaledTime() - askedAt, c.clipSeconds, 0.051);
        }
        Destroy(s.gameObject());
        driver.Step();
    }
}

TEST_F(AudioSourceTest, OnTheSilentDeviceClipsMadeOnDemandAreMadeOnlyWhenSomethingNeedsThem) {
    std::atomic<int> made{0};
    auto maker = [&made] {
        ++made;
        return Beep(0.3);
    };
    // A loop nobody can hear plays without its clip ever being made.
    auto loopClip = PendingClip::OnDemand(maker);
    AudioSource& loop = GameObject::Create("Loop").AddComponent<AudioSource>();
    loop.SetLoop(true);
    loop.SetPendingClip(loopClip);
    loop.Play();
    driver.RunFor(0.5);
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_NEAR(loop.time(), 0.5, 0.051);
    EXPECT_FALSE(loopClip->ready());
    EXPECT_FALSE(Engine::Get().WantsFrames());  // nothing waits on frames for it
    loop.Stop();
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_EQ(made.load(), 0);

    // A short sound is made on a worker once asked for, plays meanwhile and stops on time.
    auto shortClip = PendingClip::OnDemand(maker);
    AudioSource& beep = GameObject::Create("Beep").AddComponent<AudioSource>();
    beep.SetPendingClip(shortClip);
    EXPECT_EQ(made.load(), 0);
    beep.Play();
    EXPECT_TRUE(beep.isPlaying());
    shortClip->Wait();
    EXPECT_EQ(made.load(), 1);
    driver.RunUntil([&] { return !beep.isPlaying(); }, 200);
    EXPECT_NEAR(Time::unscaledTime(), 0.5 + 0.3, 0.11);

    // A short sound whose length is known plays for that long and is never made.
    auto knownClip = PendingClip::OnDemand(maker, 0.4);
    AudioSource& known = GameObject::Create("Known").AddComponent<AudioSource>();
    known.SetPendingClip(knownClip);
    const double knownAt = Time::unscaledTime();
    known.Play();
    EXPECT_TRUE(known.isPlaying());
    driver.RunUntil([&] { return !known.isPlaying(); }, 200);
    EXPECT_NEAR(Time::unscaledTime() - knownAt, 0.4, 0.051);
    EXPECT_FALSE(knownClip->ready());
    EXPECT_EQ(made.load(), 1);

    // Waiting for one nobody asked for makes it there and then.
    auto waited = PendingClip::OnDemand(maker);
    ASSERT_NE(waited->Wait(), nullptr);
    EXPECT_EQ(made.load(), 2);
    EXPECT_NEAR(waited->Wait()->length(), 0.3, 0.01);
    EXPECT_EQ(made.load(), 2);
}

TEST_F(AudioSourceTest, AWaitingSourceThatIsDestroyedOrGivenAnotherClipIsForgotten) {
    auto pending = std::make_shared<PendingClip>();
    AudioSource& gone = GameObject::Create("Gone").AddComponent<AudioSource>();
    AudioSource& changed = GameObject::Create("Changed").AddComponent<AudioSource>();
    for (AudioSource* s : {&gone, &changed}) {
        s->SetPendingClip(pending);
        s->SetLoop(true);
        s->Play();
    }
    driver.Step();
    Destroy(gone.gameObject());
    changed.SetClip(Beep(0.5));  // a new clip stops the old request
    EXPECT_FALSE(changed.isPlaying());
    driver.Step();
    pending->Publish(Beep(0.25));
    driver.Step(3);  // the destroyed source is not touched again
    EXPECT_FALSE(changed.isPlaying());
    EXPECT_EQ(changed.clip()->length(), Beep(0.5)->length());
}

// Releases a worker held at a gate even when a test stops early, so no worker is left waiting.
struct Gate {
    std::promise<void> promise;
    std::shared_future<void> open = promise.get_future().share();
    bool opened = false;
    void Open() {
        if (!opened) promise.set_value();
        opened = true;
    }
    ~Gate() { Open(); }
};

TEST(PendingClipTest, AWorkerMakesItsClipsInOrderOffTheMainThreadAndPublishesEachWhenMade) {
    Gate gate;
    std::thread::id makerThread;
    auto clips = PendingClip::MakeInBackground({
        [&makerThread] {
            makerThread = std::this_thread::get_id();
            return Beep(0.1);
        },
        [open = gate.open] {
            open.wait();
            return Beep(0.2);
        },
    });
    ASSERT_EQ(clips.size(), 2u);
    const std::shared_ptr<AudioClip> first = clips[0]->Wait();
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->length(), 0.1, 1e-3);
    EXPECT_NE(makerThread, std::this_thread::get_id());  // seen whole once published
    // The second is still held at the gate: not ready, and asking does not block.
    EXPECT_FALSE(clips[1]->ready());
    EXPECT_EQ(clips[1]->clip(), nullptr);
    gate.Open();
    ASSERT_NE(clips[1]->Wait(), nullptr);
    EXPECT_NEAR(clips[1]->clip()->length(), 0.2, 1e-3);

    EXPECT_TRUE(PendingClip::Ready(first)->ready());
    EXPECT_TRUE(PendingClip::MakeInBackground({}).empty());
}

TEST(PendingClipTest, WaitForAllFinishesWorkersWhoseClipsNobodyHoldsAnyMore) {
    Gate gate;
    std::atomic<int> made = 0;
    for (int i = 0; i < 3; ++i)
        PendingClip::MakeInBackground({[open = gate.open, &made] {
            open.wait();
            ++made;
            return Beep(0.05);
        }});  // the handles are dropped at once
    gate.Open();
    PendingClip::WaitForAll();
    EXPECT_EQ(made.load(), 3);
}

// Held work (the game holds it while its first picture is made): nothing starts until it is
// released, a clip waited for is made anyway, and work still held at shutdown leaves empty
// clips rather than clips nobody could ever get.
TEST(PendingClipTest, HeldWorkStartsOnReleaseOrWhenWaitedForAndIsDroppedAtShutdown) {
    std::atomic<int> made = 0;
    auto maker = [&made] {
        ++made;
        return Beep(0.05);
    };
    PendingClip::HoldWork();
    auto released = PendingClip::MakeInBackground({maker});
    auto waited = PendingClip::MakeInBackground({maker});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(made.load(), 0);
    EXPECT_FALSE(released[0]->ready());
    ASSERT_NE(waited[0]->Wait(), nullptr);  // waiting releases the held work
    ASSERT_NE(released[0]->Wait(), nullptr);
    EXPECT_EQ(made.load(), 2);

    PendingClip::ReleaseWork();  // nothing held: nothing happens
    PendingClip::HoldWork();
    auto dropped = PendingClip::MakeInBackground({maker});
    PendingClip::WaitForAll();
    EXPECT_TRUE(dropped[0]->ready());
    EXPECT_EQ(dropped[0]->clip(), nullptr);
    EXPECT_EQ(made.load(), 2);
    PendingClip::ReleaseWork();
    auto after = PendingClip::MakeInBackground({maker});
    ASSERT_NE(after[0]->Wait(), nullptr);  // no longer held
}

// ---- synthesis --------------------------------------------------------------------------

// Zero crossings upwards per second: the pitch of a plain wave.
double Pitch(const synth::Buffer& b, int rate = synth::kSampleRate) {
    int ups = 0;
    for (size_t i = 1; i < b.size(); ++i) ups += b[i - 1] < 0 && b[i] >= 0;
    return ups / (static_cast<double>(b.size()) / rate);
}

TEST(SynthTest, TonesHaveTheirPitchLengthAndLevel) {
    for (synth::Wave w : {synth::Wave::Sine, synth::Wave::Square, synth::Wave::Saw, synth::Wave::Triangle}) {
        const synth::Buffer b = synth::Tone(w, 440, 1.0f, 0.5f);
        EXPECT_EQ(b.size(), static_cast<size_t>(synth::kSampleRate));
        EXPECT_NEAR(Pitch(b), 440, 3);
        EXPECT_LE(synth::Peak(b), 0.5f + 1e-4f);
        EXPECT_GT(synth::Peak(b), 0.45f);
    }
    // A glide ends near its end pitch (a kick's thump falls).
    const synth::Buffer glide = synth::Tone(synth::Wave::Sine, 200, 1.0f, 1.0f, 50);
    const synth::Buffer tail(glide.end() - synth::kSampleRate / 5, glide.end());
    EXPECT_NEAR(Pitch(tail), 55, 10);
    EXPECT_NEAR(synth::NoteFrequency(69), 440.0f, 1e-3f);
    EXPECT_NEAR(synth::NoteFrequency(81), 880.0f, 1e-2f);
}

TEST(SynthTest, EnvelopeRisesHoldsAndEndsSilent) {
    synth::Buffer b(synth::Samples(1.0f), 1.0f);
    synth::Adsr env{0.1f, 0.1f, 0.5f, 0.2f};
    synth::ApplyEnvelope(b, env);
    auto at = [&](float t) { return b[synth::Samples(t)]; };
    EXPECT_NEAR(at(0.05f), 0.5f, 0.01f);   // half way up the attack
    EXPECT_NEAR(at(0.1f), 1.0f, 0.01f);    // the top
    EXPECT_NEAR(at(0.5f), 0.5f, 0.01f);    // sustained
    EXPECT_NEAR(at(0.9f), 0.25f, 0.01f);   // half way down the release
    EXPECT_NEAR(b.back(), 0.0f, 0.01f);
}

TEST(SynthTest, FiltersPassTheirSideOfTheCutoff) {
    auto level = [](synth::Buffer b) {
        const size_t skip = b.size() / 4;  // past the filter's settling
        float p = 0;
        for (size_t i = skip; i < b.size(); ++i) p = std::max(p, std::abs(b[i]));
        return p;
    };
    const synth::Buffer low = synth::Tone(synth::Wave::Sine, 100, 0.5f), high = synth::Tone(synth::Wave::Sine, 6000, 0.5f);
    synth::Buffer a = low, b = high;
    synth::LowPass(a, 500);
    synth::LowPass(b, 500);
    EXPECT_GT(level(a), 0.9f);
    EXPECT_LT(level(b), 0.15f);
    a = synth::Tone(synth::Wave::Sine, 50, 0.5f), b = high;
    synth::HighPass(a, 500);
    synth::HighPass(b, 500);
    EXPECT_LT(level(a), 0.15f);
    EXPECT_GT(level(b), 0.9f);
}

TEST(SynthTest, NoiseIsSeededAndLoopsWrapSeamlessly) {
    const synth::Buffer a = synth::Noise(synth::NoiseColor::White, 0.2f, 1.0f, 7);
    EXPECT_EQ(a, synth::Noise(synth::NoiseColor::White, 0.2f, 1.0f, 7));
    EXPECT_NE(a, synth::Noise(synth::NoiseColor::White, 0.2f, 1.0f, 8));
    const synth::Buffer pink = synth::Noise(synth::NoiseColor::Pink, 0.2f, 0.8f, 7);
    EXPECT_NEAR(synth::Peak(pink), 0.8f, 1e-4f);

    // A note hanging over the end of a loop comes back at its start.
    const auto inst = synth::MakeInstrument(synth::Wave::Sine, {0.0f, 0.0f, 1.0f, 0.0f});
    const synth::Buffer loop = synth::LoopSequence({{0.9f, 0.3f, 69, 1.0f}}, inst, 1.0f);
    EXPECT_EQ(loop.size(), synth::Samples(1.0f));
    EXPECT_GT(synth::Peak(synth::Buffer(loop.begin(), loop.begin() + synth::Samples(0.15f))), 0.9f);
    EXPECT_LT(synth::Peak(synth::Buffer(loop.begin() + synth::Samples(0.25f), loop.begin() + synth::Samples(0.85f))), 1e-6f);
}

TEST(SynthTest, ClipsAreClampedAndKnowTheirLength) {
    synth::Buffer b = synth::Tone(synth::Wave::Square, 100, 0.5f, 1.0f);
    synth::Gain(b, 3.0f);
    const auto clip = synth::ToClip(std::move(b), "loud");
    EXPECT_FLOAT_EQ(clip->peak(), 1.0f);
    EXPECT_NEAR(clip->length(), 0.5, 1e-4);
    EXPECT_EQ(clip->sampleRate(), synth::kSampleRate);
    EXPECT_EQ(clip->name(), "loud");
}

}  // namespace
