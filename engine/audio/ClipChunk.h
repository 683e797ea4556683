#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

namespace mw::detail {

// A clip converted to the device format, with the mixer's chunk over it.
struct ClipChunk {
    std::vector<int16_t> pcm;
    Mix_Chunk* chunk = nullptr;
};

}  // namespace mw::detail
