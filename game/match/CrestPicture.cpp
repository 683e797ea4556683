/*
 * Puts a cached crest sprite on an image, untinted and unstretched, whatever the image showed
 * before.
 */
#include "game/match/CrestPicture.h"

#include "engine/ui/Image.h"
#include "game/art/ArtCache.h"

namespace CrestPicture {

void Show(mw::ui::Image& image, const CrestRecipe& crest, int pixels) {
    image.SetSprite(ArtCache::Crest(crest, pixels));
    image.SetColor(mw::Color::White());
    image.SetPreserveAspect(true);
}

}  // namespace CrestPicture
