/*
 * Turns each frame's measured length into scaled and unscaled time and advances the time source by
 * the unscaled length.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace engine {

Clock::Clock(std::unique_ptr<TimeSource> source) : source_(std::move(source)) {}

void Clock::SetTimeScale(double scale) {
    timeScale_ = std::max(0.0, scale);
}

void Clock::SetFixedDeltaTime(double seconds) {
    if (seconds > 0) fixedDeltaTime_ = seconds;
}

void Clock::SetMaximumDeltaTime(double seconds) {
    if (seconds > 0) maximumDeltaTime_ = seconds;
}

void Clock::BeginFrame(double unscaledSeconds) {
    unscaledSeconds = std::max(0.0, unscaledSeconds);
    source_->Advance(unscaledSeconds);
    unscaledDeltaTime_ = unscaledSeconds;
    unscaledTime_ += unscaledSeconds;
    // Capped before scaling: 0.5 s with maximum 0.1 and scale 2 gives 0.2.
    deltaTime_ = std::min(unscaledSeconds, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace engine
