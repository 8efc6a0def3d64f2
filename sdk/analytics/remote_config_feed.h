#pragma once
// The "remote configs updated" event of an analytics SDK. Once the values are ready every
// subscribed handler is told, and a handler subscribed later is told too, so a reader that
// registers after the fetch still gets the values. Delivery goes through the poster (the
// main-thread queue in the game), so it never runs inside Subscribe or MarkReady; a feed made
// without a poster delivers at once.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace sdk {

using RemoteConfigsHandler = std::function<void()>;
using RemoteConfigsHandlerId = std::uint64_t;
// Runs work later, on the thread that owns the handlers.
using Poster = std::function<void(std::function<void()>)>;

class RemoteConfigFeed {
public:
    explicit RemoteConfigFeed(Poster post);

    RemoteConfigsHandlerId Subscribe(RemoteConfigsHandler handler);
    // A handler removed before its delivery ran is not called.
    void Unsubscribe(RemoteConfigsHandlerId id);

    // The values have been fetched (again, after a change): tell every handler.
    void MarkReady();
    bool isReady() const { return state_->ready; }

private:
    struct State {
        std::map<RemoteConfigsHandlerId, RemoteConfigsHandler> handlers;
        RemoteConfigsHandlerId nextId = 1;
        bool ready = false;
    };

    void PostDelivery(RemoteConfigsHandlerId id);

    Poster post_;
    // Shared with posted deliveries, which do nothing once the feed is gone.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace sdk
