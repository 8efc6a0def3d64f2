#pragma once
// An event of the ad-mediation SDK that handlers subscribe to. Any thread may subscribe,
// disconnect or raise. A raise calls the handlers subscribed at that moment outside the lock,
// so a handler may subscribe further handlers or call back into the SDK.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace sdk {

// Keeps a handler subscribed for as long as it lives (or until Disconnect).
class EventConnection {
public:
    EventConnection() = default;
    explicit EventConnection(std::function<void()> disconnect)
        : disconnect_(std::move(disconnect)) {}
    EventConnection(EventConnection&& other) noexcept
        : disconnect_(std::exchange(other.disconnect_, {})) {}
    EventConnection& operator=(EventConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection() { Disconnect(); }

    void Disconnect() {
        if (auto disconnect = std::exchange(disconnect_, {})) disconnect();
    }

private:
    std::function<void()> disconnect_;
};

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(const Args&...)>;

    [[nodiscard]] EventConnection Subscribe(Handler handler) {
        std::lock_guard lock(state_->mutex);
        std::uint64_t id = state_->nextId++;
        state_->handlers.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
        std::weak_ptr<State> weak = state_;
        return EventConnection([weak, id] {
            if (auto state = weak.lock()) {
                std::lock_guard lock(state->mutex);
                std::erase_if(state->handlers,
                              [id](const auto& entry) { return entry.first == id; });
            }
        });
    }

    void Raise(const Args&... args) const {
        std::vector<std::shared_ptr<Handler>> snapshot;
        {
            std::lock_guard lock(state_->mutex);
            for (const auto& entry : state_->handlers) snapshot.push_back(entry.second);
        }
        for (const auto& handler : snapshot) (*handler)(args...);
    }

private:
    struct State {
        std::mutex mutex;
        std::uint64_t nextId = 1;
        std::vector<std::pair<std::uint64_t, std::shared_ptr<Handler>>> handlers;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace sdk
