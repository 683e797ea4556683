#pragma once
#include <array>
#include <optional>
#include <string_view>

// Class of a team's main kit colour. Two teams of the same class clash, and the
// opponent then changes to its second colour.
enum class ColorsEnum : int {
    Red = 0,
    Blue = 1,
    Black = 2,
    White = 3,
    Green = 4,
    Yellow = 5,
    Orange = 6,
    Burgundy = 7,
    Purple = 8,
};

inline constexpr std::array<std::string_view, 9> kColorsEnumNames = {
    "Red", "Blue", "Black", "White", "Green", "Yellow", "Orange", "Burgundy", "Purple",
};

// The names are what the content files use.
inline std::optional<ColorsEnum> ColorsEnumFromName(std::string_view name) {
    for (size_t i = 0; i < kColorsEnumNames.size(); ++i) {
        if (kColorsEnumNames[i] == name) return static_cast<ColorsEnum>(i);
    }
    return std::nullopt;
}
