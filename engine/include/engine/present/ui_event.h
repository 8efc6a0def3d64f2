#pragma once
// A list of listeners called in the order they were added, as UI widgets raise their events
// (a button's click, a slider's change). A listener removed while the event runs is not called
// after its removal; one added while it runs waits for the next time.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        std::vector<Entry> calling = listeners_;
        for (Entry& entry : calling)
            if (IsListening(entry.id)) entry.listener(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    bool IsListening(ListenerId id) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
