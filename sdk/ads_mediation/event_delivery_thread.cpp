/*
 * A worker thread takes posted callbacks from a queue guarded by mutex_ and runs them one at a
 * time with the mutex released, so a callback may post more. Flush sleeps until the queue is empty
 * and the callback in hand has returned.
 */
#include "sdk/ads_mediation/event_delivery_thread.h"

#include <exception>
#include <string>

#include "engine/log/log.h"

namespace sdk {

EventDeliveryThread::EventDeliveryThread() : thread_([this] { Run(); }) {}

// A delivery already running is finished before join returns.
EventDeliveryThread::~EventDeliveryThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void EventDeliveryThread::Post(std::function<void()> delivery) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(delivery));
    }
    wake_.notify_one();
}

void EventDeliveryThread::Flush() {
    if (std::this_thread::get_id() == thread_.get_id()) return;
    std::unique_lock lock(mutex_);
    // The running delivery has already left the queue, so an empty queue alone would not prove
    // that it is done.
    idle_.wait(lock, [this] { return queue_.empty() && !delivering_; });
}

void EventDeliveryThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        auto delivery = std::move(queue_.front());
        queue_.pop_front();
        delivering_ = true;
        lock.unlock();
        // An exception leaving the thread's function would end the whole process.
        try {
            delivery();
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("Ads mediation: an event handler failed: ") +
                               error.what());
        } catch (...) {
            engine::Log::Error("Ads mediation: an event handler failed");
        }
        lock.lock();
        delivering_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    // Whatever is still queued at shutdown is dropped; release anyone waiting for it.
    queue_.clear();
    idle_.notify_all();
}

}  // namespace sdk
