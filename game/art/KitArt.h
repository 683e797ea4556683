#pragma once
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "game/data/ArtRecipes.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

// Football shirts in a club's two colours: a front view for menus and a square pattern
// texture wrapped round the 3D footballers' bodies.
class KitArt {
public:
    // Shirt seen from the front (body, sleeves, collar, cuffs), centred in a w × h image.
    static mw::PixelBuffer Draw(const KitRecipe& recipe, int w, int h);
    // The pattern alone, tileable across its width (it wraps round a body): stripes run
    // up and down, hoops across, halves split left and right, a sash runs corner to corner.
    static mw::PixelBuffer Pattern(const KitRecipe& recipe, int size);
    static std::shared_ptr<mw::Texture> KitTexture(const KitRecipe& recipe, int size);

    // The shirt's outline (body and sleeves) inside a w × h image.
    static std::vector<glm::vec2> ShirtOutline(float w, float h);
};
