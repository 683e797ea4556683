#pragma once
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Sound synthesis for clips made at start-up: oscillators, noise, envelopes, one-pole filters,
// mixing and note sequences. Everything is mono float samples in −1..1. Noise has its own seeded
// generator so making sounds never moves the game's random draws.
namespace mw::synth {

constexpr int kSampleRate = 22050;
using Buffer = std::vector<float>;

enum class Wave { Sine, Square, Saw, Triangle };
enum class NoiseColor { White, Pink };

// Attack, decay and release in seconds; sustain is a level 0..1. The note is held until
// `release` before its end, then fades to silence at its last sample.
struct Adsr {
    float attack = 0.01f, decay = 0.1f, sustain = 0.7f, release = 0.1f;
    float Level(float t, float noteSeconds) const;
};

size_t Samples(float seconds, int rate = kSampleRate);

// A tone of `seconds`; with endFrequency > 0 the pitch glides exponentially to it (falling thumps, rising chirps).
Buffer Tone(Wave wave, float frequency, float seconds, float amplitude = 1.0f, float endFrequency = 0.0f,
            int rate = kSampleRate);
Buffer Noise(NoiseColor color, float seconds, float amplitude = 1.0f, uint32_t seed = 1, int rate = kSampleRate);

void ApplyEnvelope(Buffer& b, const Adsr& env, int rate = kSampleRate);
// Fades out over the whole length with e^(−t / tau): percussive hits.
void ApplyDecay(Buffer& b, float tauSeconds, int rate = kSampleRate);
// One-pole filters (6 dB per octave).
void LowPass(Buffer& b, float cutoffHz, int rate = kSampleRate);
void HighPass(Buffer& b, float cutoffHz, int rate = kSampleRate);
// Multiplies by a sine of `hz` between 1 − depth and 1 (tremolo; a crowd's swell).
void Tremolo(Buffer& b, float hz, float depth, int rate = kSampleRate);

void Gain(Buffer& b, float gain);
float Peak(const Buffer& b);
// Scales so the largest sample is `peak` (a silent buffer stays silent).
void Normalize(Buffer& b, float peak = 0.9f);
// Adds `src` × gain into `dst` from `startSeconds`, growing `dst` as needed.
void MixInto(Buffer& dst, const Buffer& src, float startSeconds = 0.0f, float gain = 1.0f, int rate = kSampleRate);
// Adds `src` into `dst` from `startSeconds`, wrapping what runs past the end to the start (loops).
void MixWrapped(Buffer& dst, const Buffer& src, float startSeconds, float gain = 1.0f, int rate = kSampleRate);

// Equal-tempered pitch of a MIDI note (69 = A4 = 440 Hz).
float NoteFrequency(int midiNote);

struct Note {
    float start = 0;     // seconds
    float duration = 0;  // seconds the note sounds, release included
    int midi = 60;
    float velocity = 1.0f;
};
using Instrument = std::function<Buffer(float frequency, float seconds, float velocity, int rate)>;
// A wave through an envelope and an optional low-pass filter (0: none).
Instrument MakeInstrument(Wave wave, Adsr env, float lowPassHz = 0.0f);
// Renders the notes one after another into a buffer that ends with the last note.
Buffer Sequence(const std::vector<Note>& notes, const Instrument& instrument, int rate = kSampleRate);
// The same into exactly `lengthSeconds`, tails wrapped to the start, so the clip loops seamlessly.
Buffer LoopSequence(const std::vector<Note>& notes, const Instrument& instrument, float lengthSeconds,
                    int rate = kSampleRate);

std::shared_ptr<AudioClip> ToClip(Buffer b, std::string name = "", int rate = kSampleRate);

}  // namespace mw::synth
