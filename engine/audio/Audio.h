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
};

}  // namespace mw
