#pragma once
#include "engine/core/Input.h"

#include <functional>

#include <glm/glm.hpp>

namespace mw {

class Engine;

// Runs the engine's frame loop with a fixed frame time and no window or audio device, and
// injects input between frames. Scene tests and whole-game runs play the real scenes with it.
class HeadlessDriver {
public:
    explicit HeadlessDriver(Engine& engine, double frameSeconds = 1.0 / 60.0);

    void Step(int frames = 1);
    // Runs frames until `seconds` of unscaled time have passed.
    void RunFor(double seconds);
    // Runs frames until pred() holds; false if it did not within maxFrames.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 100000);

    // Pointer input at screen positions (pixels, origin top left). Each call is followed by
    // one frame, so the press, the moves and the release arrive on separate frames.
    void PointerDown(glm::vec2 p);
    void PointerMove(glm::vec2 p);
    void PointerUp(glm::vec2 p);
    void Tap(glm::vec2 p);
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 8);

    void KeyDown(Key k);
    void KeyUp(Key k);
    void Type(const std::string& utf8);

    double frameSeconds() const { return frameSeconds_; }

private:
    Engine& engine_;
    double frameSeconds_;
};

}  // namespace mw
