#pragma once
// A worker thread that delivers the SDK's events one after the other, in the order they were
// posted, as an SDK with a thread of its own does. Flush lets a caller wait until everything
// posted so far (and whatever that posted in turn) has been delivered.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>

#include "sdk/ads_mediation/sdk_event.h"

namespace sdk {

class EventDeliveryThread {
public:
    EventDeliveryThread();
    ~EventDeliveryThread();
    EventDeliveryThread(const EventDeliveryThread&) = delete;
    EventDeliveryThread& operator=(const EventDeliveryThread&) = delete;

    void Post(std::function<void()> delivery);
    // Posts the raise of an event with these arguments.
    template <class... Args>
    void Raise(const SdkEvent<Args...>& event, std::type_identity_t<Args>... args) {
        Post([&event, args...] { event.Raise(args...); });
    }
    // Waits until the queue is empty and no delivery runs. Returns at once on the delivery
    // thread itself, where waiting would never end.
    void Flush();
    std::thread::id id() const { return thread_.get_id(); }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool delivering_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace sdk
