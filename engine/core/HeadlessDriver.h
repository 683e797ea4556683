#pragma once
#include "engine/core/Input.h"

#include <functional>

#include <glm/glm.hpp>

namespace mw {

class Engine;

// Runs the engine's frame loop with a fixed frame time and no window or audio device, and
// injects input between frames. Scene tests and whole-game runs play the real scenes with it.
// Every frame finishes the systems' background work (Engine::SetFinishBackgroundWorkEachFrame),
// and so does the driver after it: a file queued in a frame is on the disk, and its outcome
// delivered, before the next one.
class HeadlessDriver {
public:
    explicit HeadlessDriver(Engine& engine, double frameSeconds = 1.0 / 60.0);

    void Step(int frames = 1);
    // Runs frames until `seconds` of unscaled time have passed.
    void RunFor(double seconds);
    // Runs frames until pred() holds; false if it did not within maxFrames.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 100000);

    // Pointer input at screen positions (pixels, origin top left). Each call is followed by
    // one frame, so the press, the moves and the release arrive on separate frames. A press
    // is made as a player makes it, once what is under it can be seen: while it has just come
    // on screen and takes no press yet (Engine::TakesPressAt), frames run first, for at most
    // kMostSecondsBeforePress. PointerDownAtOnce presses at once (a double click).
    void PointerDown(glm::vec2 p);
    void PointerDownAtOnce(glm::vec2 p);
    static constexpr double kMostSecondsBeforePress = 2.0;
    void PointerMove(glm::vec2 p);
    void PointerUp(glm::vec2 p);
    void Tap(glm::vec2 p);
    // Two taps in a row, the second pressed at once after the first's release.
    void DoubleTap(glm::vec2 p);
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 8);

    void KeyDown(Key k);
    void KeyUp(Key k);
    void Type(const std::string& utf8);

    // The window losing or gaining the input focus (the phone going to the background and
    // back), followed by one frame.
    void SetFocus(bool hasFocus);

    double frameSeconds() const { return frameSeconds_; }

private:
    Engine& engine_;
    double frameSeconds_;
};

}  // namespace mw
