#pragma once
// Where the clock reads the outside world's time: the system in production, a hand-driven
// source in tests and in the headless runner.

#include <chrono>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;
using LocalDateTime = std::chrono::local_time<std::chrono::seconds>;

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual WallTime WallNow() const = 0;
    virtual LocalDateTime LocalNow() const = 0;
    // Called by the clock every frame with the unscaled frame time.
    virtual void Advance(double unscaledSeconds) {}
};

class SystemTimeSource : public TimeSource {
public:
    WallTime WallNow() const override;
    LocalDateTime LocalNow() const override;
};

// Starts at a fixed moment and moves only with Advance (or when set), so runs repeat exactly.
class ManualTimeSource : public TimeSource {
public:
    explicit ManualTimeSource(WallTime start = DefaultStart(), std::chrono::seconds utcOffset = {});
    static WallTime DefaultStart();

    WallTime WallNow() const override { return now_; }
    LocalDateTime LocalNow() const override;
    void Advance(double unscaledSeconds) override;

    void SetWallNow(WallTime now) { now_ = now; }
    void SetUtcOffset(std::chrono::seconds offset) { utcOffset_ = offset; }

private:
    WallTime now_;
    std::chrono::seconds utcOffset_;
};

}  // namespace engine
