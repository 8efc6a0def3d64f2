#include "sdk/analytics/install_attribution_stand_in.h"

#include <gtest/gtest.h>

#include "manual_queue.h"

namespace sdk {
namespace {

// GetInstance has to come first, since the other three calls go through the reference it returns.
// The expected list in the live test follows this order.
void ConnectAsAtStartUp(IInstallAttribution& sdk, const std::string& apiKey) {
    IAttributionInstance& instance = sdk.GetInstance(apiKey);
    instance.SetAppStoreType(AppStoreType::googleplay);
    instance.Connect();
    instance.SubscribeAdImpressions();
}

TEST(InstallAttributionStandInTest, WithAKeyItRunsLiveAndNeverWritesTheKey) {
    const std::string key = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
    fakes::CapturedLines captured;
    InstallAttributionStandIn sdk(captured.sink());

    ConnectAsAtStartUp(sdk, key);

    EXPECT_FALSE(sdk.isTestMode());
    // The whole list is compared, so a key turning up in any line would fail here; GetInstance
    // reports the mode in place of its argument.
    EXPECT_EQ(captured.lines, (std::vector<std::string>{
                                  R"({"call":"GetInstance","args":{"mode":"live"}})",
                                  R"({"call":"SetAppStoreType","args":{"type":"googleplay"}})",
                                  R"({"call":"Connect","args":{"mode":"live"}})",
                                  R"({"call":"SubscribeAdImpressions","args":{}})",
                              }));
}

TEST(InstallAttributionStandInTest, WithoutAKeyItRunsInTestMode) {
    fakes::CapturedLines captured;
    InstallAttributionStandIn sdk(captured.sink());

    ConnectAsAtStartUp(sdk, "");

    EXPECT_TRUE(sdk.isTestMode());
    // The first line is enough, because the mode is already settled in GetInstance, before
    // Connect.
    EXPECT_EQ(captured.lines.front(), R"({"call":"GetInstance","args":{"mode":"test"}})");
}

}  // namespace
}  // namespace sdk
