#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>

namespace mw {

// The global output volume (0..1), applied on top of every source's own volume.
class AudioListener : public Component {
public:
    static void SetVolume(float volume);
    static float volume();
};

// Plays a clip on the object. Playing again restarts it; a clip that does not loop stops after
// its length in real (unscaled) time. Disabling or destroying the source stops it.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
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
    // Seconds since the clip started (wrapping for loops); 0 when stopped.
    double time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void HaltChannel();

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioClip> playingClip_;  // kept alive while its chunk may be mixed
    bool loop_ = false;
    float volume_ = 1.0f;
    bool playOnAwake_ = false;
    bool playing_ = false;
    double startTime_ = 0;
    int channel_ = -1;
};

}  // namespace mw
