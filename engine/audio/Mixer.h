#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mw {

// Mixes sounds already in the output format (interleaved signed 16-bit samples, the output's
// channel count) into an output buffer. Each sound plays on one of a fixed number of voices,
// once or looped, with its own volume (0..kMaxVolume) under a master volume. Voices are
// named by the handle Play returns; a handle whose sound has ended (or was halted, or whose
// voice went to another sound) names nothing any more, and calls with it do nothing.
//
// The mixer itself knows no device and no threads: Mix fills a buffer, and the rest changes
// what the next Mix hears. MixerDevice runs it on the sound card's thread.
class Mixer {
public:
    static constexpr int kMaxVolume = 128;
    using Handle = uint32_t;  // 0 names no sound

    // outputChannels: samples per frame of the sounds and of the output.
    explicit Mixer(int outputChannels, int voices = 32);

    int outputChannels() const { return channels_; }
    int voiceCount() const { return static_cast<int>(voices_.size()); }

    // Starts the sound (frames frames at samples, which must outlive its playing) on a free
    // voice, at full volume, from its first frame; 0 when every voice is taken or the sound
    // is empty. A paused voice is not free.
    Handle Play(const int16_t* samples, size_t frames, bool loop);
    void SetVolume(Handle h, int volume);
    void SetMasterVolume(int volume);
    int masterVolume() const { return master_; }
    // A paused sound keeps its place and goes on from it when resumed.
    void Pause(Handle h);
    void Resume(Handle h);
    // Every sound playing now (sounds started later are not paused).
    void PauseAll();
    void ResumeAll();
    void Halt(Handle h);
    void HaltAll();
    // Halts every voice playing these samples: afterwards the mixer never reads them again.
    void HaltAllOf(const int16_t* samples);

    // True while the sound has a voice (paused or not).
    bool playing(Handle h) const;
    bool paused(Handle h) const;
    // Voices with a sound, paused or not.
    int busyVoices() const;

    // Writes frames frames of output: every playing voice's samples times its volume and the
    // master volume, summed and clamped to the 16-bit range. A looped sound goes on from its
    // first frame after its last; a sound played once frees its voice after its last frame.
    // Allocates nothing and takes no lock.
    void Mix(int16_t* out, size_t frames);

private:
    struct Voice {
        const int16_t* samples = nullptr;  // null: the voice is free
        size_t frames = 0;
        size_t position = 0;  // next frame to mix
        bool loop = false;
        bool paused = false;
        int volume = kMaxVolume;
        Handle handle = 0;
    };
    Voice* Find(Handle h);
    const Voice* Find(Handle h) const;
    // Adds count frames of the voice, scaled by gain (voice volume times master), to acc.
    void Accumulate(Voice& v, int32_t* acc, size_t count, int32_t gain);

    int channels_;
    std::vector<Voice> voices_;
    int master_ = kMaxVolume;
    Handle nextHandle_ = 1;
};

// The sound card, opened through SDL, running a Mixer on SDL's audio thread. Every change is
// made with the device locked, so the audio thread never sees a half-made change and never
// reads a sound after HaltAllOf has returned. Used from the main thread only.
class MixerDevice {
public:
    MixerDevice() = default;
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    enum class Opened { Yes, NoDevice, WrongFormat };
    // Opens the default output asking for signed 16-bit samples in the machine's order at rate
    // Hz with the given channels and buffer frames (the device may choose another rate and
    // channel count: see rate() and channels()), and starts it. NoDevice, with SDL's reason in
    // error, when it cannot be opened; WrongFormat (the format in error) when it will not take
    // 16-bit samples.
    Opened Open(int rate, int channels, int bufferFrames, int voices, std::string& error);
    // Stops every sound and closes the device.
    void Close();
    bool open() const { return device_ != 0; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }

    // Starts the sound at the volume, paused if asked, in one change: the audio thread hears
    // nothing of it before it has its volume.
    Mixer::Handle Play(const int16_t* samples, size_t frames, bool loop, int volume, bool paused);
    void SetVolume(Mixer::Handle h, int volume);
    // Kept while the device is closed and given to the mixer when it opens.
    void SetMasterVolume(int volume);
    void PauseAll();
    void ResumeAll();
    void Halt(Mixer::Handle h);
    void HaltAll();
    void HaltAllOf(const int16_t* samples);

private:
    static void Callback(void* self, uint8_t* stream, int bytes);
    class Lock;
    // Makes the change to the mixer with the device locked; nothing while it is closed.
    template <class Change>
    void Locked(Change&& change);

    uint32_t device_ = 0;
    int rate_ = 0, channels_ = 0;
    int master_ = Mixer::kMaxVolume;
    std::unique_ptr<Mixer> mixer_;  // made once the device's channels are known
};

}  // namespace mw
