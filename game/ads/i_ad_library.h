#pragma once
// The ad library the ad manager drives: the mediation adapter, or the one that shows nothing.
// A library reports back through the ad manager's callback operations; it calls
// AdManager::OnInitialized() once its start-up has finished.

namespace game {

class IAdLibrary {
public:
    virtual ~IAdLibrary() = default;

    // True when the ad manager must ask for interstitial and rewarded loads itself.
    virtual bool manuallyLoadAds() const = 0;
    virtual void SetManuallyLoadAds(bool value) = 0;

    virtual void Initialize(bool isTestModeEnabled) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowMrec() = 0;
    virtual void HideMrec() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewarded() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded() = 0;
    virtual bool IsMrecReady() const = 0;
    virtual bool IsInterReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
};

}  // namespace game
