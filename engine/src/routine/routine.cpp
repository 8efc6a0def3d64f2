/*
 * Owns a coroutine and destroys it with the object, logs exceptions that escape it, and lets one
 * routine await another.
 */
#include "engine/routine/routine.h"

#include <exception>
#include <string>

#include "engine/log/log.h"

namespace engine {

// Returning normally ends the routine, so the exception does not reach the code that resumed it.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Error(std::string("Routine failed: ") + error.what());
    } catch (...) {
        Log::Error("Routine failed");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Nothing runs here: the awaited routine moves into the waiting one's promise, and the scheduler
// starts it after the suspension.
void Routine::await_suspend(std::coroutine_handle<promise_type> waiting) {
    auto& wait = waiting.promise().wait;
    wait.kind = RoutineWait::Kind::Child;
    wait.child = std::make_shared<Routine>(std::move(*this));
}

}  // namespace engine
