#pragma once

namespace mw {

// Game time is frame time × time scale; the physics step is 0.02 s of game time, so it
// follows the time scale too. A single frame counts for at most maximumDeltaTime() of
// unscaled time, so a stall never turns into a burst of physics steps. While game time is
// paused it stands still whatever the time scale: deltaTime is 0, no physics step runs, and
// waits and tweens in game time wait; unscaled time runs on, so the UI stays live. Resuming
// goes on from the same instant (a physics step half accumulated stays so).
class Time {
public:
    static float deltaTime();          // game seconds this frame (the step inside FixedUpdate)
    static float unscaledDeltaTime();  // real seconds this frame, after the cap
    static double time();              // game seconds since start
    static double unscaledTime();
    static double fixedTime();         // game time of the current physics step
    static float timeScale();
    static void SetTimeScale(float scale);
    static bool paused();
    static void SetPaused(bool paused);
    static float fixedDeltaTime();     // 0.02
    static int frameCount();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static bool inFixedTimeStep();
};

}  // namespace mw
