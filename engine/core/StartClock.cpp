#include "engine/core/StartClock.h"

#include <chrono>

namespace mw {
namespace {
// A static of this file: set while the program's statics are made, before main.
const auto kStarted = std::chrono::steady_clock::now();
}  // namespace

double MillisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStarted).count();
}

}  // namespace mw
