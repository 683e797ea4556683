#pragma once
#include <cstdint>

namespace mw {

// The game's one source of random draws. Seed it with --seed for reproducible runs.
// Integer draws exclude their upper bound; float draws include both ends.
// The generator and the mapping to ranges are our own, so a seed gives the same draws on
// every compiler and standard library.
class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t Seed();

    // min <= result < max; returns min when max <= min.
    static int Range(int min, int max);
    // min <= result <= max.
    static float Range(float min, float max);
    // 0 <= result <= 1.
    static float Value();

    // The raw 32-bit draw the others are built on.
    static uint32_t NextU32();
};

}  // namespace mw
