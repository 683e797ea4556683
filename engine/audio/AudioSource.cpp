#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipChunk.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mw {

namespace detail {

// The sources asked to play a clip that is still being made. Before every frame's updates
// each is checked, on the main thread, and started once its clip is ready.
class SourcesAwaitingClips final : public EngineSystem {
public:
    void Add(AudioSource* s) {
        if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
    }
    void Remove(AudioSource* s) { std::erase(sources_, s); }
    // A sound waiting to start is looked at every frame, so it starts on time.
    bool WantsFrames() const override { return !sources_.empty(); }
    void PreUpdate() override {
        if (sources_.empty()) return;
        std::erase_if(sources_, [](AudioSource* s) { return s->StartIfClipReady(); });
    }

private:
    std::vector<AudioSource*> sources_;
};

}  // namespace detail

AudioSource::~AudioSource() {
    Await(false);
    HaltChannel();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_ && !pending_) return;
    Stop();
    pending_.reset();
    clip_ = std::move(clip);
}

void AudioSource::SetPendingClip(std::shared_ptr<PendingClip> clip) {
    if (!clip || clip->ready()) {
        SetClip(clip ? clip->clip() : nullptr);
        return;
    }
    if (clip == pending_) return;
    Stop();
    clip_.reset();
    pending_ = std::move(clip);
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (voice_ && !Audio::silent()) detail::TheMixerDevice().SetVolume(voice_, MixerVolume());
}

int AudioSource::MixerVolume() const { return static_cast<int>(std::lround(volume_ * Mixer::kMaxVolume)); }

bool AudioSource::TakeReadyClip() {
    if (!pending_) return true;
    if (!pending_->ready()) return false;
    clip_ = pending_->clip();
    pending_.reset();
    return true;
}

void AudioSource::Play() {
    HaltChannel();
    silentFor_ = 0;
    const bool made = TakeReadyClip();
    if (made && !clip_) {
        Stop();
        return;
    }
    playing_ = true;
    startTime_ = Audio::time();
    if (!made && Audio::silent() && pending_->deferred() && (loop_ || pending_->knownLength() > 0)) {
        // Nobody can hear it, and it never ends or its length is known: it plays unmade.
        playingClip_.reset();
        silentFor_ = loop_ ? std::numeric_limits<double>::infinity() : pending_->knownLength();
        return;
    }
    if (!made) {
        pending_->Request();  // a clip made on demand is made now, on a worker
        playingClip_.reset();
        Await(true);
        return;
    }
    Await(false);
    playingClip_ = clip_;
    StartChannel();
}

void AudioSource::StartChannel() {
    if (detail::ClipChunk* c = playingClip_->DeviceChunk()) {
        // A sound started while the sound is paused waits with the others.
        voice_ = detail::TheMixerDevice().Play(c->pcm.data(), c->frames, loop_, MixerVolume(), Audio::paused());
    }
}

bool AudioSource::StartIfClipReady() {
    if (!awaiting_) return true;
    if (!TakeReadyClip()) return false;
    awaiting_ = false;
    // A short sound whose time ran out while it was being made is over; it is not heard late.
    if (!clip_ || (!loop_ && Audio::time() - startTime_ >= clip_->length())) {
        playing_ = false;
        return true;
    }
    // The time keeps counting from when the source was asked; the sound starts whole.
    playingClip_ = clip_;
    StartChannel();
    return true;
}

void AudioSource::Await(bool on) {
    if (awaiting_ == on) return;
    awaiting_ = on;
    if (!Engine::Exists()) return;
    if (on) {
        Engine::Get().GetSystem<detail::SourcesAwaitingClips>().Add(this);
    } else if (auto* list = Engine::Get().FindSystem<detail::SourcesAwaitingClips>()) {
        list->Remove(this);
    }
}

void AudioSource::HaltChannel() {
    // The handle names our sound only: once it has ended its voice may play another, and
    // halting the handle leaves that one alone.
    if (voice_ && !Audio::silent()) detail::TheMixerDevice().Halt(voice_);
    voice_ = 0;
}

void AudioSource::Stop() {
    HaltChannel();
    Await(false);
    silentFor_ = 0;
    playing_ = false;
    playingClip_.reset();
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (awaiting_) return true;  // its length is not known yet
    if (silentFor_ > 0) return Audio::time() - startTime_ < silentFor_;
    if (!playingClip_) return false;
    if (loop_) return true;
    return Audio::time() - startTime_ < playingClip_->length();
}

double AudioSource::time() const {
    if (!isPlaying()) return 0.0;
    const double t = Audio::time() - startTime_;
    if (awaiting_ || silentFor_ > 0) return t;
    const double len = playingClip_->length();
    return loop_ && len > 0 ? std::fmod(t, len) : t;
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace mw
