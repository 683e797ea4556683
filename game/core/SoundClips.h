#pragma once
#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"

// The game's thirteen sounds, synthesised on first request and shared for the rest of the run
// (a second sound manager reuses them). Indexed by Sounds value.
namespace SoundClips {

struct ClipSetup {
    std::shared_ptr<mw::AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
};

inline constexpr int kCount = 13;

const std::array<ClipSetup, kCount>& All();

// Makes all thirteen afresh (what All() does once); for measuring the start-up cost.
std::array<ClipSetup, kCount> Synthesise();

}  // namespace SoundClips
