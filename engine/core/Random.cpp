/*
 * Draws pseudo-random numbers from one shared state of four 32-bit words. The draws all go through
 * NextU32, which seeds the state from the stored default if InitState has not run, so the same
 * seed and the same order of calls repeat the results.
 */
#include "engine/core/Random.h"

namespace mw {
namespace {

// xoshiro128** seeded through splitmix64: small, fast and well distributed.
struct State {
    uint64_t seed = 0x4d617463686b3132ull;
    uint32_t s[4] = {};
    bool seeded = false;
};

State& St() {
    static State st;
    return st;
}

// Moves x on by a fixed step, so the two calls in InitState give different words and the state is
// never all zero, from which the generator could not move.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

void EnsureSeeded() {
    if (!St().seeded) Random::InitState(St().seed);
}

}  // namespace

void Random::InitState(uint64_t seed) {
    State& st = St();
    st.seed = seed;
    uint64_t x = seed;
    const uint64_t a = SplitMix(x), b = SplitMix(x);
    st.s[0] = static_cast<uint32_t>(a);
    st.s[1] = static_cast<uint32_t>(a >> 32);
    st.s[2] = static_cast<uint32_t>(b);
    st.s[3] = static_cast<uint32_t>(b >> 32);
    st.seeded = true;
}

uint64_t Random::Seed() { return St().seed; }

uint32_t Random::NextU32() {
    EnsureSeeded();
    uint32_t* s = St().s;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracts in 64 bits, so the widest int range does not overflow. For Range(3, 9) span is 6
    // and limit 4294967292: the top four draws are retried, and a draw of 10 gives 3 + 10 % 6 = 7.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do {
        r = NextU32();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Value() {
    // 24 bits map exactly onto float steps; dividing by 2^24 - 1 reaches 1.0 itself.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace mw
