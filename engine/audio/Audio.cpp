/*
 * Opens the sound device when it is first needed, converts clips to its format and keeps the sound
 * clock in step with the window's focus. One process-wide Device holds the mixer and its state,
 * while the SoundClock belongs to an engine run. A clip asked for its device chunk first makes
 * sure the device is open, then converts its samples once and keeps the result; the chunk's
 * deleter stops the voices that read it. Shutdown waits for pending clips before closing the
 * device, and after it the device is not opened again.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipChunk.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/PendingClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace mw {

namespace {

// "tried" with "open" still false means that opening failed or was ruled out, so EnsureDevice does
// not try again at each sound. "volume" is kept here so that it can be set before there is a
// device.
struct Device {
    bool headless = false;
    bool tried = false;
    bool open = false;
    int rate = 0;
    int channels = 0;
    float volume = 1.0f;
    MixerDevice mixer;
};

Device& TheDevice() {
    static Device d;
    return d;
}

void ApplyMasterVolume() {
    Device& d = TheDevice();
    d.mixer.SetMasterVolume(static_cast<int>(std::lround(std::clamp(d.volume, 0.0f, 1.0f) * Mixer::kMaxVolume)));
}

}  // namespace

namespace detail {

// The sound's own clock and pause, kept per engine: it follows the window's focus.
class SoundClock final : public EngineSystem {
public:
    SoundClock() {
        // An engine that starts in the background gets no focus change to report, so the pause is
        // entered here.
        if (!Engine::Get().focused()) OnApplicationFocus(false);
    }
    ~SoundClock() override {
        // The next run starts with the sound on.
        if (paused_) TheDevice().mixer.ResumeAll();
    }
    void OnApplicationFocus(bool hasFocus) override {
        // Repeated reports must be dropped: a second loss of focus would move pausedAt_ forward
        // and count part of the pause as playing time.
        if (paused_ == !hasFocus) return;
        paused_ = !hasFocus;
        const double now = Time::unscaledTime();
        if (paused_) {
            pausedAt_ = now;
        } else {
            pausedFor_ += now - pausedAt_;
        }
        if (TheDevice().open && !TheDevice().headless) {
            if (paused_) TheDevice().mixer.PauseAll();
            else TheDevice().mixer.ResumeAll();
        }
    }
    bool paused() const { return paused_; }
    // Stands still during a pause and leaves pauses out afterwards. With focus lost at 10 s and
    // regained at 14 s, it reads 10 throughout the pause and 16 when the engine's clock reads 20.
    double time() const { return (paused_ ? pausedAt_ : Time::unscaledTime()) - pausedFor_; }

private:
    bool paused_ = false;
    double pausedAt_ = 0, pausedFor_ = 0;
};

SoundClock& TheSoundClock() { return Engine::Get().GetSystem<SoundClock>(); }

MixerDevice& TheMixerDevice() { return TheDevice().mixer; }

// Voices are matched by the address of their samples, so a chunk's pcm must not be reallocated
// while it may be playing.
void ClipChunkDeleter::operator()(ClipChunk* c) const {
    // Every voice still mixing it is stopped, under the device's lock, before its memory goes.
    // (After Shutdown the device is closed and nothing reads it.)
    TheDevice().mixer.HaltAllOf(c->pcm.data());
    delete c;
}

}  // namespace detail

// Silences what is playing but leaves an open device open, so switching back can use it again.
void Audio::SetHeadless(bool headless) {
    Device& d = TheDevice();
    d.headless = headless;
    if (headless) d.mixer.HaltAll();
}

bool Audio::headless() { return TheDevice().headless; }

bool Audio::EnsureDevice() {
    Device& d = TheDevice();
    // Checked before "tried", so calls made while headless do not use up the one attempt to open.
    if (d.headless) return false;
    if (d.tried) return d.open;
    d.tried = true;
    if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && std::strcmp(driver, "dummy") == 0) {
        Log::Info("audio: dummy driver, sound is silent");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("audio: no audio system ({}), sound is silent", SDL_GetError());
        return false;
    }
    std::string error;
    switch (d.mixer.Open(44100, 2, 1024, 32, error)) {
        case MixerDevice::Opened::Yes: break;
        case MixerDevice::Opened::NoDevice:
            // The audio system is left up: quitting it joins its device watcher, which can take
            // a tenth of a second, and a run without sound should not wait for that.
            Log::Warn("audio: no device ({}), sound is silent", error);
            return false;
        case MixerDevice::Opened::WrongFormat:
            Log::Warn("audio: unexpected device format {}, sound is silent", error);
            return false;
    }
    d.open = true;
    // The device's actual format is read back, because clips are converted to these values and not
    // to the ones asked for.
    d.rate = d.mixer.rate();
    d.channels = d.mixer.channels();
    ApplyMasterVolume();
    Log::Info("audio: device open, {} Hz, {} channels", d.rate, d.channels);
    return true;
}

void Audio::Shutdown() {
    // Clips still being made are finished first: no worker outlives the run's audio.
    PendingClip::WaitForAll();
    Device& d = TheDevice();
    // Set even if the device was never opened: "tried" without "open" makes EnsureDevice refuse
    // from here on.
    d.tried = true;  // no reopening afterwards
    if (!d.open) return;
    d.mixer.Close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.open = false;
    d.rate = d.channels = 0;
}

// Also true before the first EnsureDevice, so rate and channels read 0 until the device is open.
bool Audio::silent() { return !TheDevice().open || TheDevice().headless; }
int Audio::deviceRate() { return silent() ? 0 : TheDevice().rate; }
int Audio::deviceChannels() { return silent() ? 0 : TheDevice().channels; }
bool Audio::paused() { return detail::TheSoundClock().paused(); }
double Audio::time() { return detail::TheSoundClock().time(); }

// ---------------------------------------------------------------------------------------------

AudioClip::AudioClip(std::vector<float> samples, int sampleRate, int channels, std::string name)
    : name_(std::move(name)), samples_(std::move(samples)), rate_(sampleRate), channels_(std::max(1, channels)) {}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Create(std::vector<float> samples, int sampleRate, int channels,
                                             std::string name) {
    return std::make_shared<AudioClip>(std::move(samples), sampleRate, channels, std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(const std::vector<int16_t>& samples, int sampleRate, int channels,
                                                std::string name) {
    std::vector<float> f(samples.size());
    // Dividing by 32768 maps the lowest value, -32768, to exactly -1; the highest, 32767, lands
    // just below 1.
    for (size_t i = 0; i < samples.size(); ++i) f[i] = static_cast<float>(samples[i]) / 32768.0f;
    return Create(std::move(f), sampleRate, channels, std::move(name));
}

float AudioClip::peak() const {
    float p = 0;
    for (float s : samples_) p = std::max(p, std::abs(s));
    return p;
}

namespace {

// Linear resampling to the device rate, channels spread or folded to the device's.
std::vector<int16_t> ToDeviceFormat(const std::vector<float>& samples, int rate, int channels, int deviceRate,
                                    int deviceChannels) {
    const size_t inFrames = samples.size() / static_cast<size_t>(channels);
    if (inFrames == 0 || deviceRate <= 0 || deviceChannels <= 0) return {};
    // Input frames per output frame. From 22050 to 44100 Hz the step is 0.5, so three frames
    // become six: output frame 3 reads position 1.5, halfway between frames 1 and 2, and frame 5
    // reads 2.5, where both neighbours are clamped to the last frame.
    const double step = static_cast<double>(rate) / deviceRate;
    // A very short clip still yields one frame when the division rounds down to zero.
    const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(inFrames / step));
    std::vector<int16_t> pcm(outFrames * deviceChannels);
    for (size_t f = 0; f < outFrames; ++f) {
        const double pos = f * step;
        const size_t i0 = std::min(inFrames - 1, static_cast<size_t>(pos));
        const size_t i1 = std::min(inFrames - 1, i0 + 1);
        const float t = static_cast<float>(pos - i0);
        for (int c = 0; c < deviceChannels; ++c) {
            // A mono clip goes to every device channel; a clip with more channels than the device
            // gives just its first ones.
            const int src = std::min(c, channels - 1);
            const float a = samples[i0 * channels + src], b = samples[i1 * channels + src];
            const float v = std::clamp(a + (b - a) * t, -1.0f, 1.0f);
            // The clamp above keeps the result within -32767 to 32767, so the cast cannot
            // overflow.
            pcm[f * deviceChannels + c] = static_cast<int16_t>(std::lround(v * 32767.0f));
        }
    }
    return pcm;
}

}  // namespace

// Does the costly conversion ahead of time for an expected format. DeviceChunk takes the result if
// the open device matches it and converts afresh otherwise.
void AudioClip::PrepareForDevice(int deviceRate, int deviceChannels) {
    prepared_ = ToDeviceFormat(samples_, rate_, channels_, deviceRate, deviceChannels);
    preparedRate_ = deviceRate;
    preparedChannels_ = deviceChannels;
}

// Returns null when there is no sound to be heard or the clip is empty. The chunk stays owned by
// the clip, so the pointer must not be used after the clip is gone.
detail::ClipChunk* AudioClip::DeviceChunk() const {
    if (!Audio::EnsureDevice() || Audio::silent()) return nullptr;
    if (chunk_) return chunk_.get();
    const Device& d = TheDevice();
    auto made = std::unique_ptr<detail::ClipChunk, detail::ClipChunkDeleter>(new detail::ClipChunk);
    if (!prepared_.empty() && preparedRate_ == d.rate && preparedChannels_ == d.channels) {
        made->pcm = std::move(prepared_);
    } else {
        made->pcm = ToDeviceFormat(samples_, rate_, channels_, d.rate, d.channels);
    }
    // Frees a prepared buffer that did not match, and leaves a moved-from one definitely empty.
    prepared_ = {};
    if (made->pcm.empty()) return nullptr;
    made->frames = made->pcm.size() / static_cast<size_t>(d.channels);
    chunk_ = std::move(made);
    return chunk_.get();
}

// ---------------------------------------------------------------------------------------------

void AudioListener::SetVolume(float volume) {
    // Stored even without a device; EnsureDevice applies it once one opens.
    TheDevice().volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyMasterVolume();
}

float AudioListener::volume() { return TheDevice().volume; }

}  // namespace mw
