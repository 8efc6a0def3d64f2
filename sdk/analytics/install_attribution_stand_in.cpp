/*
 * Writes one line per call, with a single object acting both as the SDK and as the instance it
 * hands out. The impression subscription gets the same writer, so its lines share the sink and the
 * lock.
 */
#include "sdk/analytics/install_attribution_stand_in.h"

namespace sdk {

InstallAttributionStandIn::InstallAttributionStandIn(LineSink sink,
                                                     std::shared_ptr<AdImpressionEvent> impressions)
    : writer_(std::make_shared<EventLineWriter>(std::move(sink))),
      impressions_(writer_, std::move(impressions)) {}

IAttributionInstance& InstallAttributionStandIn::GetInstance(const std::string& apiKey) {
    // The latest key decides the mode, and Connect reports that mode.
    testMode_ = apiKey.empty();
    writer_->Write("GetInstance", {{"mode", testMode_ ? "test" : "live"}});
    // The instance interface is a private base, so callers reach Connect and the others only
    // through this reference.
    return *this;
}

void InstallAttributionStandIn::SetAppStoreType(AppStoreType type) {
    writer_->Write("SetAppStoreType", {{"type", ToString(type)}});
}

void InstallAttributionStandIn::Connect() {
    writer_->Write("Connect", {{"mode", testMode_ ? "test" : "live"}});
}

void InstallAttributionStandIn::SubscribeAdImpressions() {
    writer_->Write("SubscribeAdImpressions");
    impressions_.Subscribe();
}

}  // namespace sdk
