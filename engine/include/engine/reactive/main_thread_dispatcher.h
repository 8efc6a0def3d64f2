#pragma once
// A thread-safe queue of work for the main thread, drained once per frame by the scene.
// Any thread may Post; only the main thread drains.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadDispatcher {
public:
    void Post(std::function<void()> work);
    // Runs everything posted before the call, in order; work posted meanwhile waits a frame.
    void Drain();
    std::size_t PendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
