/*
 * Links an impression event to a line writer. The handler shares the writer rather than using this
 * object, and destroying the object drops the connection.
 */
#include "sdk/analytics/ad_impression_subscription.h"

#include <string>

namespace sdk {

AdImpressionSubscription::AdImpressionSubscription(std::shared_ptr<EventLineWriter> writer,
                                                   std::shared_ptr<AdImpressionEvent> impressions)
    : writer_(std::move(writer)), impressions_(std::move(impressions)) {}

void AdImpressionSubscription::Subscribe() {
    // Without an event source the flag stays false and no connection is made.
    if (subscribed_ || !impressions_) return;
    subscribed_ = true;
    connection_ = impressions_->Subscribe([writer = writer_](const AdInfo& impression) {
        writer->WriteEvent(eventName, ToJson(impression));
    });
}

// Unlike the lines of RecordingAdsMediation, this one includes the ad unit id.
engine::Json AdImpressionSubscription::ToJson(const AdInfo& impression) {
    return {{"format", std::string(ToString(impression.format))},
            {"adUnitId", impression.adUnitId},
            {"networkName", impression.networkName},
            {"placement", impression.placement},
            {"revenue", impression.revenue}};
}

}  // namespace sdk
