#pragma once
// The interstitial or rewarded request that waits for its answer, so that each one completes
// exactly once. The answer comes from the ad's own events; when none comes — the ad is never
// displayed, or it leaves the screen without a result — the request completes with false after
// a timeout of unscaled time. While its ad is on screen the request waits without a limit.
// Main thread only.

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "game/shared/enums.h"

namespace game {

class PendingAdRequest {
public:
    using Completion = std::function<void(bool)>;

    // The timeout runs as a routine of owner, so it ends with it.
    explicit PendingAdRequest(engine::Component& owner) : owner_(owner) {}
    PendingAdRequest(const PendingAdRequest&) = delete;
    PendingAdRequest& operator=(const PendingAdRequest&) = delete;

    // Starts waiting; a request still waiting completes with false first.
    void Begin(Enums::AdType type, Completion callback, double timeout);
    // The answer for a request of this type, if one waits.
    void Finish(Enums::AdType type, bool result);
    // The ad of a waiting request of this type is on screen / has left the screen.
    void OnShown(Enums::AdType type);
    void OnHidden(Enums::AdType type);
    bool IsWaitingFor(Enums::AdType type) const { return waiting_ && waiting_->type == type; }

    // Runs when a request completes for lack of an answer, before its callback.
    std::function<void()> onUnanswered;

private:
    struct Waiting {
        Enums::AdType type;
        Completion callback;
    };

    void Complete(bool result);
    void StartTimeout();
    void StopTimeout();
    engine::Routine Timeout(double seconds);

    engine::Component& owner_;
    std::optional<Waiting> waiting_;
    double timeout_ = 0;
    engine::RoutineId timeoutRoutine_ = 0;
};

}  // namespace game
