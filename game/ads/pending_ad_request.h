#pragma once
// The interstitial or rewarded request that waits for its answer, so that each one completes
// exactly once. The answer comes from the ad's own events. A request the library knows it cannot
// show (no fill, a display failure) completes with false at once; one whose ad leaves the screen
// without a result completes with false after a short grace for a late result; one that hears
// nothing at all completes with false after a timeout of unscaled time. While its ad is on
// screen the request waits without a limit. Main thread only.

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
    // A result that comes within grace seconds of the hidden event still counts.
    void OnHidden(Enums::AdType type, double grace);
    bool IsWaitingFor(Enums::AdType type) const { return waiting_ && waiting_->type == type; }

    // Runs when a request completes for lack of an answer, before its callback.
    std::function<void()> onUnanswered;

private:
    struct Waiting {
        Enums::AdType type;
        Completion callback;
    };

    void Complete(bool result);
    void StartTimeout(double seconds);
    void StopTimeout();
    engine::Routine Timeout(double seconds);

    engine::Component& owner_;
    std::optional<Waiting> waiting_;
    engine::RoutineId timeoutRoutine_ = 0;
};

}  // namespace game
