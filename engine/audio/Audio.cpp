#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipChunk.h"
#include "engine/audio/PendingClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace mw {

namespace {

struct Device {
    bool headless = false;
    bool tried = false;
    bool open = false;
    int rate = 0;
    int channels = 0;
    float volume = 1.0f;
};

Device& TheDevice() {
    static Device d;
    return d;
}

void ApplyMasterVolume() {
    Device& d = TheDevice();
    if (d.open) Mix_MasterVolume(static_cast<int>(std::lround(std::clamp(d.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace

namespace detail {

// The sound's own clock and pause, kept per engine: it follows the window's focus.
class SoundClock final : public EngineSystem {
public:
    SoundClock() {
        if (!Engine::Get().focused()) OnApplicationFocus(false);
    }
    ~SoundClock() override {
        // The next run starts with the sound on.
        if (paused_ && TheDevice().open) Mix_Resume(-1);
    }
    void OnApplicationFocus(bool hasFocus) override {
        if (paused_ == !hasFocus) return;
        paused_ = !hasFocus;
        const double now = Time::unscaledTime();
        if (paused_) {
            pausedAt_ = now;
        } else {
            pausedFor_ += now - pausedAt_;
        }
        if (TheDevice().open && !TheDevice().headless) {
            if (paused_) Mix_Pause(-1);
            else Mix_Resume(-1);
        }
    }
    bool paused() const { return paused_; }
    double time() const { return (paused_ ? pausedAt_ : Time::unscaledTime()) - pausedFor_; }

private:
    bool paused_ = false;
    double pausedAt_ = 0, pausedFor_ = 0;
};

SoundClock& TheSoundClock() { return Engine::Get().GetSystem<SoundClock>(); }

void ClipChunkDeleter::operator()(ClipChunk* c) const {
    if (c->chunk) {
        // Stop any channel still mixing it before its memory goes. (After Shutdown the mixer
        // has no channels, and freeing the chunk is still safe.)
        if (TheDevice().open)
            for (int ch = 0, n = Mix_AllocateChannels(-1); ch < n; ++ch)
                if (Mix_GetChunk(ch) == c->chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(c->chunk);
    }
    delete c;
}

}  // namespace detail

void Audio::SetHeadless(bool headless) {
    Device& d = TheDevice();
    d.headless = headless;
    if (headless && d.open) Mix_HaltChannel(-1);
}

bool Audio::headless() { return TheDevice().headless; }

bool Audio::EnsureDevice() {
    Device& d = TheDevice();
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
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // The audio system is left up: quitting it joins its device watcher, which can take a
        // tenth of a second, and a run without sound should not wait for that.
        Log::Warn("audio: no device ({}), sound is silent", Mix_GetError());
        return false;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (format != AUDIO_S16SYS) {
        Log::Warn("audio: unexpected device format {:#x}, sound is silent", format);
        Mix_CloseAudio();
        return false;
    }
    Mix_AllocateChannels(32);
    d.open = true;
    d.rate = rate;
    d.channels = channels;
    ApplyMasterVolume();
    Log::Info("audio: device open, {} Hz, {} channels", rate, channels);
    return true;
}

void Audio::Shutdown() {
    // Clips still being made are finished first: no worker outlives the run's audio.
    PendingClip::WaitForAll();
    Device& d = TheDevice();
    d.tried = true;  // no reopening afterwards
    if (!d.open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.open = false;
    d.rate = d.channels = 0;
}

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
    const double step = static_cast<double>(rate) / deviceRate;
    const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(inFrames / step));
    std::vector<int16_t> pcm(outFrames * deviceChannels);
    for (size_t f = 0; f < outFrames; ++f) {
        const double pos = f * step;
        const size_t i0 = std::min(inFrames - 1, static_cast<size_t>(pos));
        const size_t i1 = std::min(inFrames - 1, i0 + 1);
        const float t = static_cast<float>(pos - i0);
        for (int c = 0; c < deviceChannels; ++c) {
            const int src = std::min(c, channels - 1);
            const float a = samples[i0 * channels + src], b = samples[i1 * channels + src];
            const float v = std::clamp(a + (b - a) * t, -1.0f, 1.0f);
            pcm[f * deviceChannels + c] = static_cast<int16_t>(std::lround(v * 32767.0f));
        }
    }
    return pcm;
}

}  // namespace

void AudioClip::PrepareForDevice(int deviceRate, int deviceChannels) {
    prepared_ = ToDeviceFormat(samples_, rate_, channels_, deviceRate, deviceChannels);
    preparedRate_ = deviceRate;
    preparedChannels_ = deviceChannels;
}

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
    prepared_ = {};
    if (made->pcm.empty()) return nullptr;
    made->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made->pcm.data()),
                                    static_cast<Uint32>(made->pcm.size() * sizeof(int16_t)));
    if (!made->chunk) {
        Log::Warn("audio: clip '{}' could not be loaded ({})", name_, Mix_GetError());
        return nullptr;
    }
    chunk_ = std::move(made);
    return chunk_.get();
}

// ---------------------------------------------------------------------------------------------

void AudioListener::SetVolume(float volume) {
    TheDevice().volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyMasterVolume();
}

float AudioListener::volume() { return TheDevice().volume; }

}  // namespace mw
