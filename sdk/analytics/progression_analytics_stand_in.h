#pragma once
// Offline stand-in for the progression-analytics SDK: every call becomes a line of its event
// file. Remote configuration values are ready once it has been initialized. Once subscribed to
// the ad-mediation SDK's impressions, it writes each paid impression as an event line too.

#include <atomic>
#include <memory>

#include "sdk/analytics/ad_impression_subscription.h"
#include "sdk/analytics/event_line_writer.h"
#include "sdk/analytics/i_progression_analytics.h"
#include "sdk/analytics/remote_config_feed.h"
#include "sdk/analytics/remote_config_source.h"

namespace sdk {

class ProgressionAnalyticsStandIn : public IProgressionAnalytics {
public:
    static constexpr const char* fileName = "analytics/progression_analytics.jsonl";

    // `impressions`: the paid impressions SubscribeAdImpressions listens to (none when null).
    ProgressionAnalyticsStandIn(LineSink sink, RemoteConfigSource remoteConfig, Poster post,
                                std::shared_ptr<AdImpressionEvent> impressions = nullptr);

    void Initialize() override;
    void SubscribeAdImpressions() override;
    void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02) override;
    void AddBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType) override;
    RemoteConfigsHandlerId SubscribeRemoteConfigsUpdated(RemoteConfigsHandler handler) override;
    void UnsubscribeRemoteConfigsUpdated(RemoteConfigsHandlerId id) override;
    std::string GetRemoteConfigValueAsText(const std::string& key,
                                           const std::string& defaultValue) override;

    // The remote side has changed its values (they are read from the shared source): once
    // initialized, the stand-in fetches them again and tells every update handler.
    void RefetchRemoteConfig();

private:
    std::shared_ptr<EventLineWriter> writer_;
    RemoteConfigSource remoteConfig_;
    RemoteConfigFeed feed_;
    AdImpressionSubscription impressions_;
    std::atomic<bool> initialized_ = false;
};

}  // namespace sdk
