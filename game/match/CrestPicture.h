#pragma once
#include "game/data/ArtRecipes.h"

namespace mw::ui {
class Image;
}

// Shows a team crest on an image, painted by the art code once per recipe and size.
namespace CrestPicture {

inline constexpr int kDefaultPixels = 128;

void Show(mw::ui::Image& image, const CrestRecipe& crest, int pixels = kDefaultPixels);

}  // namespace CrestPicture
