#pragma once
#include "engine/render/PixelBuffer.h"
#include "game/data/ArtRecipes.h"

// A friendly head-and-shoulders portrait made from the seed alone: skin tone, hair style
// and colour, eyes, brows, mouth, an occasional beard and a shirt collar at the bottom.
// The same seed always gives the same pixels; the game's random draws are never touched.
class FaceArt {
public:
    static mw::PixelBuffer Draw(const FaceRecipe& recipe, int size);
};
