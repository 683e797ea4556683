#pragma once
#include <array>
#include <memory>

#include "engine/audio/PendingClip.h"

// The game's thirteen sounds, made once per run when first asked for and shared for the rest of
// it (a second sound manager reuses them). Indexed by Sounds value. The quick ones are made at
// once; the long loops and the other slow ones on worker threads, so the start of the game does
// not wait for them. Their sources start them as soon as they are made.
namespace SoundClips {

struct ClipSetup {
    std::shared_ptr<mw::PendingClip> clip;  // ready, or still being made
    bool loop = false;
    float volume = 1.0f;
};

inline constexpr int kCount = 13;

// The run's clips: the first call starts making them.
const std::array<ClipSetup, kCount>& All();
// Blocks until every one of All() is made: for tests, which must not depend on how fast the
// workers are, and for anything that needs every sample.
void WaitUntilReady();

// Starts making all thirteen afresh, as All() does once: the quick ones before it returns, the
// rest on worker threads. What it takes is what the start of the game waits for.
std::array<ClipSetup, kCount> Start();
// What a run without a sound device starts with instead: the quick ones made, the slow ones
// left to be made on demand (with their lengths, so a short one can play unmade).
std::array<ClipSetup, kCount> StartSilent();
// Makes all thirteen afresh on this thread: the whole work, for measuring and comparing.
std::array<ClipSetup, kCount> Synthesise();
void WaitUntilReady(const std::array<ClipSetup, kCount>& clips);
bool Ready(const std::array<ClipSetup, kCount>& clips);

}  // namespace SoundClips
