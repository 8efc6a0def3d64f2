/*
 * Keeps pending actions unsorted and, on each tick, repeatedly picks the earliest one due, moving
 * the clock to it first.
 */
#include "sdk/ads_mediation/ad_timeline.h"

#include <algorithm>

namespace sdk {

void AdTimeline::After(double delay, std::function<void()> action) {
    timers_.push_back(Timer{now_ + std::max(0.0, delay), nextOrder_++, std::move(action)});
}

void AdTimeline::Tick(double now) {
    if (now < now_) return;
    for (;;) {
        auto next =
            std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
                // Equal due times fire in the order they were set.
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
        if (next == timers_.end() || next->due > now) break;
        now_ = std::max(now_, next->due);
        // Moved out and erased before the call, because the action may add timers and invalidate
        // the iterator.
        auto action = std::move(next->action);
        timers_.erase(next);
        action();
    }
    now_ = now;
}

}  // namespace sdk
