#pragma once
// The ad-mediation SDK as the game sees it: start-up, banner and MREC views, interstitial and
// rewarded ads, and their events. Events may arrive on any thread.

#include <string>
#include <vector>

#include "sdk/ads_mediation/ad_info.h"
#include "sdk/ads_mediation/ads_mediation_events.h"
#include "sdk/ads_mediation/sdk_event.h"

namespace sdk {

class IAdsMediationSdk {
public:
    virtual ~IAdsMediationSdk() = default;

    // Start-up: give the key, subscribe to the initialized event, then initialize.
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual SdkEvent<SdkConfiguration>& sdkInitializedEvent() = 0;
    virtual void ShowMediationDebugger() = 0;
    // The data-processing options of the one mediated network that asks for them.
    virtual void SetMediatedNetworkDataProcessingOptions(
        const std::vector<std::string>& options) = 0;

    virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual void CreateMrec(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void ShowMrec(const std::string& adUnitId) = 0;
    virtual void HideMrec(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                  const std::string& customData) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                const std::string& customData) = 0;

    virtual AdViewEvents& bannerEvents() = 0;
    virtual AdViewEvents& mrecEvents() = 0;
    virtual FullScreenAdEvents& interstitialEvents() = 0;
    virtual RewardedAdEvents& rewardedAdEvents() = 0;
};

}  // namespace sdk
