/*
 * Keeps handlers by id and posts one delivery per handler, either when the values become ready or
 * on subscribing after that. A delivery carries only the id and a weak pointer to the state, and
 * looks the handler up when it runs.
 */
#include "sdk/analytics/remote_config_feed.h"

namespace sdk {

RemoteConfigFeed::RemoteConfigFeed(Poster post) : post_(std::move(post)) {
    // With this fallback, a Subscribe on a ready feed runs the handler before it returns the id.
    if (!post_) post_ = [](std::function<void()> work) { work(); };
}

RemoteConfigsHandlerId RemoteConfigFeed::Subscribe(RemoteConfigsHandler handler) {
    // Ids are not reused, so a delivery still waiting for a removed handler cannot reach a newer
    // one.
    RemoteConfigsHandlerId id = state_->nextId++;
    state_->handlers.emplace(id, std::move(handler));
    if (state_->ready) PostDelivery(id);
    return id;
}

void RemoteConfigFeed::Unsubscribe(RemoteConfigsHandlerId id) {
    state_->handlers.erase(id);
}

void RemoteConfigFeed::MarkReady() {
    state_->ready = true;
    for (const auto& [id, handler] : state_->handlers) PostDelivery(id);
}

void RemoteConfigFeed::PostDelivery(RemoteConfigsHandlerId id) {
    std::weak_ptr<State> weak = state_;
    post_([weak, id] {
        auto state = weak.lock();
        if (!state) return;
        auto it = state->handlers.find(id);
        if (it == state->handlers.end()) return;
        // A copy, so a handler that unsubscribes itself does not destroy what is running.
        RemoteConfigsHandler handler = it->second;
        if (handler) handler();
    });
}

}  // namespace sdk
