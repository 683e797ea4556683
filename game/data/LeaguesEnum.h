#pragma once
#include <array>
#include <optional>
#include <string_view>

// The eight national leagues; the value is also the league's index in the table of all leagues.
enum class LeaguesEnum : int {
    England = 0,
    Italy = 1,
    Brazil = 2,
    Turkey = 3,
    Germany = 4,
    Spain = 5,
    France = 6,
    Portugal = 7,
};

inline constexpr int kLeagueCount = 8;

inline constexpr std::array<std::string_view, kLeagueCount> kLeaguesEnumNames = {
    "England", "Italy", "Brazil", "Turkey", "Germany", "Spain", "France", "Portugal",
};

inline std::optional<LeaguesEnum> LeaguesEnumFromName(std::string_view name) {
    for (size_t i = 0; i < kLeaguesEnumNames.size(); ++i) {
        if (kLeaguesEnumNames[i] == name) return static_cast<LeaguesEnum>(i);
    }
    return std::nullopt;
}
