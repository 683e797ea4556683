#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mw {
class MixerDevice;
}

namespace mw::detail {

// A clip converted to the device format: what the mixer reads while the clip plays.
struct ClipChunk {
    std::vector<int16_t> pcm;
    size_t frames = 0;
};

// The engine's one sound card (closed when silent).
MixerDevice& TheMixerDevice();

}  // namespace mw::detail
