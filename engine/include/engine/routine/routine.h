#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the scene.
//
//   Routine Blink(Lamp& lamp) {
//       for (;;) { lamp.Toggle(); co_await WaitForSeconds{0.5}; }
//   }
//   component.StartRoutine(Blink(lamp));
//
// A routine runs at once up to its first co_await, like a plain call, and is resumed later by
// the scene in the phase its wait names. It ends with its component's disable or destroy.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Routine;

using RoutineId = std::uint64_t;

// What a suspended routine waits for; filled in by the awaitables below.
struct RoutineWait {
    enum class Kind {
        None,
        NextFrame,
        EndOfFrame,
        PhysicsStep,
        Seconds,
        UnscaledSeconds,
        Until,
        Child
    };
    Kind kind = Kind::None;
    double seconds = 0;
    std::function<bool()> condition;
    std::shared_ptr<Routine> child;  // a nested routine to start, for Kind::Child
    RoutineId childId = 0;           // a started routine to wait for, for Kind::Child
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over to the scheduler, which destroys it when it ends.
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await on a routine starts it as a child of the same owner and waits until it ends.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<promise_type> waiting);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {
template <RoutineWait::Kind K>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait.kind = K; }
    void await_resume() const noexcept {}
};
}  // namespace detail

using NextFrame = detail::SimpleWait<RoutineWait::Kind::NextFrame>;
using EndOfFrame = detail::SimpleWait<RoutineWait::Kind::EndOfFrame>;
using NextPhysicsStep = detail::SimpleWait<RoutineWait::Kind::PhysicsStep>;

// Waits for seconds of game time (scaled by the time scale).
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        handle.promise().wait.kind = RoutineWait::Kind::Seconds;
        handle.promise().wait.seconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Waits for seconds of unscaled time (goes on while the game is paused by a time scale of 0).
struct WaitForUnscaledSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        handle.promise().wait.kind = RoutineWait::Kind::UnscaledSeconds;
        handle.promise().wait.seconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Waits until the condition holds; checked once per frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle handle) {
        handle.promise().wait.kind = RoutineWait::Kind::Until;
        handle.promise().wait.condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

// Waits until a routine started earlier (by its id) has ended.
struct WaitForRoutine {
    RoutineId id;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        handle.promise().wait.kind = RoutineWait::Kind::Child;
        handle.promise().wait.childId = id;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
