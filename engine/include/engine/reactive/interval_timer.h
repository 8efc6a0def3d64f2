#pragma once
// Interval timers: call a function every `period` seconds on the main thread, inside the frame
// (the scene's systems pass, after the routines and delayed calls). The first tick comes one
// period after the start, never at the start. Ticks follow a fixed schedule (start + n periods),
// so uneven frames do not make them drift; a frame that covers several periods delivers one
// tick per period elapsed, in order, within that frame.
//
//   Subscription poll = IntervalTimer::Start(scene, 1.0, [](long tick) { ... });
//   Subscription idle = IntervalTimer::Start(*this, 5.0, [this](long) { ... });  // owned
//
// Dropping the subscription stops the timer. A timer with an owner component also stops when
// the owner is disabled or destroyed (or, if asked, only when it is destroyed).

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/reactive/cancellable_list.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/scene_system.h"

namespace engine {

class Clock;
class Component;
class RoutineScheduler;
class Scene;

// Which of the clock's times drives a timer: game time follows the time scale (and stops while
// the game is paused with a scale of 0); unscaled time goes on regardless.
enum class TimeKind { Scaled, Unscaled };

// When a timer owned by a component ends by itself.
enum class OwnerBinding { UntilDisabled, UntilDestroyed };

class IntervalTimer : public SceneSystem {
public:
    using Tick = std::function<void(long tickIndex)>;

    explicit IntervalTimer(Scene& scene);
    ~IntervalTimer() override;

    // Ticks are numbered from 0. A period that is not a positive number starts nothing.
    [[nodiscard]] static Subscription Start(Scene& scene, double period, Tick onTick,
                                            TimeKind time = TimeKind::Scaled);
    // Owned by a component, which must be enabled and active when the timer starts (unless the
    // timer ends only with its destruction).
    [[nodiscard]] static Subscription Start(Component& owner, double period, Tick onTick,
                                            TimeKind time = TimeKind::Scaled,
                                            OwnerBinding binding = OwnerBinding::UntilDisabled);

    void Frame(Scene& scene) override;

private:
    struct Timer;
    using Timers = CancellableList<Timer>;

    Subscription Add(Timer timer);
    void DeliverDueTicks(Timers& timers, std::uint64_t id, Timer& timer);
    double Now(TimeKind time) const;

    const Clock& clock_;
    RoutineScheduler& routines_;
    std::shared_ptr<Timers> timers_;
};

}  // namespace engine
