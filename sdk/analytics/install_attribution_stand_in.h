#pragma once
// Offline stand-in for the install-attribution SDK: every call becomes a line of its event
// file. The API key is never written; the lines only say whether one was given ("live") or
// not ("test"), and without a key the stand-in runs in test mode.

#include <string>

#include "sdk/analytics/event_line_writer.h"
#include "sdk/analytics/i_install_attribution.h"

namespace sdk {

class InstallAttributionStandIn : public IInstallAttribution, private IAttributionInstance {
  public:
    static constexpr const char* fileName = "analytics/install_attribution.jsonl";

    explicit InstallAttributionStandIn(LineSink sink);

    IAttributionInstance& GetInstance(const std::string& apiKey) override;

    bool isTestMode() const { return testMode_; }

  private:
    void SetAppStoreType(AppStoreType type) override;
    void Connect() override;
    void SubscribeAdImpressions() override;

    EventLineWriter writer_;
    bool testMode_ = true;
};

}  // namespace sdk
