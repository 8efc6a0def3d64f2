/*
 * Turns level states and purchases into calls on the progression-analytics SDK. StatusFor picks
 * the status of a level event, or none to skip it, and Hundredths converts a price to the whole
 * number that a business event carries.
 */
#include "game/analytics/ga_logger.h"

#include <cmath>

#include "game/analytics/level_text.h"

namespace game {

GALogger::GALogger(std::shared_ptr<sdk::IProgressionAnalytics> sdk, std::string appVersion)
    : sdk_(std::move(sdk)), appVersion_(std::move(appVersion)) {}

std::optional<sdk::ProgressionStatus> GALogger::StatusFor(Enums::LevelState levelState) {
    using State = Enums::LevelState;
    switch (levelState) {
        case State::start:
            return sdk::ProgressionStatus::Start;
        case State::fail:
            return sdk::ProgressionStatus::Fail;
        case State::pass:
            return sdk::ProgressionStatus::Complete;
        case State::restart:
            return std::nullopt;
        // These states are still sent, with the status Undefined; only an empty result suppresses
        // the event.
        case State::pause:
        case State::stageend:
            return sdk::ProgressionStatus::Undefined;
    }
    return sdk::ProgressionStatus::Undefined;
}

int GALogger::Hundredths(float amount) {
    // Rounding matters because 4.99f is stored as about 4.9899998, which gives about 498.99998
    // after the multiplication; a plain cast would cut that to 498, while lround gives 499.
    return static_cast<int>(std::lround(static_cast<double>(amount) * 100.0));
}

void GALogger::Initialize() {
    sdk_->Initialize();
    sdk_->SubscribeAdImpressions();
}

void GALogger::LogLevelState(int level, Enums::LevelState levelState) {
    auto status = StatusFor(levelState);
    if (!status) return;
    sdk_->AddProgressionEvent(*status, appVersion_, LevelText(level));
}

void GALogger::LogPurchase(const std::string& currency, float amount,
                           const std::string& itemCategory, const std::string& itemId,
                           const std::string& cartType) {
    sdk_->AddBusinessEvent(currency, Hundredths(amount), itemCategory, itemId, cartType);
}

}  // namespace game
