#pragma once
#include "engine/render/PixelBuffer.h"
#include "game/data/ArtRecipes.h"

#include <glm/glm.hpp>

#include <vector>

// A club crest: a shield or a roundel in the club's two colours, with a border and the
// club's initials in the middle. Square image, clear outside the badge.
class CrestArt {
public:
    static mw::PixelBuffer Draw(const CrestRecipe& recipe, int size);

    // The shield outline for a square of `size` pixels (shared with tests and the cache).
    static std::vector<glm::vec2> ShieldOutline(float size);
};
