/*
 * Drives the game's ads: makes the ad library, asks it for ads and turns its events into
 * completions, pacing marks and log lines. Creation starts the library, and OnInitialized sets
 * adLibraryReady, the gate for most calls. A full-screen request in ShowAd is recorded in pending_
 * and arms an end flag before the library is called; the library's shown, closed and hidden
 * callbacks then move that request on until pending_ finishes it. The end flags let one close
 * through per arming, so a repeated event does not pay or log twice.
 */
#include "game/ads/ad_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/log.h"
#include "engine/present/event_system.h"
#include "game/ads/empty_ads.h"
#include "game/ads/max_ads.h"
#include "game/ads/max_ads_units.h"
#include "game/analytics/log_manager.h"
#include "sdk/ads_mediation/ad_impression_feed.h"
#include "sdk/ads_mediation/local_ads_mediation.h"
#include "sdk/ads_mediation/local_ads_mediation_driver.h"
#include "sdk/ads_mediation/local_ads_mediation_options.h"
#include "sdk/ads_mediation/recording_ads_mediation.h"
#include "sdk/analytics/analytics_sdks.h"

namespace game {

namespace {

using AdType = Enums::AdType;
using AdAction = Enums::AdAction;

// A fixed wait in seconds between start-up tries, unlike the load retries, whose wait doubles.
constexpr double kInitializeRetryDelay = 3;
constexpr int kLongestRetryExponent = 6;

// The form the game writes a bool in its debug lines.
std::string BoolText(bool value) {
    return value ? "True" : "False";
}

// 2, 4, 8, 16, 32, then 64 seconds for the first, second, ... consecutive failure.
double RetryDelay(int attempt) {
    return std::pow(2.0, std::min(kLongestRetryExponent, attempt));
}

}  // namespace

// --- creation --------------------------------------------------------------------------------

void AdManager::OnCreate() {
    // A duplicate stops here, before it makes an ad library of its own.
    if (!RegisterOrRemoveDuplicate()) return;
    // A request that got no answer leaves no ad on screen.
    pending_.onUnanswered = [this] { isFullScreenActive = false; };
    SetDefaultVariables();
    Initialize();
}

void AdManager::OnDestroy() {
    // Destroying the library stops its forwarding before this component goes.
    adLibrary.reset();
    impressionRelay_.Disconnect();
}

void AdManager::SetDefaultVariables() {
    // Pacing runs on wall time. The interstitial checks and MarkShown pass the same clock, and
    // must, or the elapsed times would mean nothing.
    pacing_.Start(time().WallNow());
}

// Runs at creation and again after each failed start-up, so it must stay repeatable: the adapter
// is replaced, while mediationSdk is kept and reused.
void AdManager::Initialize() {
    // A library made anew counts as not ready until it reports its own start-up.
    adLibraryReady = false;
    // adLibrary is set before its Initialize is called, because OnInitialized uses it and may be
    // reached from inside that call.
    adLibrary = isAdsEnabled ? MakeMediationAdapter() : std::make_unique<EmptyAds>(*this);
    adLibrary->Initialize(isTestMode);
}

std::unique_ptr<IAdLibrary> AdManager::MakeMediationAdapter() {
    const engine::Settings& settings = scene().settings();
    if (!mediationSdk) {
        auto standIn = std::make_shared<sdk::LocalAdsMediation>(
            sdk::LocalAdsMediationOptions::FromSettings(settings));
        scene().GetSystem<sdk::LocalAdsMediationDriver>().Drive(standIn);
        mediationSdk = standIn;
    }
    // Whatever SDK drives the ads, its paid impressions reach the analytics SDKs, and its calls
    // and events are recorded beside the analytics stand-ins' lines.
    impressionRelay_ = scene().GetSystem<sdk::AdImpressionFeed>().Relay(*mediationSdk);
    // The adapter gets the recording wrapper rather than the bare SDK, so the calls it makes pass
    // through the recorder.
    auto recorded = std::make_shared<sdk::RecordingAdsMediation>(
        mediationSdk,
        scene().GetSystem<sdk::AnalyticsSdks>().EventFile(sdk::RecordingAdsMediation::fileName));
    return std::make_unique<MaxAds>(*this, std::move(recorded), MaxAdsUnits::FromSettings(settings));
}

// --- requests --------------------------------------------------------------------------------

void AdManager::ShowAd(AdType adType, Completion returnCall, bool autoCall) {
    // Before the library is ready, a request with a callback is answered false at once and nothing
    // of it is stored. A banner request without a callback goes on and is dropped in LoadBanner.
    if (returnCall && !adLibraryReady) {
        returnCall(false);
        return;
    }
    // Kept for later events: the close, click and failure lines name the element that was selected
    // when the ad was asked for.
    lastClickedObjectName = autoCall ? "AutoInGame" : SelectedElementName();
    engine::Log::Info(ToString(adType) + "trying to show");
    // Copied, not moved, because the cases below still hand returnCall on.
    adClosedFunc = returnCall;
    switch (adType) {
        case AdType::banner:
            LoadBanner();
            break;
        case AdType::interstatial:
            // A refused interstitial is answered here, before pending_ or the end flag is touched,
            // so there is nothing to undo.
            if (!CanShowInterstatial()) {
                if (returnCall) returnCall(false);
                return;
            }
            // The request and its end flag are in place before the library is called. If the
            // library answered inside the call without them, TakeEnd would drop the close and the
            // request would not be settled by it.
            pending_.Begin(adType, std::move(returnCall), unansweredRequestTimeout);
            EndDue(adType) = true;
            adLibrary->ShowInterstitial();
            break;
        case AdType::rewardedVideo:
            if (!adLibrary) return;
            engine::Log::Info("Show Rewarded");
            pending_.Begin(adType, std::move(returnCall), unansweredRequestTimeout);
            EndDue(adType) = true;
            // Armed per request only, whereas OnRewardedShown arms the end flag too. One request
            // therefore logs at most one show, even if the library reports it twice.
            rewardedShowDue_ = true;
            adLibrary->ShowRewarded();
            engine::Log::Info("Show Rewarded Done");
            break;
        default:
            break;
    }
}

bool AdManager::CanShowInterstatial() {
    // Readiness is passed as a callback, not a value, so that pacing decides whether to ask.
    // Asking has a cost, since IsInterstatialReady may start a load.
    return pacing_.AllowsInterstitial(
        time().WallNow(), [this] { return IsInterstatialReady(); }, enableInterstatial);
}

bool AdManager::IsEnoughTimeElapsed() {
    return pacing_.IsEnoughTimeElapsed(time().WallNow());
}

// Not a pure question: with manual loading, finding no ad starts a load. The second check catches
// a library that has the ad by the time that call returns.
bool AdManager::IsInterstatialReady() {
    if (!adLibraryReady || !adLibrary) return false;
    engine::Log::Info("Checking inter ready");
    if (adLibrary->IsInterReady()) {
        engine::Log::Info("Inter is ready");
        return true;
    }
    engine::Log::Info("Inter is not ready");
    if (LoadsManually()) adLibrary->LoadInterstitial();
    return adLibrary->IsInterReady();
}

// Has the same side effect as IsInterstatialReady: a miss starts a load when loading is manual.
bool AdManager::IsRewardedReady() {
    if (!adLibraryReady || !adLibrary) return false;
    if (adLibrary->IsRewardedReady()) return true;
    if (LoadsManually()) adLibrary->LoadRewarded();
    return adLibrary->IsRewardedReady();
}

bool AdManager::IsMRecReady() {
    return adLibraryReady && adLibrary && adLibrary->IsMrecReady();
}

void AdManager::ShowMREC() {
    if (adLibraryReady && IsMRecReady()) adLibrary->ShowMrec();
}

void AdManager::HideMREC() {
    if (adLibraryReady && adLibrary) adLibrary->HideMrec();
}

// Also the target of delayed calls, so readiness and enableBanner are read when it runs, not when
// it was scheduled.
void AdManager::LoadBanner() {
    if (!adLibraryReady) return;
    engine::Log::Info("Load Banner");
    if (enableBanner) ShowBanner();
}

void AdManager::ShowBanner() {
    if (adLibraryReady && adLibrary) adLibrary->ShowBanner();
}

void AdManager::HideBanner() {
    if (adLibraryReady && adLibrary) adLibrary->HideBanner();
}

void AdManager::DestroyBanner() {
    if (adLibraryReady && adLibrary) adLibrary->DestroyBanner();
}

// When the selectedElement hook is set it replaces the scene lookup entirely: if it gives no name
// the result is "none", not the scene's selection.
std::string AdManager::SelectedElementName() const {
    std::optional<std::string> name = selectedElement ? selectedElement() : SceneSelectedElement();
    return name ? *name : "none";
}

std::optional<std::string> AdManager::SceneSelectedElement() const {
    engine::GameObject* selected =
        scene().GetSystem<engine::EventSystem>().currentSelectedGameObject();
    if (!selected) return std::nullopt;
    return selected->name();
}

// --- completions (main thread) ---------------------------------------------------------------

void AdManager::onInterstatialClosed() {
    if (!TakeEnd(AdType::interstatial)) return;
    if (LoadsManually()) adLibrary->LoadInterstitial();
    // Marked before the request finishes, so a callback that asks for another interstitial is
    // judged against this showing's time.
    pacing_.MarkShown(time().WallNow());
    // The interstitial's show is reported when it closes.
    LogAd(AdType::interstatial, AdAction::show, lastClickedObjectName);
    pending_.Finish(AdType::interstatial, true);
    isFullScreenActive = false;
}

void AdManager::RewardedClosed(bool isFinished) {
    if (!TakeEnd(AdType::rewardedVideo)) return;
    // Read before the completion, whose callback may ask for the next ad.
    const bool answersRequest = pending_.IsWaitingFor(AdType::rewardedVideo);
    if (LoadsManually()) adLibrary->LoadRewarded();
    engine::Log::Info("Rewarded Show" + BoolText(isFinished));
    // Only a finished video counts for pacing; one closed early leaves the last shown time as it
    // was.
    if (isFinished) {
        pacing_.MarkShown(time().WallNow());
        pending_.Finish(AdType::rewardedVideo, true);
        // A result can arrive after its request timed out. The end flag is still set then, so the
        // event gets this far, but reward_received is logged only if a request was waiting.
        if (answersRequest)
            LogAd(AdType::rewardedVideo, AdAction::reward_received, lastClickedObjectName);
        else
            engine::Log::Info("Rewarded result came after its request had ended; nothing paid");
        engine::Log::Info("Last Logged Object:" + lastClickedObjectName);
    } else {
        pending_.Finish(AdType::rewardedVideo, false);
        LogAd(AdType::rewardedVideo, AdAction::failed_show, lastClickedObjectName);
    }
    isFullScreenActive = false;
}

// --- callback operations of the ad library (main thread) --------------------------------------

void AdManager::OnInitialized() {
    adLibraryReady = true;
    Invoke(
        "LoadBanner", [this] { LoadBanner(); }, bannerShowDelay);
    // With manual loading, one ad of each full-screen kind is fetched now, ahead of the first
    // request.
    if (LoadsManually()) adLibrary->LoadInterstitial();
    if (LoadsManually()) adLibrary->LoadRewarded();
}

// Repeats the whole start-up, and a new failure comes back here, so the tries have no upper limit.
void AdManager::OnInitializeFailed() {
    Invoke(
        "Initialize", [this] { Initialize(); }, kInitializeRetryDelay);
}

void AdManager::OnBannerShown() {
    LogAd(AdType::banner, AdAction::show, "");
}

void AdManager::OnBannerClick() {
    LogAd(AdType::banner, AdAction::clicked, "");
}

void AdManager::OnBannerFailedToLoad() {
    Invoke(
        "LoadBanner", [this] { LoadBanner(); }, retryTimeOut);
}

void AdManager::OnInterstatialLoaded() {
    // Ends a run of failures: after waits of 2, 4 and 8 seconds, the next failure waits 2 again.
    retryAttemptInter = 0;
}

void AdManager::OnInterstatialFailedToLoad() {
    RetryInterstitialLoad();
    LogAd(AdType::interstatial, AdAction::failed_show, lastClickedObjectName);
}

void AdManager::OnInterstatialAdShown() {
    isFullScreenActive = true;
    // Armed here as well as in ShowAd, so an ad that appears after its earlier end was taken still
    // has its close handled.
    EndDue(AdType::interstatial) = true;
    engine::Log::Info("Inter Showing");
    // On screen: the request now waits for the close, however long the ad stays.
    pending_.OnShown(AdType::interstatial);
}

void AdManager::OnInterstatialAdClicked() {
    LogAd(AdType::interstatial, AdAction::clicked, lastClickedObjectName);
}

void AdManager::OnInterstatialAdClosed() {
    engine::Log::Info("Inter Closed");
    onInterstatialClosed();
}

// Logs only; a waiting request is answered by OnFullScreenAdNotShown, not here.
void AdManager::OnInterstatialAdShowFailed() {
    LogAd(AdType::interstatial, AdAction::failed_show, lastClickedObjectName);
}

void AdManager::OnRewardedFailedToLoad() {
    RetryRewardedLoad();
    LogAd(AdType::rewardedVideo, AdAction::failed_show, lastClickedObjectName);
}

// Handled as a failed load: one failed_show line and, with manual loading, a new load after the
// growing delay.
void AdManager::OnRewardedFailedToShow() {
    OnRewardedFailedToLoad();
}

void AdManager::OnRewardedShown() {
    if (TakeRewardedShow()) LogAd(AdType::rewardedVideo, AdAction::show, lastClickedObjectName);
    isFullScreenActive = true;
    EndDue(AdType::rewardedVideo) = true;
    engine::Log::Info("Rewarded Shown");
    pending_.OnShown(AdType::rewardedVideo);
}

void AdManager::OnRewardedClicked() {
    LogAd(AdType::rewardedVideo, AdAction::clicked, lastClickedObjectName);
}

void AdManager::OnRewardedClosed(bool isFinished) {
    RewardedClosed(isFinished);
}

// The result and the hiding are separate events. If the result came first, no request is waiting
// and only the full-screen flag is cleared.
void AdManager::OnRewardedHidden() {
    // Its result may still be on its way; without one the request settles as not rewarded.
    if (pending_.IsWaitingFor(AdType::rewardedVideo))
        pending_.OnHidden(AdType::rewardedVideo, rewardedResultGrace);
    else
        isFullScreenActive = false;  // an ad shown after its request gave up has gone
}

// Answers false without marking pacing, so an ad that did not appear does not hold back the next
// one.
void AdManager::OnFullScreenAdNotShown(AdType adType) {
    if (!pending_.IsWaitingFor(adType)) return;
    engine::Log::Info(ToString(adType) + " not shown");
    pending_.Finish(adType, false);
}

void AdManager::OnMrecShown() {
    LogAd(AdType::mrec, AdAction::show, "pause");
}

void AdManager::OnMrecClicked() {
    LogAd(AdType::mrec, AdAction::clicked, "pause");
}

void AdManager::OnMrecFailedToLoad() {
    LogAd(AdType::mrec, AdAction::failed_show, "pause");
}

void AdManager::RetryInterstitialLoad() {
    if (!LoadsManually()) return;
    // Raised before the delay is worked out, so the first failure passes 1 and waits 2 seconds;
    // the seventh passes 7, is capped at 6 and waits 64.
    ++retryAttemptInter;
    // Captures this rather than the library, so a load scheduled before Initialize replaced the
    // adapter goes to the new one.
    auto load = [this] { adLibrary->LoadInterstitial(); };
    Invoke("LoadInterstitial", load, RetryDelay(retryAttemptInter));
}

void AdManager::RetryRewardedLoad() {
    if (!LoadsManually()) return;
    ++retryAttemptRewarded;
    auto load = [this] { adLibrary->LoadRewarded(); };
    Invoke("LoadRewarded", load, RetryDelay(retryAttemptRewarded));
}

bool AdManager::TakeEnd(AdType adType) {
    // Reads and clears the flag in one step: the first close after arming gets true, a second gets
    // false until the flag is armed again.
    if (std::exchange(EndDue(adType), false)) return true;
    engine::Log::Info(ToString(adType) + " end already taken; ignored");
    return false;
}

bool AdManager::TakeRewardedShow() {
    if (std::exchange(rewardedShowDue_, false)) return true;
    engine::Log::Info("rewardedVideo shown again; not reported");
    return false;
}

// Gives a reference so that callers can both arm and take the flag. Types other than rewardedVideo
// share the interstitial's flag, so another full-screen type would need one of its own.
bool& AdManager::EndDue(AdType adType) {
    return adType == AdType::rewardedVideo ? rewardedEndDue_ : interstitialEndDue_;
}

void AdManager::LogAd(AdType adType, AdAction adAction, const std::string& placement) const {
    // Without a LogManager the line is dropped and the ad flow carries on.
    if (LogManager* hub = LogManager::instance.Get()) hub->LogAd(adType, adAction, placement);
}

}  // namespace game
