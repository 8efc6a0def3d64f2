/*
 * Collects work from different threads under a mutex and runs it on the thread that calls Drain.
 */
#include "engine/reactive/main_thread_dispatcher.h"

namespace engine {

void MainThreadDispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Work runs unlocked, so it may call Post without deadlock; what it posts waits for the
        // next Drain.
        batch.swap(queue_);
    }
    for (auto& work : batch) work();
}

std::size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
