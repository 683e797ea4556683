#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/core/StaticInstance.h"

namespace mw {
class Transform;
}

// The sound sources, by index. The sound manager's object carries one source per value, in
// this order.
enum class Sounds : int {
    Menu = 0,        // menu music
    Click = 1,       // every button press
    Fan = 2,         // crowd noise during a match
    Kick = 3,        // the ball is kicked or played on
    Cheer = 4,       // a goal, for either side
    Missed = 5,      // a chance is lost
    Net = 6,         // the ball hits the net
    Post = 7,        // the ball hits the goal frame
    Dribbling = 8,   // the dribbler touches something
    Referee = 9,     // the final whistle
    Clap = 10,       // a dribble comes off or a pass arrives
    FallDown = 11,   // the dribbler is tackled and falls
    SpinBall = 12,   // the ball is touched to put spin on it
};

inline constexpr int kSoundCount = 13;

// The sound setting, kept under the "Sound" preference: 0 on, 1 off.
enum class SoundSteateEnum : int { on = 0, off = 1 };

// Owns the game's thirteen sound sources and the sound setting. Lives from the first menu to
// the end of the run, so music and crowd noise carry on across scene loads.
class SoundManager : public PersistentSingleton<SoundManager> {
public:
    SoundSteateEnum soundSteate = SoundSteateEnum::on;
    static inline const std::string soundKey = "Sound";

private:
    mw::Ref<mw::AudioListener> listener;
    std::vector<mw::Ref<mw::AudioSource>> _audioSource;

public:
    // Takes the sources from this object and its children, restores the sound setting and,
    // when sound is on, starts the menu music.
    void Start() override;

    // Starts source `index` unless it is already playing.
    void PlaySound(int index);
    // Stops source `index` if it is playing.
    void StopSound(int index);
    // Menu music back, crowd off.
    void OnMatchFinished();
    // Stores the state and mutes (off) or unmutes the global output volume. The preference is
    // the sound button's to write.
    void ChangeSoundState(SoundSteateEnum sounddState);

    // The source of `index` once the manager has started (null before, or for an index
    // outside the thirteen).
    mw::AudioSource* Source(int index) const;
    bool IsPlaying(int index) const;
    size_t sourceCount() const { return _audioSource.size(); }

    // Null-safe shortcuts for screens and scenes: a missing manager is logged and ignored.
    static void Play(Sounds sound);
    static void Stop(Sounds sound);
};

// Builds the sound manager's object: "SoundManager" with the listener and one child per
// Sounds value, in order, each with its synthesised clip, loop flag and volume.
SoundManager& CreateSoundManager(mw::Transform* parent = nullptr);
