#pragma once
// The one place through which the game asks for advertising. It owns the ad library, decides
// whether an interstitial may be shown now (pacing, readiness, switch), completes each request,
// starts the banner, retries failed loads with back-off and reports ad events to the logging hub.
//
// Threads: the library may call the callback operations from any thread. The two completions
// (interstitial closed, rewarded result) are always posted to the main thread; any other
// callback operation called off the main thread is moved there whole, so flags, counters,
// delayed calls and analytics are touched on the main thread only.
//
// Completions: an interstitial or rewarded request handed to the library completes exactly once,
// on the main thread — true when the interstitial closes or the reward is earned, false when the
// rewarded ad is reported as ended without reward. A request that gets no answer (its ad is never
// displayed, or a rewarded ad is hidden without a result) completes with false once
// unansweredRequestTimeout seconds of unscaled time have passed; while its ad is on screen it
// waits as long as the ad stays. A newer request completes a still-waiting older one with false.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/reactive/observable_value.h"
#include "engine/scene/scene.h"
#include "game/ads/i_ad_library.h"
#include "game/ads/pending_ad_request.h"
#include "game/shared/enums.h"
#include "sdk/ads_mediation/i_ads_mediation_sdk.h"

namespace game {

class AdManager : public engine::Component {
public:
    using Completion = std::function<void(bool)>;
    // The name of the UI element the event system has selected at this moment, if any.
    using SelectedElementSource = std::function<std::optional<std::string>()>;

    std::string lastClickedObjectName;
    static inline engine::ComponentRef<AdManager> instance;
    std::unique_ptr<IAdLibrary> adLibrary;
    bool enableBanner = false;
    // End of the last completed full-screen ad (wall clock).
    engine::WallTime lastAdShownTime{};
    bool isFullScreenActive = false;
    int adsShownInterval = 30;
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

    // Callback operations of the ad library (any thread).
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
    void RunOnMainThread(std::function<void()> work);
    void PostToMainThread(std::function<void()> work);

    PendingAdRequest pending_{*this};
    std::thread::id mainThreadId_;
};

}  // namespace game
