#pragma once
// Paces the window's frames by the app's target frame rate: after a frame that took less than
// one frame of the target, the window waits out the rest. A target at or below zero (the
// platform's default pace) sets no pace; with vsync on a display as fast as the target the wait
// is nothing, as presenting has already waited.

namespace app {

class FramePacer {
public:
    // Waits shorter than this are not worth a sleep.
    static constexpr double kShortestWait = 0.001;

    // Seconds to wait after a frame that took frameSeconds (0 when none).
    static double WaitSeconds(double frameSeconds, int targetFrameRate);
};

}  // namespace app
