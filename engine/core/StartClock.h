#pragma once

namespace mw {

// Milliseconds since the process started (taken when the engine's code was loaded, just before
// main runs). Start-up milestones are logged against it, so the time to the first frame can be
// read from a debug log.
double MillisecondsSinceStart();

}  // namespace mw
