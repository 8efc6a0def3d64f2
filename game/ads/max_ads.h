#pragma once
// The ad library of a build with ads: drives the ad-mediation SDK and forwards its events to the
// ad manager's callback operations. It only translates; pacing, retries, completions and
// analytics stay in the ad manager.
//
// The SDK may raise its events on a thread of its own; the adapter moves each one to the main
// thread before it reaches the ad manager (the game's one thread hop for ads). Forwarding stops
// when the adapter is destroyed, even for a handler the SDK is running at that moment.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/ads/i_ad_library.h"
#include "game/ads/max_ads_units.h"
#include "sdk/ads_mediation/i_ads_mediation_sdk.h"

namespace game {

class AdManager;

class MaxAds : public IAdLibrary {
public:
    MaxAds(AdManager& adManager, std::shared_ptr<sdk::IAdsMediationSdk> sdk,
           const MaxAdsUnits& units);
    ~MaxAds() override;
    MaxAds(const MaxAds&) = delete;
    MaxAds& operator=(const MaxAds&) = delete;

    // Opens the SDK's mediation debugger once the SDK is ready.
    bool enableDebug = false;
    std::string bannerAdUnitId;
    std::string mrecAdUnitId;
    std::string interstatialAdUnitId;
    std::string rewardedAdUnitId;

    bool manuallyLoadAds() const override { return manuallyLoadAds_; }
    void SetManuallyLoadAds(bool value) override { manuallyLoadAds_ = value; }

    void Initialize(bool isTestModeEnabled) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void ShowMrec() override;
    void HideMrec() override;
    void LoadInterstitial() override;
    void LoadRewarded() override;
    void ShowInterstitial() override;
    void ShowRewarded() override;
    bool IsMrecReady() const override { return true; }
    bool IsInterReady() const override;
    bool IsRewardedReady() const override;

private:
    class Forwarder;
    using Action = void (*)(AdManager&, MaxAds&);

    void OnSdkInitialized(AdManager& adManager);
    void SetUpRewarded();
    void SetUpBanner();
    void SetUpInterstitial();
    void SetUpMrec();
    template <class... Args>
    void On(sdk::SdkEvent<Args...>& event, Action action);

    bool manuallyLoadAds_ = false;
    std::atomic<bool> setUp_ = false;
    std::string sdkKey_;
    std::shared_ptr<sdk::IAdsMediationSdk> sdk_;
    std::shared_ptr<Forwarder> forwarder_;
    std::mutex connectionsMutex_;
    std::vector<sdk::EventConnection> connections_;
};

}  // namespace game
