#pragma once
// The one place through which the game asks for advertising. It owns the ad library, decides
// whether an interstitial may be shown now (pacing, readiness, switch), completes each request,
// starts the banner, retries failed loads with back-off and reports ad events to the logging hub.
//
// Threads: everything here runs on the main thread. The ad library moves the SDK's events to the
// main thread once, where they leave the SDK (see MaxAds), so the callback operations, and with
// them the two completions (interstitial closed, rewarded result), always run there.
// Pacing (the last full-screen ad's end, the interval, the gate) lives in AdPacing; its two
// fields are reachable here under their usual names.
//
// Completions: an interstitial or rewarded request handed to the library completes exactly once,
// on the main thread — true when the interstitial closes or the reward is earned, false when the
// rewarded ad is reported as ended without reward. A request the library reports as not shown
// (no ad ready, a display failure) completes with false at once; a rewarded ad hidden without a
// result completes with false rewardedResultGrace seconds later unless its result comes first; a
// request that gets no answer at all completes with false once unansweredRequestTimeout seconds
// of unscaled time have passed. While its ad is on screen it waits as long as the ad stays. A
// newer request completes a still-waiting older one with false.
// An ad's end (closed, or its result) is taken once, for the request it answers or for an ad shown
// after its request gave up; a repeated end is ignored, and a rewarded ad's show is reported once
// a request. A reward that answers no request pays nothing and is not reported as received.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/reactive/observable_value.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_pacing.h"
#include "game/ads/i_ad_library.h"
#include "game/ads/pending_ad_request.h"
#include "game/shared/enums.h"
#include "game/shared/singleton.h"
#include "sdk/ads_mediation/i_ads_mediation_sdk.h"

namespace game {

// One live instance, `instance`; a duplicate removes its object without a debug line, and the
// object does not outlive its scene.
class AdManager
    : public Singleton<AdManager, SingletonOptions{.logDuplicate = false, .persistent = false}> {
    // First, so the fields that refer into it below have it in place.
    AdPacing pacing_;

public:
    using Completion = std::function<void(bool)>;
    // The name of the UI element the event system has selected at this moment, if any.
    using SelectedElementSource = std::function<std::optional<std::string>()>;

    std::string lastClickedObjectName;
    std::unique_ptr<IAdLibrary> adLibrary;
    bool enableBanner = false;
    // End of the last completed full-screen ad (wall clock).
    engine::WallTime& lastAdShownTime = pacing_.lastAdShownTime;
    bool isFullScreenActive = false;
    int& adsShownInterval = pacing_.adsShownInterval;
    int bannerShowDelay = 10;
    // The callback of the latest request.
    Completion adClosedFunc;
    bool isTestMode = false;
    bool isAdsEnabled = false;
    bool enableInterstatial = true;
    bool enableAudioAds = false;
    engine::ObservableValue<bool> inGameAdsEnabled{false};
    bool adLibraryReady = false;
    int retryTimeOut = 10;
    int retryAttemptRewarded = 0;
    int retryAttemptInter = 0;

    // Set on the scene object. The SDK the mediation adapter drives; when none is given, a local
    // stand-in moved on by the scene's clock is made.
    std::shared_ptr<sdk::IAdsMediationSdk> mediationSdk;
    // Where the placement name comes from; by default the UI element the player pressed last.
    SelectedElementSource selectedElement;
    double unansweredRequestTimeout = 10;
    // How long a rewarded ad hidden without its result waits for a late reward event.
    double rewardedResultGrace = 1;

    void OnCreate() override;
    void OnDestroy() override;
    void SetDefaultVariables();
    // Creates the ad library (the mediation adapter when ads are enabled) and starts it.
    void Initialize();

    // Requests for the rest of the game (main thread).
    void ShowAd(Enums::AdType adType, Completion returnCall, bool autoCall);
    bool CanShowInterstatial();
    bool IsEnoughTimeElapsed();
    bool IsInterstatialReady();
    bool IsRewardedReady();
    bool IsMRecReady();
    void ShowMREC();
    void HideMREC();
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    // Callback operations of the ad library (main thread).
    void OnInitialized();
    void OnInitializeFailed();
    void OnBannerLoaded() {}
    void OnBannerShown();
    void OnBannerClick();
    void OnBannerFailedToLoad();
    void OnInterstatialLoaded();
    void OnInterstatialFailedToLoad();
    void OnInterstatialAdShown();
    void OnInterstatialAdClicked();
    void OnInterstatialAdClosed();
    void OnInterstatialAdShowFailed();
    void OnRewardedLoaded() {}
    void OnRewardedFailedToLoad();
    void OnRewardedFailedToShow();
    void OnRewardedShown();
    void OnRewardedClicked();
    void OnRewardedClosed(bool isFinished);
    // The rewarded ad left the screen; its result may or may not have come.
    void OnRewardedHidden();
    // The library will not display the requested ad (none ready, or its display failed).
    void OnFullScreenAdNotShown(Enums::AdType adType);
    void OnMrecLoaded() {}
    void OnMrecShown();
    void OnMrecClicked();
    void OnMrecFailedToLoad();

private:
    void onInterstatialClosed();
    void RewardedClosed(bool isFinished);
    std::unique_ptr<IAdLibrary> MakeMediationAdapter();
    bool LoadsManually() const { return adLibrary && adLibrary->manuallyLoadAds(); }
    void RetryInterstitialLoad();
    void RetryRewardedLoad();
    std::string SelectedElementName() const;
    std::optional<std::string> SceneSelectedElement() const;
    void LogAd(Enums::AdType adType, Enums::AdAction adAction, const std::string& placement) const;
    // True once for each request or shown ad of this type: its end may be taken now.
    bool TakeEnd(Enums::AdType adType);
    bool& EndDue(Enums::AdType adType);
    // True once for each rewarded request: its show is reported now.
    bool TakeRewardedShow();

    PendingAdRequest pending_{*this};
    bool interstitialEndDue_ = false;
    bool rewardedEndDue_ = false;
    bool rewardedShowDue_ = false;
    sdk::EventConnection impressionRelay_;
};

}  // namespace game
