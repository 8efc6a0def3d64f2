#pragma once
// An analytics stand-in's subscription to the ad-mediation SDK's paid impressions. Until
// Subscribe() nothing is written; from then on each impression, of any format, becomes one
// event line of the stand-in's file:
//   {"event":"adImpression","args":{"format":"Banner","adUnitId":"...","networkName":"...",
//    "placement":"...","revenue":0.0004}}
// The line is written on the thread the impression arrives on (the mediation SDK's own); the
// writer locks, and is shared so that a line still being written never outlives it.

#include <memory>

#include "engine/storage/json.h"
#include "sdk/ads_mediation/ads_mediation_events.h"
#include "sdk/analytics/event_line_writer.h"

namespace sdk {

class AdImpressionSubscription {
public:
    static constexpr const char* eventName = "adImpression";

    // Without impressions (no mediation SDK to listen to) subscribing writes nothing.
    AdImpressionSubscription(std::shared_ptr<EventLineWriter> writer,
                             std::shared_ptr<AdImpressionEvent> impressions);

    // Subscribing again changes nothing: each impression is written once.
    void Subscribe();

    static engine::Json ToJson(const AdInfo& impression);

private:
    std::shared_ptr<EventLineWriter> writer_;
    std::shared_ptr<AdImpressionEvent> impressions_;
    EventConnection connection_;
    bool subscribed_ = false;
};

}  // namespace sdk
