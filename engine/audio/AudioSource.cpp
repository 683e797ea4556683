#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipChunk.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace mw {

AudioSource::~AudioSource() { HaltChannel(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (channel_ >= 0 && !Audio::silent())
        Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

void AudioSource::Play() {
    HaltChannel();
    if (!clip_) {
        playing_ = false;
        return;
    }
    playing_ = true;
    startTime_ = Time::unscaledTime();
    playingClip_ = clip_;
    if (detail::ClipChunk* c = clip_->DeviceChunk()) {
        channel_ = Mix_PlayChannel(-1, c->chunk, loop_ ? -1 : 0);
        if (channel_ >= 0) Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    }
}

void AudioSource::HaltChannel() {
    if (channel_ >= 0 && playingClip_ && !Audio::silent()) {
        // Only if the channel still plays our clip: it may have been given to another sound.
        if (detail::ClipChunk* c = playingClip_->DeviceChunk(); c && Mix_GetChunk(channel_) == c->chunk)
            Mix_HaltChannel(channel_);
    }
    channel_ = -1;
}

void AudioSource::Stop() {
    HaltChannel();
    playing_ = false;
    playingClip_.reset();
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !playingClip_) return false;
    if (loop_) return true;
    return Time::unscaledTime() - startTime_ < playingClip_->length();
}

double AudioSource::time() const {
    if (!isPlaying()) return 0.0;
    const double t = Time::unscaledTime() - startTime_;
    const double len = playingClip_->length();
    return loop_ && len > 0 ? std::fmod(t, len) : t;
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace mw
