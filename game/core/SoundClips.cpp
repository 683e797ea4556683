#include "game/core/SoundClips.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"

namespace SoundClips {
namespace {

using namespace mw::synth;
constexpr float kTwoPi = 6.28318530718f;
constexpr int kRate = kSampleRate;

// A seeded generator of its own, so making the sounds never moves the game's random draws.
struct Dice {
    uint32_t s;
    explicit Dice(uint32_t seed) : s(seed) {}
    float Unit() {  // 0..1
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Unit(); }
};

// Low- then high-cut, each twice, for a band with steeper edges than one pole gives.
void Band(Buffer& b, float lowHz, float highHz) {
    for (int i = 0; i < 2; ++i) {
        HighPass(b, lowHz);
        LowPass(b, highHz);
    }
}

// A low-pass whose cutoff glides exponentially from `fromHz` to `toHz` over the buffer.
void SweepLowPass(Buffer& b, float fromHz, float toHz) {
    if (b.empty()) return;
    const float ratio = std::pow(toHz / fromHz, 1.0f / static_cast<float>(b.size()));
    float hz = fromHz, y = 0;
    for (float& s : b) {
        const float a = 1.0f - std::exp(-kTwoPi * hz / kRate);
        s = y += a * (s - y);
        hz *= ratio;
    }
}

// One throat in a crowd, added into `dst` at `at` seconds: a bright wave gliding from f0 to
// f1, with vibrato, shaped by an envelope. Voices are summed raw and a group is darkened to a
// vowel-like tone once by Throat(), which keeps a crowd of them cheap to make.
void AddVoice(Buffer& dst, float at, float gain, float f0, float f1, float seconds, float vibratoHz,
              float vibratoDepth, const Adsr& env, float phase0) {
    const size_t start = Samples(at), n = Samples(seconds);
    if (dst.size() < start + n) dst.resize(start + n, 0.0f);
    // Glide and vibrato by recurrence, the envelope read every 16 samples and interpolated:
    // a crowd is hundreds of voices, so this loop is most of the sounds' start-up cost.
    const float glide = n > 1 ? static_cast<float>(std::pow(static_cast<double>(f1) / f0, 1.0 / static_cast<double>(n - 1))) : 1.0f;
    const float w = kTwoPi * vibratoHz / kRate;
    const float rotC = std::cos(w), rotS = std::sin(w);
    float vibS = 0.0f, vibC = 1.0f, base = f0, phase = phase0 - std::floor(phase0);
    float envFrom = 0.0f, envStep = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        if ((i & 15u) == 0) {
            envFrom = env.Level(static_cast<float>(i) / kRate, seconds);
            envStep = (env.Level(static_cast<float>(i + 16) / kRate, seconds) - envFrom) / 16.0f;
            // Renormalise the vibrato phasor now and then so rounding never grows it.
            const float r = 1.5f - 0.5f * (vibS * vibS + vibC * vibC);
            vibS *= r;
            vibC *= r;
        }
        const float f = base * (1.0f + vibratoDepth * vibS);
        const float nextS = vibS * rotC + vibC * rotS;
        vibC = vibC * rotC - vibS * rotS;
        vibS = nextS;
        base *= glide;
        // Saw plus a little square: a reedy, voiced tone once filtered.
        const float osc = 0.8f * (2.0f * phase - 1.0f) + 0.2f * (phase < 0.5f ? 1.0f : -1.0f);
        dst[start + i] += gain * osc * (envFrom + envStep * static_cast<float>(i & 15u));
        phase += f / kRate;
        if (phase >= 1.0f) phase -= 1.0f;
    }
}

// The vowel of a group of voices: dark above `brightHz`, no rumble below 90 Hz.
void Throat(Buffer& b, float brightHz) {
    LowPass(b, brightHz);
    LowPass(b, brightHz * 1.5f);
    HighPass(b, 90.0f);
}

// A short bright hit with its own decay (claps, slaps, hats).
Buffer Burst(float seconds, float lowHz, float highHz, float tau, uint32_t seed) {
    Buffer b = Noise(NoiseColor::White, seconds, 1.0f, seed);
    Band(b, lowHz, highHz);
    ApplyDecay(b, tau);
    return b;
}

// A falling sine thump (kicks, touches, bodies landing).
Buffer Thump(float fromHz, float toHz, float seconds, float tau) {
    Buffer b = Tone(Wave::Sine, fromHz, seconds, 1.0f, toHz);
    ApplyDecay(b, tau);
    // A few samples of fade-in keep the onset from clicking.
    for (size_t i = 0; i < std::min<size_t>(24, b.size()); ++i) b[i] *= static_cast<float>(i) / 24.0f;
    return b;
}

// Folds the last `fadeSeconds` of `b` into its start with an equal-power crossfade and drops
// them, so a noise bed loops without a seam.
void CloseLoop(Buffer& b, float fadeSeconds) {
    const size_t fade = Samples(fadeSeconds);
    if (b.size() <= 2 * fade) return;
    const size_t len = b.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(fade);
        b[i] = b[i] * std::sin(k * kTwoPi / 4) + b[len + i] * std::cos(k * kTwoPi / 4);
    }
    b.resize(len);
}

// Many clapping hands: `count` claps spread over `seconds`, thicker at the start.
Buffer Applause(int count, float seconds, uint32_t seed) {
    Dice dice(seed);
    Buffer out(Samples(seconds + 0.1f), 0.0f);
    for (int i = 0; i < count; ++i) {
        const float at = seconds * std::pow(dice.Unit(), 1.5f);
        const float lo = dice.Range(600, 1100), hi = dice.Range(2500, 4500);
        Buffer clap = Burst(0.04f, lo, hi, dice.Range(0.006f, 0.012f), seed * 31u + static_cast<uint32_t>(i) + 1u);
        MixInto(out, clap, at, dice.Range(0.4f, 1.0f));
    }
    return out;
}

// --- the clips -------------------------------------------------------------------------

// A bright, loopable menu tune: drums, bass, a soft pad and a plucked lead over
// C - G - Am - F - C - G - F - G, at 116 beats a minute.
Buffer MenuTune() {
    constexpr float beat = 60.0f / 116.0f;
    constexpr int bars = 8;
    const float length = bars * 4 * beat;
    const int roots[bars] = {48, 43, 45, 41, 48, 43, 41, 43};
    const std::vector<std::vector<int>> chords = {{60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69},
                                                  {60, 64, 67}, {59, 62, 67}, {60, 65, 69}, {59, 62, 67}};

    // Bass: eighth notes on the root, an octave jump on the off-beats of 2 and 4.
    std::vector<Note> bass;
    for (int bar = 0; bar < bars; ++bar)
        for (int e = 0; e < 8; ++e) {
            const bool jump = e == 3 || e == 7;
            bass.push_back({(bar * 4 + e * 0.5f) * beat, beat * 0.45f, roots[bar] + (jump ? 12 : 0),
                            e % 2 == 0 ? 0.9f : 0.65f});
        }
    const Instrument bassInst = [](float f, float s, float v, int rate) {
        Buffer b = Tone(Wave::Saw, f, s, v, 0.0f, rate);
        MixInto(b, Tone(Wave::Sine, f, s, v * 0.8f, 0.0f, rate), 0.0f, 1.0f, rate);
        LowPass(b, 600.0f, rate);
        LowPass(b, 900.0f, rate);
        ApplyEnvelope(b, Adsr{0.005f, 0.08f, 0.6f, 0.05f}, rate);
        return b;
    };

    // Pad: a held chord per bar.
    std::vector<Note> pad;
    for (int bar = 0; bar < bars; ++bar)
        for (int n : chords[static_cast<size_t>(bar)]) pad.push_back({bar * 4 * beat, 4 * beat, n, 0.28f});
    const Instrument padInst = [](float f, float s, float v, int rate) {
        Buffer b = Tone(Wave::Triangle, f, s, v, 0.0f, rate);
        MixInto(b, Tone(Wave::Saw, f * 1.004f, s, v * 0.35f, 0.0f, rate), 0.0f, 1.0f, rate);
        LowPass(b, 1400.0f, rate);
        ApplyEnvelope(b, Adsr{0.12f, 0.4f, 0.7f, 0.4f}, rate);
        return b;
    };

    // Lead: beat start, length in beats, note.
    const float melody[][3] = {
        {0, 1, 76},    {1, 0.5f, 79},  {1.5f, 0.5f, 76}, {2, 1, 74},       {3, 1, 72},        // C
        {4, 1, 74},    {5, 0.5f, 71},  {5.5f, 0.5f, 74}, {6, 2, 79},                          // G
        {8, 1, 81},    {9, 0.5f, 79},  {9.5f, 0.5f, 76}, {10, 1, 72},      {11, 1, 76},       // Am
        {12, 1.5f, 77}, {13.5f, 0.5f, 76}, {14, 1, 74},  {15, 1, 72},                         // F
        {16, 0.5f, 76}, {16.5f, 0.5f, 76}, {17, 1, 79},  {18, 1.5f, 84},   {19.5f, 0.5f, 83}, // C
        {20, 0.5f, 81}, {20.5f, 0.5f, 79}, {21, 1, 74},  {22, 2, 79},                         // G
        {24, 1, 81},   {25, 1, 84},    {26, 0.5f, 81},   {26.5f, 0.5f, 79}, {27, 1, 77},      // F
        {28, 1, 79},   {29, 1, 74},    {30, 1, 71},      {31, 1, 74},                         // G
    };
    std::vector<Note> lead;
    for (const auto& m : melody)
        lead.push_back({m[0] * beat, m[1] * beat * 0.95f, static_cast<int>(m[2]), 0.55f});
    const Instrument leadInst = [](float f, float s, float v, int rate) {
        Buffer b = Tone(Wave::Square, f, s, v * 0.6f, 0.0f, rate);
        MixInto(b, Tone(Wave::Triangle, f * 2.0f, s, v * 0.25f, 0.0f, rate), 0.0f, 1.0f, rate);
        LowPass(b, 2600.0f, rate);
        ApplyEnvelope(b, Adsr{0.004f, 0.16f, 0.4f, 0.08f}, rate);
        return b;
    };

    Buffer mix = LoopSequence(bass, bassInst, length);
    Gain(mix, 0.45f);
    Buffer padMix = LoopSequence(pad, padInst, length);
    MixWrapped(mix, padMix, 0.0f, 0.45f);
    Buffer leadMix = LoopSequence(lead, leadInst, length);
    MixWrapped(mix, leadMix, 0.0f, 0.55f);

    // Drums: kick on 1 and 3 (and the "and" of 4 every other bar), snare on 2 and 4, hats on
    // the off-beats.
    const Buffer kick = Thump(150.0f, 48.0f, 0.3f, 0.09f);
    Buffer snare = Burst(0.22f, 900.0f, 6500.0f, 0.06f, 7);
    MixInto(snare, Thump(220.0f, 160.0f, 0.12f, 0.03f), 0.0f, 0.6f);
    const Buffer hat = Burst(0.06f, 6000.0f, 10000.0f, 0.014f, 11);
    for (int bar = 0; bar < bars; ++bar) {
        const float b0 = bar * 4 * beat;
        MixWrapped(mix, kick, b0, 0.75f);
        MixWrapped(mix, kick, b0 + 2 * beat, 0.7f);
        if (bar % 2 == 1) MixWrapped(mix, kick, b0 + 3.5f * beat, 0.5f);
        MixWrapped(mix, snare, b0 + beat, 0.45f);
        MixWrapped(mix, snare, b0 + 3 * beat, 0.45f);
        for (int e = 0; e < 4; ++e) MixWrapped(mix, hat, b0 + (e + 0.5f) * beat, 0.28f);
    }
    Normalize(mix, 0.8f);
    return mix;
}

// A range random values are drawn from.
struct Span {
    float low, high;
};

// A crowd: a band of pink noise for the mass of it, and many voices gliding from their own pitch
// by their own ratio, summed in two groups darkened to two vowels. The first `quickVoices` start
// within `quickStart` seconds, the rest anywhere they still fit. The shouts (the cheer, the "ooh")
// and the match loop's murmur are all made this way, each with values of its own.
struct Crowd {
    float length;
    uint32_t seed, noiseSeed;
    Span band;
    std::optional<Adsr> bedEnvelope;  // none: the noise stays level
    float bedLevel;
    int voices, quickVoices;
    float quickStart, lateStart;
    Span pitch, seconds, gain, glide, vibrato;
    Adsr voice;  // its release is a share of the voice's length
    float vibratoDepth;
    float throatHz[2];
    bool startDrawnLast;  // a voice's start drawn after its other values, not after its length
};

// The crowd's noise, normalised.
Buffer CrowdBed(const Crowd& s) {
    Buffer bed = Noise(NoiseColor::Pink, s.length, 1.0f, s.noiseSeed);
    Band(bed, s.band.low, s.band.high);
    if (s.bedEnvelope) ApplyEnvelope(bed, *s.bedEnvelope);
    Normalize(bed, s.bedLevel);
    return bed;
}

// The crowd's two groups of voices, each darkened to its vowel; `dice` is left where the voices
// ended, for whatever the caller lays over them.
std::array<Buffer, 2> CrowdVoices(const Crowd& s, Dice& dice) {
    std::array<Buffer, 2> group = {Buffer(Samples(s.length), 0.0f), Buffer(Samples(s.length), 0.0f)};
    auto draw = [&dice](Span r) { return dice.Range(r.low, r.high); };
    for (int i = 0; i < s.voices; ++i) {
        // One draw after another, in the order the sounds were tuned with: they depend on it.
        const float f0 = draw(s.pitch);
        const float dur = draw(s.seconds);
        auto drawStart = [&] {
            return i < s.quickVoices ? draw({0.0f, s.quickStart}) : draw({s.lateStart, s.length - dur});
        };
        const float early = s.startDrawnLast ? 0.0f : drawStart();
        const float phase = dice.Unit();
        const float vibratoHz = draw(s.vibrato);
        const float f1 = f0 * draw(s.glide);
        const float gain = draw(s.gain);
        const float at = s.startDrawnLast ? drawStart() : early;
        const Adsr env{s.voice.attack, s.voice.decay, s.voice.sustain, dur * s.voice.release};
        AddVoice(group[static_cast<size_t>(i % 2)], at, gain, f0, f1, dur, vibratoHz, s.vibratoDepth, env, phase);
    }
    for (size_t g = 0; g < 2; ++g) Throat(group[g], s.throatHz[g]);
    return group;
}

// A crowd shouting as one: its noise and voices, not yet trimmed or normalised.
Buffer CrowdShout(const Crowd& s, Dice& dice) {
    Buffer bed = CrowdBed(s);
    for (const Buffer& group : CrowdVoices(s, dice)) MixInto(bed, group, 0.0f);
    return bed;
}

// A stadium crowd, looped: a murmuring bed, many voices and a chant rising now and then.
Buffer CrowdLoop() {
    constexpr float length = 12.0f, fade = 1.5f;
    // The murmur: voices in two groups, one darker than the other, over a level noise.
    const Crowd murmur{.length = length + fade, .seed = 2024, .noiseSeed = 5, .band = {160.0f, 1500.0f},
                       .bedEnvelope = std::nullopt, .bedLevel = 0.5f, .voices = 90, .quickVoices = 0,
                       .quickStart = 0.0f, .lateStart = 0.0f, .pitch = {110.0f, 280.0f}, .seconds = {0.35f, 1.4f},
                       .gain = {0.05f, 0.12f}, .glide = {0.85f, 1.2f}, .vibrato = {4.0f, 7.0f},
                       .voice = {0.08f, 0.2f, 0.7f, 0.4f}, .vibratoDepth = 0.02f, .throatHz = {550.0f, 850.0f},
                       .startDrawnLast = false};
    Dice dice(murmur.seed);
    Buffer bed = CrowdBed(murmur);
    const std::array<Buffer, 2> groups = CrowdVoices(murmur, dice);
    Buffer voices = groups[0];
    MixInto(voices, groups[1], 0.0f);
    // "O-le, o-le": a chant sung by many slightly different voices.
    const int chant[] = {57, 60, 57, 55};
    Buffer chorus(Samples(length + fade), 0.0f);
    for (float start : {2.0f, 7.5f})
        for (int v = 0; v < 24; ++v) {
            const float detune = std::pow(2.0f, dice.Range(-0.2f, 0.2f) / 12.0f);
            for (int k = 0; k < 4; ++k) {
                const float f = NoteFrequency(chant[k] - 12 * (v % 2)) * detune;
                const float at = start + k * 0.5f + dice.Range(-0.03f, 0.03f);
                AddVoice(chorus, at, 0.05f, f, f, 0.5f, 5.0f, 0.012f, Adsr{0.06f, 0.1f, 0.8f, 0.15f}, dice.Unit());
            }
        }
    Throat(chorus, 800.0f);
    MixInto(voices, chorus, 0.0f);
    if (voices.size() > bed.size()) voices.resize(bed.size());
    MixInto(bed, voices, 0.0f, 1.0f);
    CloseLoop(bed, fade);

    // Slow swells whose periods divide the loop, so the seam stays smooth.
    for (size_t i = 0; i < bed.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        bed[i] *= 1.0f + 0.18f * std::sin(kTwoPi * t / length) + 0.08f * std::sin(kTwoPi * 3.0f * t / length + 1.0f);
    }
    Normalize(bed, 0.75f);
    return bed;
}

// A soft, short tick for buttons.
Buffer ClickSound() {
    Buffer b = Tone(Wave::Sine, 1500.0f, 0.06f, 1.0f, 1100.0f);
    MixInto(b, Tone(Wave::Sine, 3000.0f, 0.06f, 0.3f), 0.0f);
    ApplyDecay(b, 0.01f);
    MixInto(b, Burst(0.01f, 3000.0f, 9000.0f, 0.002f, 3), 0.0f, 0.4f);
    Normalize(b, 0.6f);
    return b;
}

// Boot on leather: a low thump with a sharp slap on top.
Buffer KickSound() {
    Buffer b = Thump(170.0f, 55.0f, 0.3f, 0.06f);
    MixInto(b, Burst(0.05f, 300.0f, 4500.0f, 0.007f, 13), 0.0f, 0.7f);
    Normalize(b, 0.95f);
    return b;
}

// A goal: a roar of voices rising together, whistles and applause under it.
Buffer CheerSound() {
    const Crowd shout{.length = 3.6f, .seed = 77, .noiseSeed = 17, .band = {200.0f, 2600.0f},
                      .bedEnvelope = Adsr{0.18f, 1.2f, 0.55f, 1.6f}, .bedLevel = 0.45f, .voices = 90, .quickVoices = 60,
                      .quickStart = 0.35f, .lateStart = 0.3f, .pitch = {170.0f, 360.0f}, .seconds = {0.8f, 2.6f},
                      .gain = {0.03f, 0.07f}, .glide = {1.25f, 1.6f}, .vibrato = {5.0f, 8.0f},
                      .voice = {0.1f, 0.4f, 0.65f, 0.45f}, .vibratoDepth = 0.025f, .throatHz = {1000.0f, 1400.0f},
                      .startDrawnLast = false};
    Dice dice(shout.seed);
    Buffer roar = CrowdShout(shout, dice);
    for (int i = 0; i < 3; ++i) {
        const float f = dice.Range(2200.0f, 3000.0f);
        Buffer w;
        AddVoice(w, 0.0f, 1.0f, f, f * 1.05f, 0.3f, 12.0f, 0.01f, Adsr{0.02f, 0.05f, 0.8f, 0.08f}, 0.0f);
        Throat(w, 6000.0f);
        MixInto(roar, w, dice.Range(0.4f, 1.6f), 0.06f);
    }
    Buffer clap = Applause(70, 2.6f, 19);
    MixInto(roar, clap, 0.6f, 0.35f);
    if (roar.size() > Samples(shout.length)) roar.resize(Samples(shout.length));
    ApplyEnvelope(roar, Adsr{0.005f, 0.0f, 1.0f, 0.8f});
    Normalize(roar, 0.9f);
    return roar;
}

// A chance lost: the crowd's falling "ooh", every voice starting at once.
Buffer MissedSound() {
    const Crowd shout{.length = 2.0f, .seed = 91, .noiseSeed = 23, .band = {150.0f, 900.0f},
                      .bedEnvelope = Adsr{0.2f, 0.5f, 0.35f, 0.9f}, .bedLevel = 0.3f, .voices = 60, .quickVoices = 60,
                      .quickStart = 0.15f, .lateStart = 0.0f, .pitch = {280.0f, 430.0f}, .seconds = {1.0f, 1.8f},
                      .gain = {0.04f, 0.08f}, .glide = {0.55f, 0.7f}, .vibrato = {4.0f, 6.0f},
                      .voice = {0.12f, 0.3f, 0.7f, 0.5f}, .vibratoDepth = 0.02f, .throatHz = {550.0f, 800.0f},
                      .startDrawnLast = true};
    Dice dice(shout.seed);
    Buffer ooh = CrowdShout(shout, dice);
    if (ooh.size() > Samples(shout.length)) ooh.resize(Samples(shout.length));
    Normalize(ooh, 0.8f);
    return ooh;
}

// The ball in the net: a rippling swish over a soft thud.
Buffer NetSound() {
    Buffer b = Noise(NoiseColor::White, 0.7f, 1.0f, 29);
    Band(b, 1800.0f, 7000.0f);
    ApplyEnvelope(b, Adsr{0.015f, 0.0f, 1.0f, 0.68f});
    ApplyDecay(b, 0.2f);
    Tremolo(b, 26.0f, 0.45f);
    MixInto(b, Thump(110.0f, 70.0f, 0.18f, 0.05f), 0.0f, 0.5f);
    Normalize(b, 0.8f);
    return b;
}

// The ball on the frame: an inharmonic metal ring after a hard knock.
Buffer PostSound() {
    constexpr float length = 1.4f;
    const float partials[][3] = {{540, 1.0f, 0.45f},  {1213, 0.6f, 0.3f}, {1987, 0.45f, 0.22f},
                                 {2843, 0.3f, 0.15f}, {3870, 0.2f, 0.1f}};
    Buffer b(Samples(length), 0.0f);
    for (const auto& p : partials) {
        Buffer s = Tone(Wave::Sine, p[0], length, p[1]);
        ApplyDecay(s, p[2]);
        MixInto(b, s, 0.0f);
    }
    MixInto(b, Burst(0.05f, 200.0f, 5000.0f, 0.008f, 31), 0.0f, 0.9f);
    MixInto(b, Thump(180.0f, 90.0f, 0.2f, 0.05f), 0.0f, 0.5f);
    ApplyEnvelope(b, Adsr{0.001f, 0.0f, 1.0f, 0.3f});
    Normalize(b, 0.85f);
    return b;
}

// A dribbler's touch on the ball.
Buffer DribblingSound() {
    Buffer b = Thump(130.0f, 80.0f, 0.15f, 0.035f);
    MixInto(b, Burst(0.03f, 200.0f, 1500.0f, 0.008f, 37), 0.0f, 0.45f);
    Normalize(b, 0.7f);
    return b;
}

// The final whistle: two short blasts and a long one, with the pea's rattle.
Buffer RefereeSound() {
    const float blasts[][2] = {{0.0f, 0.32f}, {0.45f, 0.32f}, {0.9f, 1.2f}};
    Buffer out;
    Dice dice(41);
    for (const auto& bl : blasts) {
        const float dur = bl[1];
        Buffer w(Samples(dur));
        double phase = 0;
        const float f0 = 2850.0f * dice.Range(0.99f, 1.01f);
        for (size_t i = 0; i < w.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float rattle = std::sin(kTwoPi * 27.0f * t);
            const float f = f0 * (1.0f + 0.035f * rattle);
            const float p = static_cast<float>(phase);
            w[i] = (std::sin(kTwoPi * p) + 0.15f * std::sin(2.0f * kTwoPi * p)) * (0.75f + 0.25f * rattle);
            phase += static_cast<double>(f) / kRate;
            phase -= std::floor(phase);
        }
        Buffer breath = Noise(NoiseColor::White, dur, 0.15f, 43);
        Band(breath, 2400.0f, 4600.0f);
        MixInto(w, breath, 0.0f);
        ApplyEnvelope(w, Adsr{0.02f, 0.05f, 0.85f, 0.06f});
        MixInto(out, w, bl[0]);
    }
    Normalize(out, 0.8f);
    return out;
}

// Applause for a dribble that came off or a pass that arrived.
Buffer ClapSound() {
    Buffer b = Applause(80, 1.7f, 47);
    ApplyEnvelope(b, Adsr{0.005f, 0.0f, 1.0f, 0.6f});
    Normalize(b, 0.85f);
    return b;
}

// The dribbler goes down: knee, then body, on grass.
Buffer FallDownSound() {
    Buffer b = Thump(100.0f, 50.0f, 0.3f, 0.07f);
    MixInto(b, Burst(0.05f, 80.0f, 800.0f, 0.02f, 53), 0.0f, 0.5f);
    MixInto(b, Thump(85.0f, 40.0f, 0.4f, 0.1f), 0.14f, 1.2f);
    MixInto(b, Burst(0.06f, 80.0f, 700.0f, 0.03f, 59), 0.14f, 0.6f);
    Buffer grass = Noise(NoiseColor::White, 0.35f, 1.0f, 61);
    Band(grass, 1500.0f, 5000.0f);
    ApplyEnvelope(grass, Adsr{0.03f, 0.05f, 0.6f, 0.25f});
    MixInto(b, grass, 0.1f, 0.2f);
    Normalize(b, 0.85f);
    return b;
}

// A flick that puts spin on the ball: a rising whoosh.
Buffer SpinBallSound() {
    Buffer b = Noise(NoiseColor::White, 0.4f, 1.0f, 67);
    HighPass(b, 300.0f);
    SweepLowPass(b, 500.0f, 5000.0f);
    ApplyEnvelope(b, Adsr{0.05f, 0.1f, 0.7f, 0.25f});
    Buffer tone = Tone(Wave::Sine, 500.0f, 0.4f, 0.25f, 1400.0f);
    ApplyEnvelope(tone, Adsr{0.05f, 0.1f, 0.6f, 0.25f});
    MixInto(b, tone, 0.0f);
    MixInto(b, Thump(160.0f, 100.0f, 0.08f, 0.02f), 0.0f, 0.5f);
    Normalize(b, 0.7f);
    return b;
}

// How each sound is made and played, in Sounds order. `worker` is the worker thread that
// makes it (0: made at once, on the caller's thread). The clips that take more than about a
// millisecond go to three workers with about the same work each (the crowd loop alone; the
// cheer and the "ooh"; the menu tune and three small match sounds), and the menu tune comes
// first on its worker, as it is heard as soon as the game starts. The quick ones are made at
// once, so a button's click is always ready.
struct Recipe {
    Buffer (*make)();
    const char* name;
    bool loop;
    float volume;
    int worker;
    // The made sound's length, for a slow short one: a run without a sound device plays it for
    // that long without making it. A test holds each to the sound's real length.
    double seconds = 0.0;
};
constexpr int kWorkers = 3;
constexpr Recipe kRecipes[kCount] = {
    {MenuTune, "Menu", true, 0.5f, 1},
    {ClickSound, "Click", false, 0.7f, 0},
    {CrowdLoop, "Fan", true, 0.55f, 2},
    {KickSound, "Kick", false, 0.9f, 0},
    {CheerSound, "Cheer", false, 0.85f, 3, 3.6},
    {MissedSound, "Missed", false, 0.75f, 3, 2.0},
    {NetSound, "Net", false, 0.8f, 0},
    {PostSound, "Post", false, 0.8f, 1, 1.4},
    {DribblingSound, "Dribbling", false, 0.6f, 0},
    {RefereeSound, "Referee", false, 0.6f, 1, 2.1},
    {ClapSound, "Clap", false, 0.8f, 1, 1.8},
    {FallDownSound, "FallDown", false, 0.8f, 0},
    {SpinBallSound, "SpinBall", false, 0.6f, 0},
};

std::shared_ptr<mw::AudioClip> Make(const Recipe& r) { return ToClip(r.make(), r.name); }

}  // namespace

namespace {

// The quick clips made at once, the slow ones on the workers. With `silent` (no sound device,
// nothing is heard) the slow ones are made only on demand: a silent loop plays without its
// clip, and a short one for its known length without it, so a run without sound makes none of
// them, starts no worker and waits for none at its end.
std::array<ClipSetup, kCount> StartClips(bool silent) {
    std::array<ClipSetup, kCount> clips;
    auto onDemand = [silent](size_t i) { return silent && kRecipes[i].worker != 0; };
    for (int w = 1; w <= kWorkers; ++w) {
        std::vector<mw::PendingClip::Maker> makers;
        std::vector<size_t> slots;
        for (size_t i = 0; i < kCount; ++i)
            if (kRecipes[i].worker == w && !onDemand(i)) {
                makers.push_back([&r = kRecipes[i]] { return Make(r); });
                slots.push_back(i);
            }
        auto pending = mw::PendingClip::MakeInBackground(std::move(makers));
        for (size_t k = 0; k < slots.size(); ++k) clips[slots[k]].clip = std::move(pending[k]);
    }
    for (size_t i = 0; i < kCount; ++i) {
        if (onDemand(i))
            clips[i].clip = mw::PendingClip::OnDemand([&r = kRecipes[i]] { return Make(r); }, kRecipes[i].seconds);
        else if (kRecipes[i].worker == 0) clips[i].clip = mw::PendingClip::Ready(Make(kRecipes[i]));
        clips[i].loop = kRecipes[i].loop;
        clips[i].volume = kRecipes[i].volume;
    }
    return clips;
}

}  // namespace

std::array<ClipSetup, kCount> Start() { return StartClips(false); }

std::array<ClipSetup, kCount> StartSilent() { return StartClips(true); }

std::array<ClipSetup, kCount> Synthesise() {
    std::array<ClipSetup, kCount> clips;
    for (size_t i = 0; i < kCount; ++i)
        clips[i] = {mw::PendingClip::Ready(Make(kRecipes[i])), kRecipes[i].loop, kRecipes[i].volume};
    return clips;
}

void WaitUntilReady(const std::array<ClipSetup, kCount>& clips) {
    for (const ClipSetup& c : clips) c.clip->Wait();
}

bool Ready(const std::array<ClipSetup, kCount>& clips) {
    return std::all_of(clips.begin(), clips.end(), [](const ClipSetup& c) { return c.clip->ready(); });
}

const std::array<ClipSetup, kCount>& All() {
    static const std::array<ClipSetup, kCount> clips = StartClips(mw::Audio::silent());
    return clips;
}

void WaitUntilReady() { WaitUntilReady(All()); }

}  // namespace SoundClips
