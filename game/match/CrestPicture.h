#pragma once
#include <functional>

#include "game/data/ArtRecipes.h"

namespace mw {
class Texture;
}
namespace mw::ui {
class Image;
}

// Shows a team crest on an image. The art code registers how a crest recipe becomes a
// texture; until it does, the image shows the crest's main colour.
namespace CrestPicture {

using Painter = std::function<const mw::Texture*(const CrestRecipe&)>;
void SetPainter(Painter painter);

void Show(mw::ui::Image& image, const CrestRecipe& crest);

}  // namespace CrestPicture
