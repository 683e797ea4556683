#pragma once
#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "game/art/IconArt.h"
#include "game/data/ArtRecipes.h"

#include <cstddef>
#include <memory>
#include <string_view>

// Textures of the game's pictures, painted on first request and kept for the life of the
// process, keyed by recipe and size, so screens never repaint art per frame. The same request
// always returns the same texture object. Main thread only, like all game code.
class ArtCache {
public:
    static const mw::Texture& Crest(const CrestRecipe& recipe, int size);
    static const mw::Texture& Kit(const KitRecipe& recipe, int w, int h);
    // The wrap-round pattern for 3D bodies (mipmapped, repeating); shared so materials can hold it.
    static const std::shared_ptr<mw::Texture>& KitPattern(const KitRecipe& recipe, int size);
    static const mw::Texture& Flag(std::string_view key, int w, int h);
    static const mw::Texture& Face(const FaceRecipe& recipe, int size);
    static const mw::Texture& Icon(IconArt::Kind kind, int size, const mw::Color& color);

    // How many textures are held (for tests and the debug overlay).
    static size_t count();
};
