#pragma once
// The scene's clock: game time (scaled), unscaled time, frame and fixed deltas, time scale,
// and the outside world's wall-clock and local date-time through an injected source.

#include <cstdint>
#include <memory>

#include "engine/time/time_source.h"

namespace engine {

class Clock {
public:
    explicit Clock(std::unique_ptr<TimeSource> source = std::make_unique<ManualTimeSource>());

    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    double timeScale() const { return timeScale_; }
    double fixedTime() const { return fixedTime_; }
    std::int64_t frameCount() const { return frameCount_; }
    // The longest game time one frame may cover, so a stall does not run hundreds of physics steps.
    double maximumDeltaTime() const { return maximumDeltaTime_; }

    void SetTimeScale(double scale);
    void SetFixedDeltaTime(double seconds);
    void SetMaximumDeltaTime(double seconds);

    WallTime WallNow() const { return source_->WallNow(); }
    LocalDateTime LocalNow() const { return source_->LocalNow(); }
    TimeSource& source() { return *source_; }

    // Starts a frame that took unscaledSeconds of real time.
    void BeginFrame(double unscaledSeconds);
    // Moves the fixed-step time on by one step (called by the scene for each physics step).
    void AdvanceFixedStep() { fixedTime_ += fixedDeltaTime_; }

private:
    std::unique_ptr<TimeSource> source_;
    double time_ = 0;
    double unscaledTime_ = 0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double fixedDeltaTime_ = 0.02;
    double fixedTime_ = 0;
    double timeScale_ = 1;
    double maximumDeltaTime_ = 1.0 / 3.0;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
