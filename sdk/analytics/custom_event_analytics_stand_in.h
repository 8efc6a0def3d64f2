#pragma once
// Offline stand-in for the custom-event analytics SDK: every call becomes a line of its event
// file. The library counts as initialized, and its remote configuration values as ready, once
// Initialize has been called.

#include <atomic>

#include "sdk/analytics/event_line_writer.h"
#include "sdk/analytics/i_custom_event_analytics.h"
#include "sdk/analytics/remote_config_feed.h"
#include "sdk/analytics/remote_config_source.h"

namespace sdk {

class CustomEventAnalyticsStandIn : public ICustomEventAnalytics {
public:
    static constexpr const char* fileName = "analytics/custom_events.jsonl";

    CustomEventAnalyticsStandIn(LineSink sink, RemoteConfigSource remoteConfig, Poster post);

    void Initialize() override;
    bool IsInitialized() override;
    void NewCustomEvent(const std::string& name, const std::string& value) override;
    void NewProgressionEvent(ProgressionType type, const std::string& environment,
                             const std::string& stage) override;
    void TrackAdEvent(const std::string& placementType, const std::string& location) override;
    RemoteConfigsHandlerId RegisterRemoteConfigsUpdated(RemoteConfigsHandler handler) override;
    void UnregisterRemoteConfigsUpdated(RemoteConfigsHandlerId id) override;
    std::string GetRemoteConfigValue(const std::string& key,
                                     const std::string& defaultValue) override;
    void StartPushNotifications() override;

    // The remote side has changed its values (they are read from the shared source): once
    // initialized, the stand-in fetches them again and tells every update handler.
    void RefetchRemoteConfig();

private:
    EventLineWriter writer_;
    RemoteConfigSource remoteConfig_;
    RemoteConfigFeed feed_;
    std::atomic<bool> initialized_ = false;
};

}  // namespace sdk
