#include "game/autoplay/AutoplaySkill.h"

#include <cmath>

namespace {

// Careless: aims roughly at the goal, pulls anything from a third to full, taps late and wide.
// Careful: picks the corner away from the keeper, pulls hard and taps close to the middle.
constexpr AutoplayStyle kStyles[] = {
    {"careless", 3.0f, 0.3f, 1.0f, 30.0f, 1.2f, false, 0.45f, 0.9f, 0.0f},
    {"average", 1.5f, 0.6f, 1.0f, 15.0f, 0.8f, true, 0.3f, 0.7f, 0.5f},
    {"careful", 0.5f, 0.8f, 0.95f, 6.0f, 0.5f, true, 0.15f, 0.5f, 1.0f},
};

}  // namespace

const AutoplayStyle& StyleOf(AutoplaySkill skill) { return kStyles[static_cast<int>(skill)]; }

std::optional<AutoplaySkill> ParseSkill(std::string_view name) {
    for (int i = 0; i < 3; ++i)
        if (name == kStyles[i].name) return static_cast<AutoplaySkill>(i);
    return std::nullopt;
}

uint64_t AutoplayRandom::Next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float AutoplayRandom::Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

int AutoplayRandom::Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

float AutoplayRandom::Normal(float spread) {
    // Box-Muller, one value per call.
    const float u1 = 1.0f - Unit(), u2 = Unit();
    return spread * std::sqrt(-2.0f * std::log(u1)) * std::cos(6.2831853f * u2);
}
