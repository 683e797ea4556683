#include "game/match/CrestPicture.h"

#include <utility>

#include "engine/ui/Image.h"

namespace CrestPicture {
namespace {
Painter& Hook() {
    static Painter painter;
    return painter;
}
}  // namespace

void SetPainter(Painter painter) { Hook() = std::move(painter); }

void Show(mw::ui::Image& image, const CrestRecipe& crest) {
    const mw::Texture* texture = Hook() ? Hook()(crest) : nullptr;
    image.SetSprite(texture);
    image.SetColor(texture ? mw::Color::White() : crest.primary);
}

}  // namespace CrestPicture
