#pragma once
// Offline stand-in for the app-events SDK: every call becomes a line of its event file.
// Initialization finishes at once; its completion handler runs through the poster.
// It has no screens of its own, so it never hides the game.

#include <atomic>

#include "sdk/analytics/event_line_writer.h"
#include "sdk/analytics/i_app_events.h"
#include "sdk/analytics/remote_config_feed.h"

namespace sdk {

class AppEventsStandIn : public IAppEvents {
public:
    static constexpr const char* fileName = "analytics/app_events.jsonl";

    AppEventsStandIn(LineSink sink, Poster post);

    bool IsInitialized() override;
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onHideGame) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const AppEventParameters& parameters) override;

private:
    static engine::Json ToJson(const AppEventParameters& parameters);

    EventLineWriter writer_;
    Poster post_;
    std::atomic<bool> initialized_ = false;
};

}  // namespace sdk
