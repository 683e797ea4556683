#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// How well the autoplay bot plays the skill scenes: how far its aim strays, how hard it pulls,
// how close its spin tap lands to where it meant and how quickly it reacts.
enum class AutoplaySkill { careless, average, careful };

struct AutoplayStyle {
    const char* name;
    float aimSpread;         // units of error (one standard deviation) around the chosen point
    float powerMin, powerMax;  // share of the longest pull
    float tapSpread;         // pixels of error of the spin tap, on the 1170-pixel-high phone screen
    float tapDelay;          // seconds on the spin stage before the tap
    bool pickCorner;         // aims away from the keeper with bend, or just at the goal
    float reaction;          // seconds from seeing a tackler to moving the stick
    float lookSeconds;       // seconds spent looking at a kick scene before aiming
    float rewardedShare;     // how often the double-revenue advert is watched
};

const AutoplayStyle& StyleOf(AutoplaySkill skill);
std::optional<AutoplaySkill> ParseSkill(std::string_view name);

// The bot's own draws: seeded from the run's seed, apart from the game's, written out here so
// that a seed plays the same career on every standard library.
class AutoplayRandom {
public:
    explicit AutoplayRandom(uint64_t seed = 1) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    uint64_t Next();
    float Unit();                               // 0 <= x < 1
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    int Below(int n);                           // 0 <= x < n
    bool Chance(float p) { return Unit() < p; }
    float Normal(float spread);                 // mean 0

private:
    uint64_t state_;
};
