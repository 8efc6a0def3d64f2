#include "sdk/analytics/progression_analytics_stand_in.h"

namespace sdk {

// The writer must stay declared before the impressions member in the class, because members are
// built in that order and the subscription is given the writer.
ProgressionAnalyticsStandIn::ProgressionAnalyticsStandIn(
    LineSink sink, RemoteConfigSource remoteConfig, Poster post,
    std::shared_ptr<AdImpressionEvent> impressions)
    : writer_(std::make_shared<EventLineWriter>(std::move(sink))),
      remoteConfig_(std::move(remoteConfig)),
      feed_(std::move(post)),
      impressions_(writer_, std::move(impressions)) {}

void ProgressionAnalyticsStandIn::Initialize() {
    writer_->Write("Initialize");
    // Each call is recorded, but only the first one marks the feed ready; a second MarkReady would
    // deliver the update to every handler again.
    if (initialized_.exchange(true)) return;
    feed_.MarkReady();
}

void ProgressionAnalyticsStandIn::SubscribeAdImpressions() {
    writer_->Write("SubscribeAdImpressions");
    impressions_.Subscribe();
}

void ProgressionAnalyticsStandIn::AddProgressionEvent(ProgressionStatus status,
                                                      const std::string& progression01,
                                                      const std::string& progression02) {
    writer_->Write("AddProgressionEvent", {{"status", ToString(status)},
                                           {"progression01", progression01},
                                           {"progression02", progression02}});
}

void ProgressionAnalyticsStandIn::AddBusinessEvent(const std::string& currency, int amount,
                                                   const std::string& itemType,
                                                   const std::string& itemId,
                                                   const std::string& cartType) {
    writer_->Write("AddBusinessEvent", {{"currency", currency},
                                        {"amount", amount},
                                        {"itemType", itemType},
                                        {"itemId", itemId},
                                        {"cartType", cartType}});
}

RemoteConfigsHandlerId ProgressionAnalyticsStandIn::SubscribeRemoteConfigsUpdated(
    RemoteConfigsHandler handler) {
    // The wrapper records the delivery before it runs the handler, so lines the handler causes
    // come after it. An empty handler still gets its event line.
    RemoteConfigsHandlerId id = feed_.Subscribe([this, handler = std::move(handler)] {
        writer_->WriteEvent("RemoteConfigsUpdated");
        if (handler) handler();
    });
    // The id is known only after subscribing. With a feed that is ready and delivers at once, the
    // RemoteConfigsUpdated line therefore comes before this one.
    writer_->Write("SubscribeRemoteConfigsUpdated", {{"handler", id}});
    return id;
}

void ProgressionAnalyticsStandIn::UnsubscribeRemoteConfigsUpdated(RemoteConfigsHandlerId id) {
    writer_->Write("UnsubscribeRemoteConfigsUpdated", {{"handler", id}});
    feed_.Unsubscribe(id);
}

std::string ProgressionAnalyticsStandIn::GetRemoteConfigValueAsText(
    const std::string& key, const std::string& defaultValue) {
    // Before the values have arrived the SDK answers with the default.
    std::string result = defaultValue;
    // With a default of "30" and a configured "45", the answer is "30" before Initialize and "45"
    // after it. A key without a value gives the default in both cases.
    if (feed_.isReady()) result = remoteConfig_.Find(key).value_or(defaultValue);
    writer_->Write("GetRemoteConfigValueAsText",
                   {{"key", key}, {"defaultValue", defaultValue}, {"result", result}});
    return result;
}

void ProgressionAnalyticsStandIn::RefetchRemoteConfig() {
    writer_->Write("RefetchRemoteConfig");
    if (initialized_) feed_.MarkReady();
}

}  // namespace sdk
