#pragma once
// The stand-in's own time: actions set for later fire, in time order, when Tick reaches them.
// While an action fires, now() is its due time, so an action that sets another one (a view's
// next refresh) lands where it would have landed with finer ticks. Not thread-safe; the
// stand-in calls it under its lock.

#include <cstdint>
#include <functional>
#include <vector>

namespace sdk {

class AdTimeline {
public:
    double now() const { return now_; }
    void After(double delay, std::function<void()> action);
    // Fires everything due up to now (earlier times than the current one are ignored).
    void Tick(double now);

private:
    struct Timer {
        double due;
        std::uint64_t order;
        std::function<void()> action;
    };
    double now_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::vector<Timer> timers_;
};

}  // namespace sdk
