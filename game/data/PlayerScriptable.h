#pragma once
#include <string>

#include "game/data/ArtRecipes.h"

// A player offered on the transfer market. The transfer window rewrites rating and price
// each time it builds its offer; only the name and the face are authored.
class PlayerScriptable {
public:
    PlayerScriptable() = default;
    PlayerScriptable(const PlayerScriptable&) = delete;
    PlayerScriptable& operator=(const PlayerScriptable&) = delete;

    std::string playerName;
    int rating = 0;     // 0 to 100
    float price = 0.0f; // millions
    FaceRecipe face;
};
