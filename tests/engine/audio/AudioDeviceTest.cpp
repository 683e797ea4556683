// The sound as the sound card gets it: SDL's file-writing audio driver stands in for the card,
// paced like one, so the mixer runs on SDL's audio thread as in the game, and the file holds
// every sample it was given.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace mw;

namespace {

namespace fs = std::filesystem;
using Pcm = std::vector<int16_t>;

// One device for the whole run (a closed device is not opened again): the file it writes is
// removed at the end.
const fs::path& DeviceFile() {
    static const fs::path file = fs::temp_directory_path() / ("mw-audio-device-" + std::to_string(::getpid()) + ".raw");
    return file;
}

class DeviceFileRemover : public ::testing::Environment {
public:
    void TearDown() override {
        Audio::Shutdown();
        std::error_code ignored;
        fs::remove(DeviceFile(), ignored);
    }
};
const auto* const kRemover = ::testing::AddGlobalTestEnvironment(new DeviceFileRemover);

class AudioDeviceTest : public ::testing::Test {
protected:
    AudioDeviceTest() {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", DeviceFile().c_str(), 1);
        Audio::SetHeadless(false);
        start_ = WrittenSinceRunStart().size();
    }
    ~AudioDeviceTest() override { AudioListener::SetVolume(1.0f); }

    // The samples written during this test (all channels, interleaved).
    Pcm Written() const {
        Pcm pcm = WrittenSinceRunStart();
        pcm.erase(pcm.begin(), pcm.begin() + static_cast<std::ptrdiff_t>(std::min(start_, pcm.size())));
        return pcm;
    }
    static Pcm WrittenSinceRunStart() {
        std::ifstream in(DeviceFile(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Pcm pcm(bytes.size() / sizeof(int16_t));
        if (!pcm.empty()) std::memcpy(pcm.data(), bytes.data(), pcm.size() * sizeof(int16_t));
        return pcm;
    }
    // Waits, in real time, until what is written satisfies pred; false after five seconds.
    bool WaitFor(const std::function<bool(const Pcm&)>& pred) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            if (pred(Written())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    static size_t FirstSound(const Pcm& pcm) {
        for (size_t i = 0; i < pcm.size(); ++i)
            if (pcm[i] != 0) return i;
        return pcm.size();
    }

    // Mono samples whose 16-bit values are exact: 4 * (1 + i % 8000), so that a quarter of
    // each is exact too and every frame up to 8000 has its own value.
    static std::shared_ptr<AudioClip> Countdown(int rate, size_t frames) {
        std::vector<float> s(frames);
        for (size_t i = 0; i < frames; ++i) s[i] = static_cast<float>(Value(i)) / 32767.0f;
        return AudioClip::Create(std::move(s), rate, 1, "count");
    }
    static int Value(size_t frame) { return 4 * (1 + static_cast<int>(frame % 8000)); }

    size_t start_ = 0;
    Engine engine;
    HeadlessDriver driver{engine, 0.05};
};

TEST_F(AudioDeviceTest, AClipReachesTheDeviceSampleForSampleAtItsAndTheListenersVolume) {
    ASSERT_TRUE(Audio::EnsureDevice());
    ASSERT_FALSE(Audio::silent());
    const int rate = Audio::deviceRate(), ch = Audio::deviceChannels();
    ASSERT_GT(ch, 0);
    const size_t frames = 3000;

    AudioSource& s = GameObject::Create("Speaker").AddComponent<AudioSource>();
    s.SetClip(Countdown(rate, frames));
    s.SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    s.Play();

    // The whole sound and a buffer's worth of silence after it.
    size_t at = 0;
    ASSERT_TRUE(WaitFor([&](const Pcm& pcm) {
        at = FirstSound(pcm);
        return at < pcm.size() && pcm.size() >= at + (frames + 2048) * ch;
    }));
    const Pcm heard = Written();
    EXPECT_EQ(at % ch, 0u) << "the sound starts on a frame";
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < ch; ++c)
            ASSERT_EQ(heard[at + f * ch + c], Value(f) / 4) << "frame " << f << " channel " << c;
    for (size_t i = at + frames * ch; i < at + (frames + 2048) * ch; ++i)
        ASSERT_EQ(heard[i], 0) << "played once: silence after, sample " << i;
}

// The window going away pauses the sound on the device itself: silence while away, and then
// the rest of the clip from the sample where it stopped, nothing skipped and nothing repeated.
TEST_F(AudioDeviceTest, WhileTheWindowIsAwayTheDeviceGetsSilenceAndTheSoundGoesOnFromWhereItWas) {
    ASSERT_TRUE(Audio::EnsureDevice());
    const int rate = Audio::deviceRate(), ch = Audio::deviceChannels();
    const size_t frames = static_cast<size_t>(rate) / 2;
    AudioSource& s = GameObject::Create("Speaker").AddComponent<AudioSource>();
    s.SetClip(Countdown(rate, frames));
    s.Play();

    ASSERT_TRUE(WaitFor([&](const Pcm& pcm) { return FirstSound(pcm) < pcm.size(); }));
    driver.SetFocus(false);
    // Two buffers of silence after the last sound written.
    ASSERT_TRUE(WaitFor([&](const Pcm& pcm) {
        size_t zeros = 0;
        for (size_t i = pcm.size(); i > 0 && pcm[i - 1] == 0; --i) ++zeros;
        return FirstSound(pcm) < pcm.size() && zeros >= 2048u * ch;
    }));
    driver.SetFocus(true);
    const size_t pausedUpTo = Written().size();
    ASSERT_TRUE(WaitFor([&](const Pcm& pcm) {
        size_t heard = 0;
        for (size_t i = 0; i < pcm.size(); i += ch) heard += pcm[i] != 0;
        return heard >= frames && pcm.size() >= pausedUpTo + (frames + 2048) * ch;
    }));

    const Pcm pcm = Written();
    Pcm sound;  // the first channel's samples with the silences left out
    size_t gaps = 0;
    for (size_t i = FirstSound(pcm); i < pcm.size(); i += ch) {
        if (pcm[i] != 0) sound.push_back(pcm[i]);
        else if (i >= static_cast<size_t>(ch) && pcm[i - ch] != 0) ++gaps;
    }
    ASSERT_EQ(sound.size(), frames);
    for (size_t f = 0; f < frames; ++f) ASSERT_EQ(sound[f], Value(f)) << "frame " << f;
    EXPECT_EQ(gaps, 2u) << "one silence while away, one after the end";
}

// A clip freed while the device is mixing it: the mixer lets go of it first (under the sanitisers
// a read after the free would show).
TEST_F(AudioDeviceTest, AClipLetGoWhileItLoopsIsNoLongerMixed) {
    ASSERT_TRUE(Audio::EnsureDevice());
    const int ch = Audio::deviceChannels();
    AudioSource& s = GameObject::Create("Speaker").AddComponent<AudioSource>();
    s.SetClip(Countdown(Audio::deviceRate(), 700));
    s.SetLoop(true);
    s.Play();
    ASSERT_TRUE(WaitFor([&](const Pcm& pcm) { return FirstSound(pcm) < pcm.size(); }));
    Destroy(s.gameObject());
    driver.Step();  // the source and its clip are gone
    const size_t goneAt = Written().size();
    ASSERT_TRUE(WaitFor([&](const Pcm& pcm) { return pcm.size() >= goneAt + 6144u * ch; }));
    const Pcm pcm = Written();
    // What was mixed already, or written but not yet on the file, may still come (a buffer of
    // each); after that, silence.
    for (size_t i = goneAt + 3072u * ch; i < pcm.size(); ++i) ASSERT_EQ(pcm[i], 0) << "sample " << i;
}

}  // namespace
