#include "sdk/analytics/install_attribution_stand_in.h"

namespace sdk {

InstallAttributionStandIn::InstallAttributionStandIn(LineSink sink) : writer_(std::move(sink)) {}

IAttributionInstance& InstallAttributionStandIn::GetInstance(const std::string& apiKey) {
    testMode_ = apiKey.empty();
    writer_.Write("GetInstance", {{"mode", testMode_ ? "test" : "live"}});
    return *this;
}

void InstallAttributionStandIn::SetAppStoreType(AppStoreType type) {
    writer_.Write("SetAppStoreType", {{"type", ToString(type)}});
}

void InstallAttributionStandIn::Connect() {
    writer_.Write("Connect", {{"mode", testMode_ ? "test" : "live"}});
}

void InstallAttributionStandIn::SubscribeAdImpressions() {
    writer_.Write("SubscribeAdImpressions");
}

}  // namespace sdk
