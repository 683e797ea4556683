/*
 * Sums 16-bit sounds into an output buffer and runs that summing from SDL's audio callback. Mixer
 * keeps a fixed array of voices; a null sample pointer marks a free one, and handles are looked up
 * among them on each call. MixerDevice owns the SDL device and the Mixer, and sends its changes
 * through one locked helper, while the callback calls Mix. Open must build the Mixer before
 * unpausing the device, and Close must stop the device before dropping the Mixer, because the
 * callback uses it unchecked.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

namespace mw {

namespace {

// Voice and master volume are multiplied together, so full gain is 128 * 128 = 16384. A voice at
// 64 under a master of 128 gives 8192, which turns a sample of 1000 into 500.
constexpr int32_t kFullGain = Mixer::kMaxVolume * Mixer::kMaxVolume;
// Output samples summed at a time, on the audio thread's stack.
constexpr size_t kBlockSamples = 2048;

int ClampVolume(int v) { return std::clamp(v, 0, Mixer::kMaxVolume); }

}  // namespace

Mixer::Mixer(int outputChannels, int voices)
    : channels_(std::max(1, outputChannels)), voices_(static_cast<size_t>(std::max(1, voices))) {}

Mixer::Voice* Mixer::Find(Handle h) {
    // Free voices carry handle 0, so without this check a search for 0 would return one of them.
    if (h == 0) return nullptr;
    for (Voice& v : voices_)
        if (v.handle == h) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::Find(Handle h) const { return const_cast<Mixer*>(this)->Find(h); }

Mixer::Handle Mixer::Play(const int16_t* samples, size_t frames, bool loop) {
    if (!samples || frames == 0) return 0;
    for (Voice& v : voices_) {
        if (v.samples) continue;
        // The whole voice is overwritten, so no position, pause or volume is left from the sound
        // before.
        v = Voice{samples, frames, 0, loop, false, kMaxVolume, nextHandle_};
        // When the counter wraps it skips 0, which callers read as no sound.
        if (++nextHandle_ == 0) nextHandle_ = 1;
        return v.handle;
    }
    return 0;
}

void Mixer::SetVolume(Handle h, int volume) {
    if (Voice* v = Find(h)) v->volume = ClampVolume(volume);
}

void Mixer::SetMasterVolume(int volume) { master_ = ClampVolume(volume); }

void Mixer::Pause(Handle h) {
    if (Voice* v = Find(h)) v->paused = true;
}

void Mixer::Resume(Handle h) {
    if (Voice* v = Find(h)) v->paused = false;
}

void Mixer::PauseAll() {
    for (Voice& v : voices_)
        if (v.samples) v.paused = true;
}

void Mixer::ResumeAll() {
    for (Voice& v : voices_) v.paused = false;
}

void Mixer::Halt(Handle h) {
    // Resetting clears both samples and handle: the voice is free and the old handle stops
    // matching at once.
    if (Voice* v = Find(h)) *v = Voice{};
}

void Mixer::HaltAll() { std::fill(voices_.begin(), voices_.end(), Voice{}); }

void Mixer::HaltAllOf(const int16_t* samples) {
    if (!samples) return;
    for (Voice& v : voices_)
        if (v.samples == samples) v = Voice{};
}

bool Mixer::playing(Handle h) const { return Find(h) != nullptr; }

bool Mixer::paused(Handle h) const {
    const Voice* v = Find(h);
    return v && v->paused;
}

int Mixer::busyVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.samples; }));
}

// Works in runs that end at the clip's end or the block's, whichever comes first. A looped clip of
// 100 frames at position 90, asked for 30, gives a run of 10, wraps to 0, then a run of 20. This
// relies on Play refusing empty sounds, as a loop of 0 frames would never advance.
void Mixer::Accumulate(Voice& v, int32_t* acc, size_t count, int32_t gain) {
    const size_t ch = static_cast<size_t>(channels_);
    size_t done = 0;
    while (done < count && v.samples) {
        const size_t run = std::min(count - done, v.frames - v.position);
        const int16_t* src = v.samples + v.position * ch;
        int32_t* dst = acc + done * ch;
        const size_t n = run * ch;
        if (gain == kFullGain) {
            // At full gain the scaling would change nothing, so it is skipped. At gain 0 nothing
            // is added, yet the position below still moves, so a muted sound ends on time.
            for (size_t i = 0; i < n; ++i) dst[i] += src[i];
        } else if (gain != 0) {
            for (size_t i = 0; i < n; ++i) dst[i] += src[i] * gain / kFullGain;
        }
        done += run;
        v.position += run;
        if (v.position == v.frames) {
            if (v.loop) v.position = 0;
            else v = Voice{};  // played once: the voice is free
        }
    }
}

void Mixer::Mix(int16_t* out, size_t frames) {
    // The buffer is filled block by block so the stack use stays fixed; in stereo a block is 1024
    // frames.
    int32_t acc[kBlockSamples];
    const size_t ch = static_cast<size_t>(channels_);
    const size_t blockFrames = std::max<size_t>(1, kBlockSamples / ch);
    while (frames > 0) {
        const size_t n = std::min(frames, blockFrames);
        std::fill_n(acc, n * ch, 0);
        for (Voice& v : voices_)
            if (v.samples && !v.paused) Accumulate(v, acc, n, v.volume * master_);
        // Clamping waits until all voices are summed: 30000 + 10000 - 15000 comes out as 25000,
        // where clamping after each addition would give 17767.
        for (size_t i = 0; i < n * ch; ++i) out[i] = static_cast<int16_t>(std::clamp<int32_t>(acc[i], -32768, 32767));
        out += n * ch;
        frames -= n;
    }
}

// ---------------------------------------------------------------------------------------------

class MixerDevice::Lock {
public:
    explicit Lock(const MixerDevice& d) : device_(d.device_) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~Lock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

MixerDevice::~MixerDevice() { Close(); }

MixerDevice::Opened MixerDevice::Open(int rate, int channels, int bufferFrames, int voices, std::string& error) {
    // An open device is closed first, so a failed open leaves no device, with rate and channels at
    // 0.
    Close();
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &MixerDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The device opens paused: the callback does not run before the mixer is made.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(
        nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (id == 0) {
        error = SDL_GetError();
        return Opened::NoDevice;
    }
    if (have.format != AUDIO_S16SYS || have.channels == 0) {
        error = fmt::format("{:#x}", have.format);
        SDL_CloseAudioDevice(id);
        return Opened::WrongFormat;
    }
    // Built with the channel count the device really gave, since Mix and the callback size their
    // frames by it.
    mixer_ = std::make_unique<Mixer>(have.channels, voices);
    mixer_->SetMasterVolume(master_);
    device_ = id;
    rate_ = have.freq;
    channels_ = have.channels;
    SDL_PauseAudioDevice(device_, 0);
    return Opened::Yes;
}

void MixerDevice::Close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);  // the audio thread has ended when this returns
    device_ = 0;
    rate_ = channels_ = 0;
    mixer_.reset();
}

void MixerDevice::Callback(void* self, uint8_t* stream, int bytes) {
    Mixer& m = *static_cast<MixerDevice*>(self)->mixer_;
    // SDL counts in bytes: 4096 bytes in stereo are 4 per frame, so 1024 frames. SDL holds the
    // device lock around the callback, so none is taken here.
    const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(m.outputChannels());
    m.Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / frameBytes);
}

template <class Change>
void MixerDevice::Locked(Change&& change) {
    if (!device_) return;
    // Held until the change returns, so several mixer calls in one change reach the audio thread
    // together.
    Lock lock(*this);
    change(*mixer_);
}

Mixer::Handle MixerDevice::Play(const int16_t* samples, size_t frames, bool loop, int volume, bool paused) {
    Mixer::Handle h = 0;
    // The handle stays 0 when the device is closed or no voice is free; in the second case the
    // volume and pause calls find nothing and do nothing.
    Locked([&](Mixer& m) {
        h = m.Play(samples, frames, loop);
        m.SetVolume(h, volume);
        if (paused) m.Pause(h);
    });
    return h;
}

void MixerDevice::SetVolume(Mixer::Handle h, int volume) {
    Locked([&](Mixer& m) { m.SetVolume(h, volume); });
}

void MixerDevice::SetMasterVolume(int volume) {
    master_ = ClampVolume(volume);
    Locked([&](Mixer& m) { m.SetMasterVolume(master_); });
}

void MixerDevice::PauseAll() {
    Locked([](Mixer& m) { m.PauseAll(); });
}

void MixerDevice::ResumeAll() {
    Locked([](Mixer& m) { m.ResumeAll(); });
}

void MixerDevice::Halt(Mixer::Handle h) {
    Locked([&](Mixer& m) { m.Halt(h); });
}

void MixerDevice::HaltAll() {
    Locked([](Mixer& m) { m.HaltAll(); });
}

void MixerDevice::HaltAllOf(const int16_t* samples) {
    Locked([&](Mixer& m) { m.HaltAllOf(samples); });
}

}  // namespace mw
