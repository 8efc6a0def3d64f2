#pragma once
// Records every call the game makes to an ad-mediation SDK and every event the SDK sends back,
// as JSON lines (see EventLineWriter), so a run can be audited; otherwise passes everything
// through unchanged. Works over any SDK behind the mediation interface (the local stand-in or a
// binding to a real one). The SDK key and the ad unit ids are never recorded: a call or event
// names the ad's format instead.

#include <memory>
#include <string>
#include <vector>

#include "sdk/ads_mediation/i_ads_mediation_sdk.h"
#include "sdk/analytics/event_line_writer.h"

namespace sdk {

class RecordingAdsMediation final : public IAdsMediationSdk {
public:
    static constexpr const char* fileName = "analytics/ads_mediation.jsonl";

    RecordingAdsMediation(std::shared_ptr<IAdsMediationSdk> sdk, LineSink sink);

    void SetSdkKey(const std::string& sdkKey) override;
    void InitializeSdk() override;
    bool IsInitialized() const override;
    SdkEvent<SdkConfiguration>& sdkInitializedEvent() override;
    void ShowMediationDebugger() override;
    void SetMediatedNetworkDataProcessingOptions(const std::vector<std::string>& options) override;

    void CreateBanner(const std::string& adUnitId, AdViewPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void CreateMrec(const std::string& adUnitId, AdViewPosition position) override;
    void ShowMrec(const std::string& adUnitId) override;
    void HideMrec(const std::string& adUnitId) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                          const std::string& customData) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override;

    AdViewEvents& bannerEvents() override { return sdk_->bannerEvents(); }
    AdViewEvents& mrecEvents() override { return sdk_->mrecEvents(); }
    FullScreenAdEvents& interstitialEvents() override { return sdk_->interstitialEvents(); }
    RewardedAdEvents& rewardedAdEvents() override { return sdk_->rewardedAdEvents(); }

    const std::shared_ptr<IAdsMediationSdk>& inner() const { return sdk_; }

private:
    void RecordViewEvents(const char* format, AdViewEvents& events);
    void RecordFullScreenEvents(const char* format, FullScreenAdEvents& events);
    void RecordEvent(const std::string& name, engine::Json args);
    void Call(std::string_view name, engine::Json args = engine::Json::object()) const;

    std::shared_ptr<IAdsMediationSdk> sdk_;
    // Shared with the event handlers, which the SDK may run after this is gone.
    std::shared_ptr<EventLineWriter> writer_;
    std::vector<EventConnection> connections_;
};

}  // namespace sdk
