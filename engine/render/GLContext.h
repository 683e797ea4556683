#pragma once
#include <cstdint>

namespace mw::gl {

// Which GL context is current, as a number that is never reused (0: none). GPU objects remember
// the context they were made in, so a texture outliving a window never touches a dead context,
// and a new context gets fresh uploads.
uint64_t CurrentContext();
// Made current by the window or an offscreen target; returns the new id.
uint64_t BeginContext();
void EndContext();

}  // namespace mw::gl
