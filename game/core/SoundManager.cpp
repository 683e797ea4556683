/*
 * Builds one object carrying the audio listener and a child source per Sounds value, then starts
 * and stops those sources by index. CreateSoundManager makes the children in enum order, and Start
 * collects them in that same order, so the position in the list is the only link between a Sounds
 * value and its source. Until Start has run the list is empty and a play or stop request only logs
 * a warning. The static Play and Stop go through the registered instance.
 */
#include "game/core/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/system/Prefs.h"
#include "game/core/SoundClips.h"

namespace {
const char* const kSourceNames[kSoundCount] = {"Menu",      "Click",   "Fan",  "Kick",     "Cheer",
                                               "Missed",    "Net",     "Post", "Dribbling", "Referee",
                                               "Clap",      "FallDown", "SpinBall"};
}  // namespace

// Rebuilds the source list before it touches the setting, because the menu music at the end is
// started through that list. A wrong source count is only logged, as Source checks against the
// real size.
void SoundManager::Start() {
    listener = GetComponent<mw::AudioListener>();
    _audioSource.clear();
    // Hierarchy order: the manager's own object first, then its children depth first.
    for (mw::AudioSource* s : gameObject().GetComponentsInChildren<mw::AudioSource>(true)) _audioSource.emplace_back(s);
    if (_audioSource.size() != static_cast<size_t>(kSoundCount))
        mw::Log::Error("SoundManager has {} sound sources, expected {}", _audioSource.size(), kSoundCount);

    if (mw::Prefs::HasKey(soundKey)) {
        const int stored = mw::Prefs::GetInt(soundKey);
        soundSteate = static_cast<SoundSteateEnum>(stored);
        // A muted start returns here, before the menu music is started.
        if (stored != 0) {
            mw::AudioListener::SetVolume(0.0f);
            return;
        }
    } else {
        soundSteate = SoundSteateEnum::on;
    }
    PlaySound(static_cast<int>(Sounds::Menu));
}

mw::AudioSource* SoundManager::Source(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _audioSource.size()) return nullptr;
    return _audioSource[static_cast<size_t>(index)].get();
}

bool SoundManager::IsPlaying(int index) const {
    const mw::AudioSource* s = Source(index);
    return s && s->isPlaying();
}

void SoundManager::PlaySound(int index) {
    mw::AudioSource* s = Source(index);
    if (!s) {
        // A wrong index would read past the sources; it is a caller's mistake, not worth a crash.
        mw::Log::Warn("SoundManager: no sound source {}", index);
        return;
    }
    // A source that is still playing is left to run on, so a second request during the same sound
    // neither restarts nor layers it.
    if (!s->isPlaying()) s->Play();
}

void SoundManager::StopSound(int index) {
    mw::AudioSource* s = Source(index);
    if (!s) {
        mw::Log::Warn("SoundManager: no sound source {}", index);
        return;
    }
    if (s->isPlaying()) s->Stop();
}

void SoundManager::OnMatchFinished() {
    PlaySound(static_cast<int>(Sounds::Menu));
    StopSound(static_cast<int>(Sounds::Fan));
}

void SoundManager::ChangeSoundState(SoundSteateEnum sounddState) {
    soundSteate = sounddState;
    // Only the global volume changes here; no source is started or stopped.
    mw::AudioListener::SetVolume(sounddState == SoundSteateEnum::off ? 0.0f : 1.0f);
}

void SoundManager::Play(Sounds sound) {
    if (SoundManager* sm = Instance()) {
        sm->PlaySound(static_cast<int>(sound));
    } else {
        mw::Log::Info("No sound manager to play sound {}", static_cast<int>(sound));
    }
}

void SoundManager::Stop(Sounds sound) {
    if (SoundManager* sm = Instance()) {
        sm->StopSound(static_cast<int>(sound));
    } else {
        mw::Log::Info("No sound manager to stop sound {}", static_cast<int>(sound));
    }
}

SoundManager& CreateSoundManager(mw::Transform* parent) {
    auto& go = mw::GameObject::Create("SoundManager", parent);
    go.AddComponent<mw::AudioListener>();
    const auto& clips = SoundClips::All();
    for (int i = 0; i < kSoundCount; ++i) {
        auto& child = mw::GameObject::Create(kSourceNames[i], &go.transform());
        auto& source = child.AddComponent<mw::AudioSource>();
        const SoundClips::ClipSetup& setup = clips[static_cast<size_t>(i)];
        source.SetPendingClip(setup.clip);
        source.SetLoop(setup.loop);
        source.SetVolume(setup.volume);
    }
    // Added last, so the listener and the children are in place whenever Start looks for them.
    return go.AddComponent<SoundManager>();
}
