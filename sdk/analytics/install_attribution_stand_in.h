#pragma once
// Offline stand-in for the install-attribution SDK: every call becomes a line of its event
// file. The API key is never written; the lines only say whether one was given ("live") or
// not ("test"), and without a key the stand-in runs in test mode. Once subscribed to the
// ad-mediation SDK's impressions, it writes each paid impression as an event line too.

#include <memory>
#include <string>

#include "sdk/analytics/ad_impression_subscription.h"
#include "sdk/analytics/event_line_writer.h"
#include "sdk/analytics/i_install_attribution.h"

namespace sdk {

class InstallAttributionStandIn : public IInstallAttribution, private IAttributionInstance {
public:
    static constexpr const char* fileName = "analytics/install_attribution.jsonl";

    // `impressions`: the paid impressions SubscribeAdImpressions listens to (none when null).
    explicit InstallAttributionStandIn(LineSink sink,
                                       std::shared_ptr<AdImpressionEvent> impressions = nullptr);

    IAttributionInstance& GetInstance(const std::string& apiKey) override;

    bool isTestMode() const { return testMode_; }

private:
    void SetAppStoreType(AppStoreType type) override;
    void Connect() override;
    void SubscribeAdImpressions() override;

    std::shared_ptr<EventLineWriter> writer_;
    AdImpressionSubscription impressions_;
    bool testMode_ = true;
};

}  // namespace sdk
