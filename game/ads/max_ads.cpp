#include "game/ads/max_ads.h"

#include "game/ads/ad_manager.h"

#include <thread>

#include "engine/scene/scene.h"

namespace game {

// Holds the targets of the SDK's handlers and moves each event to the main thread: the one
// place where the SDK's threads meet the game. On the main thread a handler runs at once, under
// the lock, so once Detach has returned no handler is inside the adapter or the ad manager; from
// any other thread it is posted and runs at the next frame, if the adapter is still there.
class MaxAds::Forwarder : public std::enable_shared_from_this<Forwarder> {
public:
    Forwarder(AdManager& adManager, MaxAds& adapter)
        : adManager_(&adManager),
          adapter_(&adapter),
          mainThread_(&adManager.scene().mainThread()),
          mainThreadId_(std::this_thread::get_id()) {}

    void Call(Action action) {
        if (std::this_thread::get_id() != mainThreadId_) {
            Post(action);
            return;
        }
        std::lock_guard lock(mutex_);
        if (adManager_) action(*adManager_, *adapter_);
    }

    void Detach() {
        std::lock_guard lock(mutex_);
        adManager_ = nullptr;
        adapter_ = nullptr;
    }

private:
    void Post(Action action) {
        std::lock_guard lock(mutex_);
        if (!adManager_) return;
        mainThread_->Post([weak = weak_from_this(), action] {
            if (auto self = weak.lock()) self->Call(action);
        });
    }

    // Recursive: an SDK that raises an event from inside a call made by a handler re-enters here.
    std::recursive_mutex mutex_;
    AdManager* adManager_;
    MaxAds* adapter_;
    engine::MainThreadDispatcher* mainThread_;
    std::thread::id mainThreadId_;
};

MaxAds::MaxAds(AdManager& adManager, std::shared_ptr<sdk::IAdsMediationSdk> sdk,
               const MaxAdsUnits& units)
    : bannerAdUnitId(units.bannerAdUnitId),
      mrecAdUnitId(units.mrecAdUnitId),
      interstatialAdUnitId(units.interstatialAdUnitId),
      rewardedAdUnitId(units.rewardedAdUnitId),
      sdkKey_(units.sdkKey),
      sdk_(std::move(sdk)),
      forwarder_(std::make_shared<Forwarder>(adManager, *this)) {}

MaxAds::~MaxAds() {
    forwarder_->Detach();
    std::lock_guard lock(connectionsMutex_);
    connections_.clear();
}

template <class... Args>
void MaxAds::On(sdk::SdkEvent<Args...>& event, Action action) {
    auto connection = event.Subscribe(
        [forwarder = forwarder_, action](const Args&...) { forwarder->Call(action); });
    std::lock_guard lock(connectionsMutex_);
    connections_.push_back(std::move(connection));
}

void MaxAds::Initialize(bool) {
    manuallyLoadAds_ = true;
    On(sdk_->sdkInitializedEvent(),
       [](AdManager& ads, MaxAds& adapter) { adapter.OnSdkInitialized(ads); });
    sdk_->SetSdkKey(sdkKey_);
    sdk_->InitializeSdk();
    // An adapter made again after a failed start-up may find the SDK up already; an SDK need
    // not report its start-up a second time, so the set-up runs now.
    if (sdk_->IsInitialized())
        forwarder_->Call([](AdManager& ads, MaxAds& adapter) { adapter.OnSdkInitialized(ads); });
}

void MaxAds::OnSdkInitialized(AdManager& adManager) {
    // The SDK's report and the check above may both arrive; the set-up runs once.
    if (setUp_.exchange(true)) return;
    if (enableDebug) sdk_->ShowMediationDebugger();
    SetUpRewarded();
    SetUpBanner();
    SetUpInterstitial();
    SetUpMrec();
    sdk_->SetMediatedNetworkDataProcessingOptions({});
    adManager.OnInitialized();
}

// Events not listed in a set-up below (banner and MREC expanded and collapsed, interstitial and
// rewarded revenue, banner loaded) lead to nothing, so they get no handler.

void MaxAds::SetUpRewarded() {
    auto& events = sdk_->rewardedAdEvents();
    On(events.loaded, [](AdManager& ads, MaxAds&) { ads.OnRewardedLoaded(); });
    On(events.loadFailed, [](AdManager& ads, MaxAds&) { ads.OnRewardedFailedToLoad(); });
    On(events.displayed, [](AdManager& ads, MaxAds&) { ads.OnRewardedShown(); });
    On(events.displayFailed, [](AdManager& ads, MaxAds&) {
        ads.OnRewardedFailedToShow();
        ads.OnFullScreenAdNotShown(Enums::AdType::rewardedVideo);
    });
    On(events.clicked, [](AdManager& ads, MaxAds&) { ads.OnRewardedClicked(); });
    On(events.rewardReceived, [](AdManager& ads, MaxAds&) { ads.OnRewardedClosed(true); });
    // A hidden rewarded ad carries no result: load the next one, and let the ad manager settle a
    // request that is still waiting for its result.
    On(events.hidden, [](AdManager& ads, MaxAds& adapter) {
        adapter.LoadRewarded();
        ads.OnRewardedHidden();
    });
}

void MaxAds::SetUpBanner() {
    sdk_->CreateBanner(bannerAdUnitId, sdk::AdViewPosition::BottomCenter);
    auto& events = sdk_->bannerEvents();
    On(events.loadFailed, [](AdManager& ads, MaxAds&) { ads.OnBannerFailedToLoad(); });
    On(events.clicked, [](AdManager& ads, MaxAds&) { ads.OnBannerClick(); });
    // Each paid banner impression counts as a banner show.
    On(events.revenuePaid, [](AdManager& ads, MaxAds&) { ads.OnBannerShown(); });
}

void MaxAds::SetUpInterstitial() {
    auto& events = sdk_->interstitialEvents();
    On(events.loaded, [](AdManager& ads, MaxAds&) { ads.OnInterstatialLoaded(); });
    On(events.loadFailed, [](AdManager& ads, MaxAds&) { ads.OnInterstatialFailedToLoad(); });
    On(events.displayed, [](AdManager& ads, MaxAds&) { ads.OnInterstatialAdShown(); });
    // A display failure is retried like a failed load.
    On(events.displayFailed, [](AdManager& ads, MaxAds&) {
        ads.OnInterstatialFailedToLoad();
        ads.OnFullScreenAdNotShown(Enums::AdType::interstatial);
    });
    On(events.clicked, [](AdManager& ads, MaxAds&) { ads.OnInterstatialAdClicked(); });
    On(events.hidden, [](AdManager& ads, MaxAds&) { ads.OnInterstatialAdClosed(); });
    LoadInterstitial();
}

void MaxAds::SetUpMrec() {
    sdk_->CreateMrec(mrecAdUnitId, sdk::AdViewPosition::Centered);
    auto& events = sdk_->mrecEvents();
    On(events.loaded, [](AdManager& ads, MaxAds&) { ads.OnMrecLoaded(); });
    On(events.loadFailed, [](AdManager& ads, MaxAds&) { ads.OnMrecFailedToLoad(); });
    On(events.clicked, [](AdManager& ads, MaxAds&) { ads.OnMrecClicked(); });
    // Each paid MREC impression counts as an MREC show.
    On(events.revenuePaid, [](AdManager& ads, MaxAds&) { ads.OnMrecShown(); });
}

void MaxAds::ShowBanner() {
    sdk_->ShowBanner(bannerAdUnitId);
}
void MaxAds::HideBanner() {
    sdk_->HideBanner(bannerAdUnitId);
}
void MaxAds::DestroyBanner() {
    sdk_->DestroyBanner(bannerAdUnitId);
}
void MaxAds::ShowMrec() {
    sdk_->ShowMrec(mrecAdUnitId);
}
void MaxAds::HideMrec() {
    sdk_->HideMrec(mrecAdUnitId);
}
void MaxAds::LoadInterstitial() {
    sdk_->LoadInterstitial(interstatialAdUnitId);
}
void MaxAds::LoadRewarded() {
    sdk_->LoadRewardedAd(rewardedAdUnitId);
}

// An ad the SDK has not got ready is not shown; the waiting request hears so at once.
void MaxAds::ShowInterstitial() {
    if (sdk_->IsInterstitialReady(interstatialAdUnitId))
        sdk_->ShowInterstitial(interstatialAdUnitId, "", "");
    else
        forwarder_->Call([](AdManager& ads, MaxAds&) {
            ads.OnFullScreenAdNotShown(Enums::AdType::interstatial);
        });
}

void MaxAds::ShowRewarded() {
    if (sdk_->IsRewardedAdReady(rewardedAdUnitId))
        sdk_->ShowRewardedAd(rewardedAdUnitId, "", "");
    else
        forwarder_->Call([](AdManager& ads, MaxAds&) {
            ads.OnFullScreenAdNotShown(Enums::AdType::rewardedVideo);
        });
}

bool MaxAds::IsInterReady() const {
    return sdk_->IsInterstitialReady(interstatialAdUnitId);
}
bool MaxAds::IsRewardedReady() const {
    return sdk_->IsRewardedAdReady(rewardedAdUnitId);
}

}  // namespace game
