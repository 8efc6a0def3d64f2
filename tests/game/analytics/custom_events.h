#pragma once
// A logger back-end that keeps each custom event as its name followed by its parameters.

#include <memory>
#include <string>
#include <vector>

#include "game/analytics/i_logger.h"
#include "game/analytics/log_manager.h"

namespace testing_support {

class CustomEvents : public game::ILogger {
public:
    std::vector<std::vector<std::string>> events;

    void Initialize() override {}
    void LogAd(game::Enums::AdType, game::Enums::AdAction, const std::string&) override {}
    void LogLevelState(int, game::Enums::LevelState) override {}
    void LogPurchase(const std::string&, float, const std::string&, const std::string&,
                     const std::string&) override {}
    void LogCustomEvent(const std::string& name, const std::vector<std::string>& args) override {
        std::vector<std::string> event{name};
        event.insert(event.end(), args.begin(), args.end());
        events.push_back(event);
    }

    // Puts a recorder in place of the hub's back-ends.
    static CustomEvents& RecordOn(game::LogManager& hub) {
        auto recorder = std::make_unique<CustomEvents>();
        CustomEvents& made = *recorder;
        hub.loggers.clear();
        hub.loggers.push_back(std::move(recorder));
        return made;
    }
};

}  // namespace testing_support
