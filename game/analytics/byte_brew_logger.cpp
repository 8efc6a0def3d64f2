/*
 * Turns the hub's events into calls on the custom-event SDK. Ad events are built as key=value
 * texts and go out through LogCustomEvent, which joins them into a single string. Level states are
 * first mapped by ProgressionFor, and an empty result means nothing is sent.
 */
#include "game/analytics/byte_brew_logger.h"

#include "engine/log/log.h"
#include "game/analytics/level_text.h"

namespace game {

ByteBrewLogger::ByteBrewLogger(std::shared_ptr<sdk::ICustomEventAnalytics> sdk,
                               std::function<int()> currentLevelIndex)
    : sdk_(std::move(sdk)), currentLevelIndex_(std::move(currentLevelIndex)) {}

std::optional<sdk::ProgressionType> ByteBrewLogger::ProgressionFor(Enums::LevelState levelState) {
    using State = Enums::LevelState;
    switch (levelState) {
        case State::start:
            return sdk::ProgressionType::Started;
        case State::fail:
            return sdk::ProgressionType::Failed;
        case State::restart:
            return std::nullopt;
        // Pause and stage end share the Completed type with a pass, so the SDK's progression data
        // cannot tell the three apart.
        case State::pass:
        case State::pause:
        case State::stageend:
            return sdk::ProgressionType::Completed;
    }
    return sdk::ProgressionType::Completed;
}

std::string ByteBrewLogger::JoinParameters(const std::vector<std::string>& args) {
    std::string joined;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The separator goes in front of every item but the first: {"a", "b"} gives "a;b", and an
        // empty list gives an empty string.
        if (i > 0) joined += ';';
        joined += args[i];
    }
    return joined;
}

void ByteBrewLogger::Initialize() {
    engine::Log::Info("ByteBrewLogger Initialized");
    sdk_->Initialize();
}

void ByteBrewLogger::LogAd(Enums::AdType adType, Enums::AdAction adAction,
                           const std::string& adPlacement) {
    // Read at the moment of the event, with 0 when no reader was given. The number is sent
    // unpadded, so level 7 is "level=7" here but "00007" in a progression event.
    int level = currentLevelIndex_ ? currentLevelIndex_() : 0;
    LogCustomEvent("Ad", {"type=" + ToString(adType), "action=" + ToString(adAction),
                          "placement=" + adPlacement, "level=" + std::to_string(level)});
    if (adAction == Enums::AdAction::show) sdk_->TrackAdEvent(ToString(adType), adPlacement);
}

void ByteBrewLogger::LogLevelState(int level, Enums::LevelState levelState) {
    auto progression = ProgressionFor(levelState);
    if (!progression) return;
    sdk_->NewProgressionEvent(*progression, "Level", LevelText(level));
}

void ByteBrewLogger::LogCustomEvent(const std::string& parameter,
                                    const std::vector<std::string>& args) {
    sdk_->NewCustomEvent(parameter, JoinParameters(args));
}

}  // namespace game
