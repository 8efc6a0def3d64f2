/*
 * Plays an ad-mediation SDK on a clock that moves only with Tick. Calls change state under mutex_
 * and set timers; Tick fires these to finish start-up and loads and to grant rewards. Events are
 * queued on delivery_, or on lateDelivery_ for late answers, so handlers run outside the lock and
 * may call back in. A full-screen slot goes from Idle through Loading to Ready, and back to Idle
 * when its ad is used; onScreen_ holds at most one ad. The private helpers expect mutex_ to be
 * held already.
 */
#include "sdk/ads_mediation/local_ads_mediation.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"

namespace sdk {

// The view sets keep a reference to the options, so they are given the member options_, not the
// parameter, which is gone once construction ends.
LocalAdsMediation::LocalAdsMediation(LocalAdsMediationOptions options)
    : options_(options),
      inventory_(options.fillRate, options.seed),
      banners_(AdFormat::Banner, bannerEvents_, timeline_, delivery_, inventory_, options_),
      mrecs_(AdFormat::Mrec, mrecEvents_, timeline_, delivery_, inventory_, options_) {}

// --- start-up and time -----------------------------------------------------------------------

void LocalAdsMediation::SetSdkKey(const std::string& sdkKey) {
    std::lock_guard lock(mutex_);
    sdkKey_ = sdkKey;
}

void LocalAdsMediation::InitializeSdk() {
    std::lock_guard lock(mutex_);
    // A repeated call, during start-up or after it, must not set a second timer, or the
    // initialized event would come twice.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    inventory_.SetTestMode(sdkKey_.empty());
    // Timer actions run inside Tick with mutex_ already held, so they change state without
    // locking.
    timeline_.After(options_.initializeDelay, [this] {
        initializing_ = false;
        initialized_ = true;
        engine::Log::Info(inventory_.testMode() ? "Ads mediation ready (test mode)"
                                                : "Ads mediation ready");
        delivery_.Raise(initializedEvent_, SdkConfiguration{true, inventory_.testMode()});
    });
}

bool LocalAdsMediation::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

bool LocalAdsMediation::isTestMode() const {
    std::lock_guard lock(mutex_);
    return inventory_.testMode();
}

void LocalAdsMediation::ShowMediationDebugger() {
    engine::Log::Info("Ads mediation debugger: no mediated networks in this build");
}

void LocalAdsMediation::SetMediatedNetworkDataProcessingOptions(
    const std::vector<std::string>& options) {
    std::lock_guard lock(mutex_);
    dataProcessingOptions_ = options;
}

std::optional<std::vector<std::string>> LocalAdsMediation::mediatedNetworkDataProcessingOptions()
    const {
    std::lock_guard lock(mutex_);
    return dataProcessingOptions_;
}

void LocalAdsMediation::Tick(double now) {
    // Handlers may call back into the SDK (a reload when an ad is hidden); letting them finish
    // first makes those calls happen at the time of the event that led to them, however fast
    // the delivery thread runs.
    Flush();
    std::lock_guard lock(mutex_);
    timeline_.Tick(now);
}

// Must be called without mutex_ held: a handler that calls back into the SDK needs the lock to
// finish, and the wait would not end.
void LocalAdsMediation::Flush() {
    delivery_.Flush();
    lateDelivery_.Flush();
}

// Without lateBy the earlier delay stays, and a negative one becomes 0. Only answers raised from
// now on are affected; late ones already set keep their due time.
void LocalAdsMediation::SetFault(AdFault fault, std::optional<double> lateBy) {
    std::lock_guard lock(mutex_);
    options_.fault = fault;
    if (lateBy) options_.lateBy = std::max(0.0, *lateBy);
}

AdFault LocalAdsMediation::fault() const {
    std::lock_guard lock(mutex_);
    return options_.fault;
}

// Show answers go through here so that the fault can act on them; load results, clicks and paid
// impressions use delivery_ directly. The argument types come from the event alone, so the
// arguments convert to what it declares.
template <class... Args>
void LocalAdsMediation::RaiseAnswer(const SdkEvent<Args...>& event,
                                    std::type_identity_t<Args>... args) {
    switch (options_.fault) {
        case AdFault::never:
            return;
        case AdFault::twice:
            delivery_.Raise(event, args...);
            delivery_.Raise(event, args...);
            return;
        case AdFault::late:
            // The timeline waits, then the second thread raises the event: with lateBy 3, an
            // answer raised at 12 is posted when Tick reaches 15. The arguments are copied because
            // the caller's are gone by then; the event is held by reference and must outlive the
            // timer.
            timeline_.After(options_.lateBy,
                            [this, &event, args...] { lateDelivery_.Raise(event, args...); });
            return;
        case AdFault::none:
            delivery_.Raise(event, args...);
            return;
    }
}

void LocalAdsMediation::SetFillRate(double rate) {
    std::lock_guard lock(mutex_);
    inventory_.SetFillRate(rate);
}

void LocalAdsMediation::FailNextLoad() {
    std::lock_guard lock(mutex_);
    inventory_.FailNextLoad();
}

// The request stays set through shows refused because another ad is up or none is ready; the first
// show that gets past both checks uses it.
void LocalAdsMediation::FailNextShow() {
    std::lock_guard lock(mutex_);
    failNextShow_ = true;
}

// --- interstitial and rewarded loads ---------------------------------------------------------

void LocalAdsMediation::LoadInterstitial(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    LoadFullScreen(AdFormat::Interstitial, adUnitId);
}

void LocalAdsMediation::LoadRewardedAd(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    LoadFullScreen(AdFormat::Rewarded, adUnitId);
}

bool LocalAdsMediation::IsInterstitialReady(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    return IsFullScreenReady(AdFormat::Interstitial, adUnitId);
}

bool LocalAdsMediation::IsRewardedAdReady(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    return IsFullScreenReady(AdFormat::Rewarded, adUnitId);
}

void LocalAdsMediation::LoadFullScreen(AdFormat format, const std::string& adUnitId) {
    auto& events = FullScreenEvents(format);
    // Fails at once and leaves no slot behind, so the same load can simply be asked for again
    // after start-up.
    if (!initialized_) {
        delivery_.Raise(events.loadFailed, adUnitId,
                        AdError{NotInitialized, "SDK not initialized"});
        return;
    }
    FullScreenSlot& slot = FullScreenSlots(format)[adUnitId];
    // A second request joins the load under way, and one event answers both.
    if (slot.state == FullScreenSlot::State::Loading) return;
    // An ad already held is announced again at once, without using up a forced failure.
    if (slot.state == FullScreenSlot::State::Ready) {
        delivery_.Raise(events.loaded, adUnitId, inventory_.Info(format, adUnitId));
        return;
    }
    slot.state = FullScreenSlot::State::Loading;
    // Taken when the load starts, not when it ends, so the forced failure belongs to the first
    // load started after FailNextLoad, whichever ad unit that is.
    bool doomed = inventory_.TakeFailNextLoad();
    timeline_.After(options_.loadDelay, [this, format, adUnitId, doomed] {
        FinishFullScreenLoad(format, adUnitId, doomed);
    });
}

void LocalAdsMediation::FinishFullScreenLoad(AdFormat format, const std::string& adUnitId,
                                             bool doomed) {
    FullScreenSlot& slot = FullScreenSlots(format)[adUnitId];
    auto& events = FullScreenEvents(format);
    if (auto error = inventory_.LoadOutcome(adUnitId, doomed)) {
        // Back to Idle, or later requests would be swallowed as if this load were still running.
        slot.state = FullScreenSlot::State::Idle;
        delivery_.Raise(events.loadFailed, adUnitId, *error);
        return;
    }
    slot.state = FullScreenSlot::State::Ready;
    delivery_.Raise(events.loaded, adUnitId, inventory_.Info(format, adUnitId));
}

bool LocalAdsMediation::IsFullScreenReady(AdFormat format, const std::string& adUnitId) const {
    const auto& slots = format == AdFormat::Rewarded ? rewardedAds_ : interstitials_;
    // A lookup with find adds no slot; an ad unit that was never loaded counts as not ready.
    auto found = slots.find(adUnitId);
    return initialized_ && found != slots.end() &&
           found->second.state == FullScreenSlot::State::Ready;
}

// --- full-screen ads on screen ---------------------------------------------------------------

void LocalAdsMediation::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                         const std::string&) {
    std::lock_guard lock(mutex_);
    ShowFullScreen(AdFormat::Interstitial, adUnitId, placement);
}

void LocalAdsMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                       const std::string&) {
    std::lock_guard lock(mutex_);
    ShowFullScreen(AdFormat::Rewarded, adUnitId, placement);
}

// The checks run in a fixed order, and the early exits differ in what they cost. Under the never
// fault, or when refused because another ad is showing, a loaded ad stays Ready for a later show.
void LocalAdsMediation::ShowFullScreen(AdFormat format, const std::string& adUnitId,
                                       const std::string& placement) {
    // An SDK that never answers takes the call and does nothing with it.
    if (options_.fault == AdFault::never) return;
    auto& events = FullScreenEvents(format);
    AdInfo info = inventory_.Info(format, adUnitId, placement);
    if (onScreen_) {
        RaiseAnswer(events.displayFailed, adUnitId,
                    AdError{FullScreenAdAlreadyShowing, "Another ad is showing"}, info);
        return;
    }
    if (!IsFullScreenReady(format, adUnitId)) {
        RaiseAnswer(events.displayFailed, adUnitId, AdError{AdNotReady, "Ad not ready"}, info);
        return;
    }
    // The ad is used up before the forced failure is tested, so a failed display costs the loaded
    // ad too and a new load is needed.
    FullScreenSlots(format)[adUnitId].state = FullScreenSlot::State::Idle;
    if (std::exchange(failNextShow_, false)) {
        RaiseAnswer(events.displayFailed, adUnitId, AdError{InternalError, "Display failed"}, info);
        return;
    }
    // The serial ties the reward timer to this showing. If ad 5 is closed and ad 6 opens before ad
    // 5's timer fires, the timer finds serial 6 and grants nothing.
    std::uint64_t serial = ++nextShowSerial_;
    onScreen_ = OnScreen{format, adUnitId, placement, serial, timeline_.now(), false};
    RaiseAnswer(events.displayed, adUnitId, info);
    info.revenue = AdInventory::Revenue(format);
    // The paid impression is the network's business, not an answer the game waits for.
    delivery_.Raise(events.revenuePaid, adUnitId, info);
    if (format == AdFormat::Rewarded) {
        timeline_.After(options_.rewardedDuration, [this, serial] {
            if (onScreen_ && onScreen_->serial == serial && !onScreen_->rewardEarned) GrantReward();
        });
    }
}

// Callers must have checked that a rewarded ad is on screen with its reward not yet earned.
// Setting the flag keeps the timer and EarnReward from both granting it. The ad stays up until it
// is closed.
void LocalAdsMediation::GrantReward() {
    onScreen_->rewardEarned = true;
    RaiseAnswer(rewardedEvents_.rewardReceived, onScreen_->adUnitId, AdReward{"coins", 1},
                inventory_.Info(AdFormat::Rewarded, onScreen_->adUnitId, onScreen_->placement));
}

void LocalAdsMediation::CloseFullScreen() {
    // Copied first, because the hidden event still needs the ad unit and placement after the
    // reset. The screen is free at once, so under the late fault another ad can be shown before
    // hidden arrives.
    OnScreen closing = *onScreen_;
    onScreen_.reset();
    RaiseAnswer(FullScreenEvents(closing.format).hidden, closing.adUnitId,
                inventory_.Info(closing.format, closing.adUnitId, closing.placement));
}

bool LocalAdsMediation::CloseAd() {
    std::lock_guard lock(mutex_);
    if (!onScreen_) return false;
    // Only interstitials make the player wait: shown at 10 with a wait of 5, one refuses to close
    // at 14 and closes at 15. A rewarded ad closes at any time, and closing it early leaves the
    // reward ungranted.
    bool tooEarly = onScreen_->format == AdFormat::Interstitial &&
                    timeline_.now() < onScreen_->shownAt + options_.interstitialClosableAfter;
    if (tooEarly) return false;
    CloseFullScreen();
    return true;
}

bool LocalAdsMediation::ClickAd() {
    std::lock_guard lock(mutex_);
    if (!onScreen_) return false;
    delivery_.Raise(FullScreenEvents(onScreen_->format).clicked, onScreen_->adUnitId,
                    inventory_.Info(onScreen_->format, onScreen_->adUnitId, onScreen_->placement));
    return true;
}

// Grants the reward ahead of its timer, which then finds the flag set and does nothing.
bool LocalAdsMediation::EarnReward() {
    std::lock_guard lock(mutex_);
    if (!onScreen_ || onScreen_->format != AdFormat::Rewarded || onScreen_->rewardEarned)
        return false;
    GrantReward();
    return true;
}

// Closes the ad without a reward. Once the reward is earned this returns false, and CloseAd is the
// way to close the ad.
bool LocalAdsMediation::RefuseReward() {
    std::lock_guard lock(mutex_);
    if (!onScreen_ || onScreen_->format != AdFormat::Rewarded || onScreen_->rewardEarned)
        return false;
    CloseFullScreen();
    return true;
}

std::optional<AdOverlay> LocalAdsMediation::overlay() const {
    std::lock_guard lock(mutex_);
    if (!onScreen_) return std::nullopt;
    AdOverlay overlay;
    overlay.format = onScreen_->format;
    overlay.title = inventory_.Title(onScreen_->format);
    overlay.rewardEarned = onScreen_->rewardEarned;
    double shownFor = timeline_.now() - onScreen_->shownAt;
    if (onScreen_->format == AdFormat::Interstitial) {
        // The clamp gives exactly 0 once the wait is over, which the equality test below relies
        // on. With a wait of 5, 3 seconds on screen leave 2; after 6 seconds the -1 becomes 0 and
        // closing is allowed.
        overlay.secondsUntilClosable = std::max(0.0, options_.interstitialClosableAfter - shownFor);
        overlay.canClose = overlay.secondsUntilClosable == 0;
    } else {
        // Forced to 0 when earned, since EarnReward can grant the reward before the full duration
        // has passed.
        overlay.rewardSecondsLeft =
            onScreen_->rewardEarned ? 0 : std::max(0.0, options_.rewardedDuration - shownFor);
        overlay.canClose = true;
    }
    return overlay;
}

// --- banner and MREC views -------------------------------------------------------------------

void LocalAdsMediation::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
    std::lock_guard lock(mutex_);
    // The view set does not track start-up itself, so the current state goes along with each call
    // that may start a load.
    banners_.Create(adUnitId, position, initialized_);
}

void LocalAdsMediation::ShowBanner(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    banners_.Show(adUnitId, initialized_);
}

void LocalAdsMediation::HideBanner(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    banners_.Hide(adUnitId);
}

void LocalAdsMediation::DestroyBanner(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    banners_.Destroy(adUnitId);
}

void LocalAdsMediation::CreateMrec(const std::string& adUnitId, AdViewPosition position) {
    std::lock_guard lock(mutex_);
    mrecs_.Create(adUnitId, position, initialized_);
}

void LocalAdsMediation::ShowMrec(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    mrecs_.Show(adUnitId, initialized_);
}

void LocalAdsMediation::HideMrec(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    mrecs_.Hide(adUnitId);
}

void LocalAdsMediation::ClickBanner() {
    std::lock_guard lock(mutex_);
    banners_.Click();
}

void LocalAdsMediation::ClickMrec() {
    std::lock_guard lock(mutex_);
    mrecs_.Click();
}

// A snapshot filled under the lock, banners before MRECs; later changes to the views do not reach
// it.
std::vector<AdViewOnScreen> LocalAdsMediation::viewsOnScreen() const {
    std::lock_guard lock(mutex_);
    std::vector<AdViewOnScreen> shown;
    banners_.AppendOnScreen(shown);
    mrecs_.AppendOnScreen(shown);
    return shown;
}

// --- lookups ---------------------------------------------------------------------------------

std::map<std::string, LocalAdsMediation::FullScreenSlot>& LocalAdsMediation::FullScreenSlots(
    AdFormat format) {
    // Any format but Rewarded gets the interstitial slots, so callers must pass a full-screen
    // format: Banner would end up there without an error.
    return format == AdFormat::Rewarded ? rewardedAds_ : interstitials_;
}

FullScreenAdEvents& LocalAdsMediation::FullScreenEvents(AdFormat format) {
    // Returned as the base type so that loads and shows share one path for both formats. The
    // reward event is not part of that base, which is why GrantReward names rewardedEvents_
    // directly.
    if (format == AdFormat::Rewarded) return rewardedEvents_;
    return interstitialEvents_;
}

}  // namespace sdk
