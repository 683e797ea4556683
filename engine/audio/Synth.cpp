/*
 * Builds sounds as plain float buffers: oscillators and noise fill them, envelopes, decays and
 * filters reshape them in place, and the mixers add them together. Lengths and start times pass
 * through Samples, so a sound's buffers must share one rate to line up. An Instrument chains tone,
 * envelope and low-pass for one note; Sequence and LoopSequence call it per note and mix the
 * results. Levels may pass 1 while mixing, since only ToClip limits them. The sole shared state is
 * the sine table, constant once built.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mw::synth {

namespace {
constexpr float kTwoPi = 6.28318530718f;

// xorshift32: fast, seedable and independent of the game's random source.
struct Rng {
    uint32_t s;
    // Xorshift can never leave a state of zero, so a zero seed is swapped for a fixed non-zero
    // one.
    explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
    float Next() {  // -1..1
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The state runs from 1 to 2^32 - 1, so dividing by 2^31 gives 0..2 and the subtraction
        // centres it on zero.
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};
}  // namespace

size_t Samples(float seconds, int rate) {
    // Rounds to the nearest sample: 0.5 s at 22050 gives 11025. Zero or negative times give 0,
    // which keeps the cast to an unsigned size valid.
    return seconds > 0 ? static_cast<size_t>(std::lround(static_cast<double>(seconds) * rate)) : 0;
}

float Adsr::Level(float t, float noteSeconds) const {
    // With the default settings and a 1 s note, t = 0.05 is 0.04 s into the decay, giving 1 - 0.3
    // * 0.4 = 0.88; t = 0.95 is halfway through the release, giving 0.7 * 0.5 = 0.35.
    if (t < 0 || t >= noteSeconds) return 0.0f;
    const float releaseStart = std::max(0.0f, noteSeconds - release);
    auto held = [&](float x) {
        if (x < attack) return attack > 0 ? x / attack : 1.0f;
        x -= attack;
        if (x < decay) return 1.0f - (1.0f - sustain) * (decay > 0 ? x / decay : 1.0f);
        return sustain;
    };
    if (t < releaseStart) return held(t);
    // The release starts from the level actually reached, not from sustain, so a short note does
    // not jump: one of 0.15 s with the defaults begins to fade at 0.05 s, from 0.88.
    const float from = held(releaseStart);
    const float span = noteSeconds - releaseStart;
    return span > 0 ? from * (1.0f - (t - releaseStart) / span) : 0.0f;
}

namespace {

// One turn of a sine in a table, read with linear interpolation: far cheaper than sin() per
// sample, and within 1e-6 of it.
constexpr int kSineSize = 4096;
// Holds one entry more than the steps in a turn, so interpolating from the last step can read its
// right-hand neighbour without wrapping. Built on first use; the language makes that
// initialisation run once even with several threads.
const std::array<float, kSineSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kSineSize + 1> t{};
        for (int i = 0; i <= kSineSize; ++i) t[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / kSineSize));
        return t;
    }();
    return table;
}

// Fills `b` from an oscillator of phase 0..1 whose step per sample grows by `ratio` (a glide).
template <class Osc>
void Oscillate(Buffer& b, double step, double ratio, float amplitude, Osc osc) {
    double phase = 0.0;
    for (float& s : b) {
        s = amplitude * osc(static_cast<float>(phase));
        phase += step;
        // floor rather than minus one, because a step above 1 can pass several turns at once.
        if (phase >= 1.0) phase -= std::floor(phase);
        step *= ratio;
    }
}

}  // namespace

Buffer Tone(Wave wave, float frequency, float seconds, float amplitude, float endFrequency, int rate) {
    Buffer b(Samples(seconds, rate));
    const size_t n = b.size();
    const bool glide = endFrequency > 0 && endFrequency != frequency && n > 1;
    // The step is multiplied n - 1 times between the first and last sample, hence that root: 880
    // to 220 Hz over 3 samples gives 0.5, so 880, 440, 220.
    const double ratio = glide ? std::pow(static_cast<double>(endFrequency) / frequency, 1.0 / static_cast<double>(n - 1)) : 1.0;
    const double step = static_cast<double>(frequency) / rate;
    switch (wave) {
        case Wave::Sine: {
            const auto& t = SineTable();
            Oscillate(b, step, ratio, amplitude, [&t](float p) {
                const float x = p * kSineSize;
                // A phase just under 1 can round up to 1.0 as a float; the clamp then reads the
                // last step with f = 1 instead of running past the table.
                const int i = std::min(static_cast<int>(x), kSineSize - 1);
                const float f = x - static_cast<float>(i);
                return t[static_cast<size_t>(i)] + (t[static_cast<size_t>(i) + 1] - t[static_cast<size_t>(i)]) * f;
            });
            break;
        }
        case Wave::Square: Oscillate(b, step, ratio, amplitude, [](float p) { return p < 0.5f ? 1.0f : -1.0f; }); break;
        case Wave::Saw: Oscillate(b, step, ratio, amplitude, [](float p) { return 2.0f * p - 1.0f; }); break;
        case Wave::Triangle:
            Oscillate(b, step, ratio, amplitude, [](float p) { return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p; });
            break;
    }
    return b;
}

Buffer Noise(NoiseColor color, float seconds, float amplitude, uint32_t seed, int rate) {
    Buffer b(Samples(seconds, rate));
    Rng rng(seed);
    if (color == NoiseColor::White) {
        for (float& s : b) s = amplitude * rng.Next();
        return b;
    }
    // Pink: Paul Kellet's economy filter over white noise, then scaled to the same range.
    float b0 = 0, b1 = 0, b2 = 0;
    for (float& s : b) {
        const float w = rng.Next();
        b0 = 0.99765f * b0 + w * 0.0990460f;
        b1 = 0.96300f * b1 + w * 0.2965164f;
        b2 = 0.57000f * b2 + w * 1.0526913f;
        s = (b0 + b1 + b2 + w * 0.1848f) * 0.25f;
    }
    // The filter's sum has no fixed peak, so pink noise is scaled until its largest sample equals
    // the amplitude; for white noise the amplitude is only a bound.
    Normalize(b, amplitude);
    return b;
}

void ApplyEnvelope(Buffer& b, const Adsr& env, int rate) {
    // The envelope is straight lines between its corners: read it every few samples and step
    // linearly in between (exact but at the corners, and a fraction of the cost).
    constexpr size_t kStride = 8;
    const float len = static_cast<float>(b.size()) / rate;
    for (size_t i = 0; i < b.size(); i += kStride) {
        const float from = env.Level(static_cast<float>(i) / rate, len);
        const size_t end = std::min(b.size(), i + kStride);
        // The end of the buffer is the end of the note, where the level is 0. With 20 samples the
        // runs are 8, 8 and 4, and the last one heads for silence over its 4.
        const float to = end < b.size() ? env.Level(static_cast<float>(end) / rate, len) : 0.0f;
        const float step = (to - from) / static_cast<float>(end - i);
        for (size_t k = i; k < end; ++k) b[k] *= from + step * static_cast<float>(k - i);
    }
}

void ApplyDecay(Buffer& b, float tau, int rate) {
    if (tau <= 0) return;
    // The same factor for each sample, so exp is called once: with tau 0.1 at 22050 the gain falls
    // to about 0.37 after 2205 samples.
    const float k = std::exp(-1.0f / (tau * rate));
    float g = 1.0f;
    for (float& s : b) {
        s *= g;
        g *= k;
    }
}

void LowPass(Buffer& b, float cutoffHz, int rate) {
    if (cutoffHz <= 0) return;
    // At 1000 Hz and a rate of 22050, a is about 0.25: each output moves a quarter of the way to
    // its input.
    const float a = 1.0f - std::exp(-kTwoPi * cutoffHz / rate), keep = 1.0f - a;
    // y = keep·y + a·x: one multiply-add in the chain from sample to sample.
    float y = 0;
    for (float& s : b) s = y = keep * y + a * s;
}

void HighPass(Buffer& b, float cutoffHz, int rate) {
    if (cutoffHz <= 0) return;
    const float rc = 1.0f / (kTwoPi * cutoffHz), dt = 1.0f / rate;
    const float a = rc / (rc + dt);
    // Starting from the first sample makes the first output 0, so a buffer with a constant offset
    // does not open with a click.
    float prevIn = b.empty() ? 0.0f : b[0], prevOut = 0;
    for (float& s : b) {
        const float in = s;
        prevOut = a * prevOut + a * (in - prevIn);  // only a·prevOut + … waits for the last sample
        prevIn = in;
        s = prevOut;
    }
}

void Tremolo(Buffer& b, float hz, float depth, int rate) {
    for (size_t i = 0; i < b.size(); ++i) {
        const float m = 0.5f * (1.0f + std::sin(kTwoPi * hz * static_cast<float>(i) / rate));
        b[i] *= 1.0f - depth * m;
    }
}

void Gain(Buffer& b, float gain) {
    for (float& s : b) s *= gain;
}

float Peak(const Buffer& b) {
    float p = 0;
    for (float s : b) p = std::max(p, std::abs(s));
    return p;
}

void Normalize(Buffer& b, float peak) {
    const float p = Peak(b);
    if (p > 0) Gain(b, peak / p);
}

void MixInto(Buffer& dst, const Buffer& src, float startSeconds, float gain, int rate) {
    const size_t start = Samples(startSeconds, rate);
    // Only ever grows dst, filling any gap with silence: 50 samples placed at 80 in a buffer of
    // 100 make it 130 long.
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

void MixWrapped(Buffer& dst, const Buffer& src, float startSeconds, float gain, int rate) {
    if (dst.empty()) return;
    const size_t n = dst.size();
    size_t at = Samples(startSeconds, rate) % n;
    // In runs up to the end of dst, then on from its start.
    for (size_t i = 0; i < src.size();) {
        // With 100 samples in dst, 250 in src and a start at 80, the runs are 20, 100, 100 and 30;
        // a long src therefore overlaps itself.
        const size_t run = std::min(src.size() - i, n - at);
        for (size_t k = 0; k < run; ++k) dst[at + k] += gain * src[i + k];
        i += run;
        at = 0;
    }
}

float NoteFrequency(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

Instrument MakeInstrument(Wave wave, Adsr env, float lowPassHz) {
    // Captures by value, so the instrument can outlive the arguments it was made from.
    return [=](float freq, float seconds, float velocity, int rate) {
        Buffer b = Tone(wave, freq, seconds, velocity, 0.0f, rate);
        ApplyEnvelope(b, env, rate);
        LowPass(b, lowPassHz, rate);
        return b;
    };
}

Buffer Sequence(const std::vector<Note>& notes, const Instrument& instrument, int rate) {
    Buffer out;
    for (const Note& n : notes) MixInto(out, instrument(NoteFrequency(n.midi), n.duration, n.velocity, rate), n.start, 1.0f, rate);
    return out;
}

Buffer LoopSequence(const std::vector<Note>& notes, const Instrument& instrument, float lengthSeconds, int rate) {
    Buffer out(Samples(lengthSeconds, rate), 0.0f);
    for (const Note& n : notes)
        MixWrapped(out, instrument(NoteFrequency(n.midi), n.duration, n.velocity, rate), n.start, 1.0f, rate);
    return out;
}

std::shared_ptr<AudioClip> ToClip(Buffer b, std::string name, int rate) {
    // Overlapping notes add up past full scale, so peaks are cut flat here; call Normalize first
    // to keep their shape.
    for (float& s : b) s = std::clamp(s, -1.0f, 1.0f);
    return AudioClip::Create(std::move(b), rate, 1, std::move(name));
}

}  // namespace mw::synth
