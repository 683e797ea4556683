#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/PendingClip.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

namespace mw {

namespace detail {
class SourcesAwaitingClips;
}

// The global output volume (0..1), applied on top of every source's own volume.
class AudioListener : public Component {
public:
    static void SetVolume(float volume);
    static float volume();
};

// Plays a clip on the object. Playing again restarts it; a clip that does not loop stops after
// its length in sound time (real time less the time the sound was paused, see Audio::paused).
// Disabling or destroying the source stops it.
//
// The clip may still be in the making (SetPendingClip). A source asked to play it before it is
// made plays all the same from that moment: it reports playing and its time runs, so nothing
// that asks about it depends on how fast the clip was made. Its sound is heard from the clip's
// first sample as soon as the clip is ready, started from the main thread before the next
// frame's updates (a short sound whose time ran out meanwhile is over and is not heard late).
class AudioSource : public Component {
public:
    ~AudioSource() override;

    // The clip, or null while a pending clip is still being made.
    std::shared_ptr<AudioClip> clip() const { return pending_ ? pending_->clip() : clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    void SetPendingClip(std::shared_ptr<PendingClip> clip);
    // False while the clip is still being made.
    bool clipReady() const { return !pending_ || pending_->ready(); }
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    float volume() const { return volume_; }
    void SetVolume(float v);
    // Starts playing whenever the source is enabled (off by default: sources wait to be asked).
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds since the source was asked to play (wrapping for loops once the clip is made); 0
    // when stopped.
    double time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::SourcesAwaitingClips;
    void HaltChannel();
    // Takes the pending clip once it is made; true when the source has its clip.
    bool TakeReadyClip();
    // Starts the mixer on the clip from its first sample (nothing on the silent device).
    void StartChannel();
    // Called every frame while the source waits for its clip: true once it waits no more.
    bool StartIfClipReady();
    void Await(bool on);
    int MixerVolume() const;

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<PendingClip> pending_;  // the clip in the making, until it is taken
    std::shared_ptr<AudioClip> playingClip_;  // kept alive while its chunk may be mixed
    bool loop_ = false;
    float volume_ = 1.0f;
    bool playOnAwake_ = false;
    bool playing_ = false;
    bool awaiting_ = false;  // asked to play before the clip was made
    // Seconds a sound plays on no device without being made: a loop for ever, a sound of known
    // length for that long; 0 when the sound is not playing so.
    double silentFor_ = 0;
    double startTime_ = 0;
    uint32_t voice_ = 0;  // the mixer's handle of the sound playing (0: none)
};

}  // namespace mw
