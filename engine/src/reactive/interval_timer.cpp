#include "engine/reactive/interval_timer.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

// The same margin the scene uses for physics steps: a clock summed from frame deltas may land a
// hair below start + n periods although exactly n periods have passed.
constexpr double kTimeMargin = 1e-9;

// Never ends by itself; the scene stops it when its owner is disabled or destroyed.
Routine WaitForOwnerToStop() {
    co_await WaitForSeconds{std::numeric_limits<double>::infinity()};
}

// Knows whether the owner of a timer still holds it. For UntilDisabled it keeps a routine of the
// owner running: the scene ends every routine of a component the moment it is disabled or
// destroyed, so that routine's end marks the timer's end exactly, even if the owner is
// re-enabled before the next frame.
class OwnerWatch {
public:
    OwnerWatch() = default;
    OwnerWatch(RoutineScheduler& routines, Component& owner, OwnerBinding binding)
        : serial_(owner.serial()), binding_(binding) {
        if (binding == OwnerBinding::UntilDisabled) {
            routines_ = &routines;
            routine_ = routines.Start(owner.serial(), WaitForOwnerToStop());
        }
    }
    OwnerWatch(OwnerWatch&& other) noexcept
        : serial_(std::exchange(other.serial_, 0)),
          binding_(other.binding_),
          routines_(std::exchange(other.routines_, nullptr)),
          routine_(std::exchange(other.routine_, 0)) {}
    OwnerWatch& operator=(OwnerWatch&&) = delete;
    ~OwnerWatch() {
        if (routines_ && routine_) routines_->Stop(routine_);
    }

    bool Holds() const {
        if (serial_ == 0) return true;
        if (binding_ == OwnerBinding::UntilDisabled) return routines_->IsRunning(routine_);
        return detail::LiveComponent(serial_) != nullptr;
    }

private:
    std::uint64_t serial_ = 0;
    OwnerBinding binding_ = OwnerBinding::UntilDisabled;
    RoutineScheduler* routines_ = nullptr;
    RoutineId routine_ = 0;
};

bool UsablePeriod(double period) {
    if (std::isfinite(period) && period > 0) return true;
    Log::Error("Interval timer not started: period " + std::to_string(period) +
               " is not a positive number of seconds");
    return false;
}

}  // namespace

struct IntervalTimer::Timer {
    double period;
    double start;
    TimeKind time;
    Tick onTick;
    OwnerWatch owner;
    long ticks = 0;
};

IntervalTimer::IntervalTimer(Scene& scene)
    : clock_(scene.clock()), routines_(scene.routines()), timers_(std::make_shared<Timers>()) {}

IntervalTimer::~IntervalTimer() = default;

Subscription IntervalTimer::Start(Scene& scene, double period, Tick onTick, TimeKind time) {
    if (!onTick || !UsablePeriod(period)) return {};
    IntervalTimer& system = scene.GetSystem<IntervalTimer>();
    return system.Add(Timer{period, system.Now(time), time, std::move(onTick), OwnerWatch()});
}

Subscription IntervalTimer::Start(Component& owner, double period, Tick onTick, TimeKind time,
                                  OwnerBinding binding) {
    if (!onTick || !UsablePeriod(period)) return {};
    if (binding == OwnerBinding::UntilDisabled && !owner.isActiveAndEnabled()) {
        Log::Warning("Interval timer not started: " + owner.gameObject().name() +
                     " is inactive or disabled");
        return {};
    }
    IntervalTimer& system = owner.scene().GetSystem<IntervalTimer>();
    return system.Add(Timer{period, system.Now(time), time, std::move(onTick),
                            OwnerWatch(system.routines_, owner, binding)});
}

Subscription IntervalTimer::Add(Timer timer) {
    return timers_->SubscriptionFor(timers_->Add(std::move(timer)));
}

void IntervalTimer::Frame(Scene&) {
    // A tick may drop the last subscription or even the owner; keep the list alive for the pass.
    std::shared_ptr<Timers> timers = timers_;
    timers->ForEach(timers->lastId(),
                    [&](std::uint64_t id, Timer& timer) { DeliverDueTicks(*timers, id, timer); });
}

void IntervalTimer::DeliverDueTicks(Timers& timers, std::uint64_t id, Timer& timer) {
    double now = Now(timer.time);
    while (timers.IsActive(id)) {
        if (!timer.owner.Holds()) {
            timers.Cancel(id);
            return;
        }
        double due = timer.start + static_cast<double>(timer.ticks + 1) * timer.period;
        if (now + kTimeMargin < due) return;
        timer.onTick(timer.ticks++);
    }
}

double IntervalTimer::Now(TimeKind time) const {
    return time == TimeKind::Scaled ? clock_.time() : clock_.unscaledTime();
}

}  // namespace engine
