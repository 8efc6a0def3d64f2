#include "game/services/rate/rate_manager.h"

#include "engine/log/log.h"
#include "game/flow/wiring.h"
#include "sdk/review/i_review_service.h"

namespace game {

namespace {

// Made outside the routine's co_await: a lambda with a shared owner built inside the awaited
// expression is destroyed twice by the compiler in use.
template <class Operation>
engine::WaitUntil DoneOf(const std::shared_ptr<Operation>& operation) {
    return engine::WaitUntil{[operation] { return operation->isDone(); }};
}

}  // namespace

engine::Routine RateManager::ShowRateUI() {
    engine::Log::Info(kReviewRequestedLine);
    if (!reviewService) {
        Unwired("RateManager", "reviewService", "no review sheet can be asked for");
        co_return;
    }
    // This routine keeps its own client: a later request replaces _reviewManager, not it.
    std::shared_ptr<sdk::IReviewClient> client = reviewService->CreateClient();
    _reviewManager = client;

    auto request = client->RequestReviewFlow();
    co_await DoneOf(request);
    if (request->error() != sdk::ReviewErrorCode::NoError || !request->result()) {
        engine::Log::Error(kReviewErrorLine + std::string(sdk::ReviewErrorName(request->error())));
        co_return;
    }

    auto launch = client->LaunchReviewFlow(*request->result());
    co_await DoneOf(launch);
    if (launch->error() != sdk::ReviewErrorCode::NoError) {
        engine::Log::Error(kLaunchErrorLine + std::string(sdk::ReviewErrorName(launch->error())));
        co_return;
    }
    co_await engine::NextFrame{};
}

}  // namespace game
