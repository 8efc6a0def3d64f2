/*
 * Computes the rest of a frame's slot: at 60 Hz, 10 ms leaves about 6.7.
 */
#include "app/desktop/frame_pacer.h"

namespace app {

double FramePacer::WaitSeconds(double frameSeconds, int targetFrameRate) {
    if (targetFrameRate <= 0) return 0;
    const double rest = 1.0 / targetFrameRate - frameSeconds;
    return rest >= kShortestWait ? rest : 0;
}

}  // namespace app
