/*
 * Turns the recorded clock differences back into absolute readings at construction and hands them
 * out one by one. Wall and local time have separate lists and cursors but share one ranOut_ flag.
 */
#include "app/common/replayed_time_source.h"

namespace app {

namespace {
// The readings are kept as differences from the one before: back to absolute values.
void Accumulate(const std::vector<std::int64_t>& deltas, std::vector<std::int64_t>& values) {
    // Goes on from the previous step's last value: {100, 30} then {-5} gives 100, 130, 125.
    std::int64_t value = values.empty() ? 0 : values.back();
    for (std::int64_t delta : deltas) values.push_back(value += delta);
}

std::int64_t Next(const std::vector<std::int64_t>& values, std::size_t& next, bool& ranOut) {
    if (next < values.size()) return values[next++];
    // Past the end the cursor stays put and the last reading repeats, or 0 when there was none.
    ranOut = true;
    return values.empty() ? 0 : values.back();
}
}  // namespace

ReplayedTimeSource::ReplayedTimeSource(const std::vector<ReplayStep>& steps) {
    for (const ReplayStep& step : steps) {
        Accumulate(step.wallReads, wall_);
        Accumulate(step.localReads, local_);
    }
}

engine::WallTime ReplayedTimeSource::WallNow() const {
    const std::int64_t ns = Next(wall_, nextWall_, ranOut_);
    return engine::WallTime(
        std::chrono::duration_cast<engine::WallTime::duration>(std::chrono::nanoseconds(ns)));
}

engine::LocalDateTime ReplayedTimeSource::LocalNow() const {
    return engine::LocalDateTime(std::chrono::seconds(Next(local_, nextLocal_, ranOut_)));
}

}  // namespace app
