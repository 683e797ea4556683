#pragma once
#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "game/art/IconArt.h"
#include "game/data/ArtRecipes.h"

#include <cstddef>
#include <memory>
#include <string_view>

// Textures of the game's pictures, painted on first request and keyed by recipe and size, so
// screens never repaint art per frame. A request returns a shared reference: whoever shows the
// picture (an image, a material, a screen's controller) keeps it, and while anything does, the
// same request returns the same texture object.
//
// A picture nothing holds any more is idle. The cache keeps the most recently requested idle
// pictures up to kIdleBudgetBytes, so a panel closed and opened again shows its art without
// painting it anew, and lets the older ones go. It trims by itself at the end of a frame in which
// a picture went idle (after the UI's draw list for that frame is made), and never lets go of a
// texture the UI's current draw list still shows. A picture let go is painted again when next
// requested. Main thread only, like all game code.
class ArtCache {
public:
    using Picture = std::shared_ptr<const mw::Texture>;

    static Picture Crest(const CrestRecipe& recipe, int size);
    static Picture Kit(const KitRecipe& recipe, int w, int h);
    // The wrap-round pattern for 3D bodies (mipmapped, repeating), for materials to hold.
    static std::shared_ptr<mw::Texture> KitPattern(const KitRecipe& recipe, int size);
    static Picture Flag(std::string_view key, int w, int h);
    static Picture Face(const FaceRecipe& recipe, int size);
    static Picture Icon(IconArt::Kind kind, int size, const mw::Color& color);

    // About 28 faces of the transfer list, or a hundred crests of a table.
    static constexpr size_t kIdleBudgetBytes = size_t{4} << 20;
    // Lets go of idle pictures beyond `idleBudget` bytes (width × height × 4 each), those
    // requested longest ago first.
    static void Trim(size_t idleBudget = kIdleBudgetBytes);

    // Pictures kept, and how many of them something outside the cache holds (for tests, the
    // debug overlay and the memory bench).
    static size_t count();
    static size_t heldCount();
    // Bytes of the idle pictures kept (width × height × 4 each).
    static size_t idleBytes();
};
