/*
 * Takes each clock reading from the wrapped source, puts it on the tape and returns the same value
 * unchanged.
 */
#include "app/common/recording_time_source.h"

namespace app {

engine::WallTime RecordingTimeSource::WallNow() const {
    const engine::WallTime now = inner_->WallNow();
    // The tape gets wall time as nanoseconds since the epoch.
    tape_->AddWallRead(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count());
    return now;
}

engine::LocalDateTime RecordingTimeSource::LocalNow() const {
    const engine::LocalDateTime now = inner_->LocalNow();
    tape_->AddLocalRead(now.time_since_epoch().count());
    return now;
}

}  // namespace app
