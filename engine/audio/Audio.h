#pragma once

namespace mw {

// The output device, opened on first use. With no device, when headless, or when the audio
// driver is "dummy", a silent device stands in: sources behave the same (they play, report
// playing and stop after their clip's length) but nothing is heard and nothing fails.
class Audio {
public:
    // Headless runs never touch the sound card. Set before the first sound to keep the device closed.
    static void SetHeadless(bool headless);
    static bool headless();
    // Opens the device if it has not been tried yet; true when sounds are really heard.
    static bool EnsureDevice();
    // Waits for clips still being made, stops every sound and closes the real device (at the end
    // of the run); later sounds are silent.
    static void Shutdown();
    // True when the silent device is in use (after EnsureDevice, or when headless).
    static bool silent();
    // Output format of the real device (0 when silent).
    static int deviceRate();
    static int deviceChannels();

    // The sound stops while the window has no focus (the phone is in the background) and goes
    // on from the same sample when it comes back: the mixer is paused, sounds started meanwhile
    // wait paused too, and sources' time stands still, so a sound is not over before it was
    // heard. Needs an engine.
    static bool paused();
    // Seconds of sound time in the current engine: real (unscaled) time less the time paused.
    static double time();
};

}  // namespace mw
