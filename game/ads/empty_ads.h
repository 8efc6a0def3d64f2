#pragma once
// The ad library of a build without ads. It never reports its start-up, so the ad manager keeps
// counting it as not ready and answers every request with false at once.

#include "game/ads/i_ad_library.h"

namespace game {

class AdManager;

class EmptyAds : public IAdLibrary {
public:
    explicit EmptyAds(AdManager& adManager) : adManager_(adManager) {}

    bool manuallyLoadAds() const override { return manuallyLoadAds_; }
    void SetManuallyLoadAds(bool value) override { manuallyLoadAds_ = value; }

    void Initialize(bool) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void ShowMrec() override {}
    void HideMrec() override {}
    void LoadInterstitial() override {}
    void LoadRewarded() override {}
    void ShowInterstitial() override {}
    // Reports a finished rewarded ad.
    void ShowRewarded() override;
    bool IsMrecReady() const override { return true; }
    bool IsInterReady() const override { return true; }
    bool IsRewardedReady() const override { return true; }

private:
    AdManager& adManager_;
    bool manuallyLoadAds_ = false;
};

}  // namespace game
