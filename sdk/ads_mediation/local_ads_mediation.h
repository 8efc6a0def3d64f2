#pragma once
// A local stand-in for the outside ad-mediation SDK, so the game runs and tests can steer ads.
//
// Time moves only with Tick(now) (the scene's unscaled time through LocalAdsMediationDriver, or
// a test's own numbers): start-up ends initializeDelay after InitializeSdk, a load is answered
// loadDelay after it was asked for (filled with probability fillRate, else "no fill"), a rewarded
// ad earns its reward rewardedDuration after it was shown. Events are handed to a delivery
// thread of their own, as a real SDK may do; Flush() waits until they have been delivered, and
// Tick does so before it moves time on, so the same calls always give the same events.
//
// A fault (SetFault, or the options) makes shown full-screen ads misbehave: never answer,
// answer twice, or answer late from a thread of their own (see AdFault).
//
// With an empty SDK key the stand-in runs in test mode and serves test ads for any ad unit;
// otherwise ad unit ids must be 16 lower-case hexadecimal digits. Neither the key nor the ids
// are ever logged.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/ads_mediation/ad_inventory.h"
#include "sdk/ads_mediation/ad_overlay.h"
#include "sdk/ads_mediation/ad_timeline.h"
#include "sdk/ads_mediation/ad_view_set.h"
#include "sdk/ads_mediation/event_delivery_thread.h"
#include "sdk/ads_mediation/i_ads_mediation_sdk.h"
#include "sdk/ads_mediation/local_ads_mediation_options.h"

namespace sdk {

class LocalAdsMediation final : public IAdsMediationSdk {
public:
    explicit LocalAdsMediation(LocalAdsMediationOptions options = {});

    void SetSdkKey(const std::string& sdkKey) override;
    void InitializeSdk() override;
    bool IsInitialized() const override;
    SdkEvent<SdkConfiguration>& sdkInitializedEvent() override { return initializedEvent_; }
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

    AdViewEvents& bannerEvents() override { return bannerEvents_; }
    AdViewEvents& mrecEvents() override { return mrecEvents_; }
    FullScreenAdEvents& interstitialEvents() override { return interstitialEvents_; }
    RewardedAdEvents& rewardedAdEvents() override { return rewardedEvents_; }

    // Moves the stand-in's time on to now (earlier times are ignored) and fires what falls due.
    // It first waits for the events raised so far to be delivered. Never call it from a handler.
    void Tick(double now);
    // Waits until every event raised so far has been delivered. Never call it from a handler.
    void Flush();
    std::thread::id deliveryThreadId() const { return delivery_.id(); }
    // The thread that delivers late answers.
    std::thread::id lateDeliveryThreadId() const { return lateDelivery_.id(); }
    bool isTestMode() const;
    std::optional<std::vector<std::string>> mediatedNetworkDataProcessingOptions() const;

    // Controls for tests, scripts and front-ends.
    void SetFillRate(double rate);
    // The next load asked for (of any format) fails.
    void FailNextLoad();
    // The next show of a ready full-screen ad fails to display.
    void FailNextShow();
    // The player's close button: false when nothing is on screen or the interstitial may not
    // be closed yet. Closing a rewarded ad before its reward forfeits the reward.
    bool CloseAd();
    bool ClickAd();
    // Ends the rewarded countdown now, with its reward.
    bool EarnReward();
    // Closes the rewarded ad now, without its reward.
    bool RefuseReward();
    void ClickBanner();
    void ClickMrec();
    // From the next show on; lateBy (seconds, when given) is how late a late answer comes.
    void SetFault(AdFault fault, std::optional<double> lateBy = std::nullopt);
    AdFault fault() const;

    std::optional<AdOverlay> overlay() const;
    std::vector<AdViewOnScreen> viewsOnScreen() const;

private:
    struct FullScreenSlot {
        enum class State { Idle, Loading, Ready };
        State state = State::Idle;
    };
    struct OnScreen {
        AdFormat format;
        std::string adUnitId;
        std::string placement;
        std::uint64_t serial;
        double shownAt;
        bool rewardEarned;
    };

    // The helpers below run with mutex_ held.
    void LoadFullScreen(AdFormat format, const std::string& adUnitId);
    void FinishFullScreenLoad(AdFormat format, const std::string& adUnitId, bool doomed);
    bool IsFullScreenReady(AdFormat format, const std::string& adUnitId) const;
    void ShowFullScreen(AdFormat format, const std::string& adUnitId, const std::string& placement);
    void GrantReward();
    // Raises an event of a shown ad as the fault says.
    template <class... Args>
    void RaiseAnswer(const SdkEvent<Args...>& event, std::type_identity_t<Args>... args);
    void CloseFullScreen();
    std::map<std::string, FullScreenSlot>& FullScreenSlots(AdFormat format);
    FullScreenAdEvents& FullScreenEvents(AdFormat format);

    mutable std::mutex mutex_;
    LocalAdsMediationOptions options_;
    AdInventory inventory_;
    AdTimeline timeline_;
    std::uint64_t nextShowSerial_ = 0;
    std::string sdkKey_;
    bool initializing_ = false;
    bool initialized_ = false;
    bool failNextShow_ = false;
    std::optional<std::vector<std::string>> dataProcessingOptions_;
    std::map<std::string, FullScreenSlot> interstitials_;
    std::map<std::string, FullScreenSlot> rewardedAds_;
    std::optional<OnScreen> onScreen_;

    SdkEvent<SdkConfiguration> initializedEvent_;
    AdViewEvents bannerEvents_;
    AdViewEvents mrecEvents_;
    FullScreenAdEvents interstitialEvents_;
    RewardedAdEvents rewardedEvents_;
    // Stops (joining its thread) before the events it delivers go away.
    EventDeliveryThread delivery_;
    EventDeliveryThread lateDelivery_;
    AdViewSet banners_;
    AdViewSet mrecs_;
};

}  // namespace sdk
