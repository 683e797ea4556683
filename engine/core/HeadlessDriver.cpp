/*
 * Runs the engine without a window, in frames of a fixed length, so the caller decides how much
 * time passes. Each input call feeds its event and then steps a frame, so a press and its release
 * fall in different frames. Once a quit is requested, no further frames run.
 */
#include "engine/core/HeadlessDriver.h"

#include "engine/core/Engine.h"

namespace mw {

HeadlessDriver::HeadlessDriver(Engine& engine, double frameSeconds) : engine_(engine), frameSeconds_(frameSeconds) {
    engine_.SetFinishBackgroundWorkEachFrame(true);
}

void HeadlessDriver::Step(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) {
        engine_.Frame(frameSeconds_);
        // Finishes what was started after the frame's own call, such as in LateFrame.
        engine_.FinishBackgroundWork();
    }
}

void HeadlessDriver::RunFor(double seconds) {
    // Rounds to the nearest frame: 0.1 seconds at 0.03 a frame gives 3.83, cut to 3.
    const int frames = static_cast<int>(seconds / frameSeconds_ + 0.5);
    Step(frames);
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        if (engine_.quitRequested()) return false;
        engine_.Frame(frameSeconds_);
        engine_.FinishBackgroundWork();
    }
    // Looks once more, so the last frame's outcome counts.
    return pred();
}

void HeadlessDriver::PointerDown(glm::vec2 p) {
    const int most = static_cast<int>(kMostSecondsBeforePress / frameSeconds_ + 0.5);
    // The wait is bounded: after `most` frames the press is fed even if a system still refuses it.
    for (int i = 0; i < most && !engine_.TakesPressAt(p) && !engine_.quitRequested(); ++i) Step();
    PointerDownAtOnce(p);
}

void HeadlessDriver::PointerDownAtOnce(glm::vec2 p) {
    Input::FeedPointerButton(true, p);
    Step();
}

void HeadlessDriver::PointerMove(glm::vec2 p) {
    Input::FeedPointerMove(p);
    Step();
}

void HeadlessDriver::PointerUp(glm::vec2 p) {
    Input::FeedPointerButton(false, p);
    Step();
}

void HeadlessDriver::Tap(glm::vec2 p) {
    PointerDown(p);
    PointerUp(p);
}

void HeadlessDriver::DoubleTap(glm::vec2 p) {
    Tap(p);
    // No waiting here, as extra frames would widen the gap between the taps.
    PointerDownAtOnce(p);
    PointerUp(p);
}

void HeadlessDriver::Drag(glm::vec2 from, glm::vec2 to, int steps) {
    PointerDown(from);
    // With 4 steps the moves land at 1/4, 2/4, 3/4 and the end.
    for (int i = 1; i <= steps; ++i) PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    PointerUp(to);
}

void HeadlessDriver::KeyDown(Key k) {
    Input::FeedKey(k, true);
    Step();
}

void HeadlessDriver::KeyUp(Key k) {
    Input::FeedKey(k, false);
    Step();
}

void HeadlessDriver::Type(const std::string& utf8) {
    Input::FeedText(utf8);
    Step();
}

void HeadlessDriver::SetFocus(bool hasFocus) {
    engine_.SetFocus(hasFocus);
    Step();
}

}  // namespace mw
