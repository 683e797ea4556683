#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Color.h"

// Every picture in the game is drawn by code; the records carry the recipe the art code
// draws from instead of an image. The colours are kept in the recipe so that a team that
// changes to its second colour for a match keeps its crest and kit.

enum class CrestShape : int { shield = 0, roundel = 1 };

struct CrestRecipe {
    CrestShape shape = CrestShape::shield;
    std::string initials;
    mw::Color primary;
    mw::Color secondary;
};

enum class KitPattern : int { plain = 0, stripes = 1, hoops = 2, halves = 3, sash = 4 };

struct KitRecipe {
    KitPattern pattern = KitPattern::plain;
    mw::Color primary;
    mw::Color secondary;
};

// A portrait is generated from its seed alone.
struct FaceRecipe {
    uint32_t seed = 0;
};
