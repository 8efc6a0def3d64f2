/*
 * Keeps at most one waiting request and one timeout routine. Begin starts the timeout, OnShown
 * stops it, and OnHidden starts it again with the grace period. Finish, or the timeout when it
 * runs out, ends the request through Complete; events for another ad type have no effect.
 */
#include "game/ads/pending_ad_request.h"

#include <utility>

#include "engine/log/log.h"

namespace game {

void PendingAdRequest::Begin(Enums::AdType type, Completion callback, double timeout) {
    // The new request is in place before the older one hears its false, so an older callback
    // that asks for another ad at once replaces it in turn.
    std::optional<Waiting> older = std::exchange(waiting_, Waiting{type, std::move(callback)});
    StartTimeout(timeout);
    if (older) {
        engine::Log::Info("Ad request replaced before its answer");
        if (older->callback) older->callback(false);
    }
}

void PendingAdRequest::Finish(Enums::AdType type, bool result) {
    if (IsWaitingFor(type)) Complete(result);
}

void PendingAdRequest::OnShown(Enums::AdType type) {
    if (IsWaitingFor(type)) StopTimeout();
}

void PendingAdRequest::OnHidden(Enums::AdType type, double grace) {
    if (IsWaitingFor(type)) StartTimeout(grace);
}

void PendingAdRequest::Complete(bool result) {
    // The request and its timeout are cleared before the callback runs, so a callback that calls
    // Begin keeps its new request and new timeout.
    Completion callback = std::move(waiting_->callback);
    waiting_.reset();
    StopTimeout();
    if (callback) callback(result);
}

void PendingAdRequest::StartTimeout(double seconds) {
    StopTimeout();
    timeoutRoutine_ = owner_.StartRoutine(Timeout(seconds));
}

void PendingAdRequest::StopTimeout() {
    if (timeoutRoutine_) owner_.StopRoutine(std::exchange(timeoutRoutine_, 0));
}

engine::Routine PendingAdRequest::Timeout(double seconds) {
    co_await engine::WaitForUnscaledSeconds{seconds};
    // Cleared first because this routine is the one running; otherwise StopTimeout, reached
    // through Complete, would try to stop it from within.
    timeoutRoutine_ = 0;
    engine::Log::Warning("Ad request got no answer; completed as not shown");
    if (onUnanswered) onUnanswered();
    if (waiting_) Complete(false);
}

}  // namespace game
