#pragma once
#include "engine/render/PixelBuffer.h"

#include <string_view>

// National flags, keyed by the short codes the language table and the leagues use:
// "gb", "en" (England), "it", "br", "tr", "de", "es", "fr", "pt". Any other key gives a
// plain grey flag, with one warning in the log per key.
class FlagArt {
public:
    static mw::PixelBuffer Draw(std::string_view key, int w, int h);
    static bool Known(std::string_view key);
};
