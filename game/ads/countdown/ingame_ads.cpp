/*
 * Starts an interstitial during play after a quiet spell. OnFrame checks the conditions now and
 * then, StartCountDown plays the dial and schedules ShowAd, and the request's completion calls
 * SetAdcountFalse. adCountDownStarted is set for that whole span and blocks a second countdown.
 */
#include "game/ads/countdown/ingame_ads.h"

#include <chrono>

#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "game/ads/ad_manager.h"
#include "game/flow/wiring.h"

namespace game {

void IngameAds::OnStart() {
    // Taken once: a later change of the ad manager's interval does not move the first wait.
    if (AdManager* ads = AdManager::instance.Get()) firstTimeOut = ads->adsShownInterval;
}

void IngameAds::OnFrame() {
    ++frameCounter;
    if (frameCounter % kFramesPerCheck != 0) return;
    if (CanAdCountStart()) StartCountDown();
}

bool IngameAds::CanAdCountStart() {
    if (!IsLevelInPlay()) return false;
    AdManager* ads = AdManager::instance.Get();
    if (!ads || !ads->isAdsEnabled || !ads->inGameAdsEnabled.Value() || adCountDownStarted)
        return false;
    // The countdown's own length is subtracted as well. With the defaults and a firstTimeOut of
    // 30, the first countdown needs more than 135 s since the last ad (136 - 5 - 30 = 101 > 100),
    // later ones more than 105.
    double elapsed = std::chrono::duration<double>(time().WallNow() - ads->lastAdShownTime).count();
    return elapsed - adCountDownStart - firstTimeOut > inAdsInterval;
}

bool IngameAds::IsLevelInPlay() {
    LevelFlow* flow = _flow.Get();
    if (!flow)
        return Unwired("IngameAds", "_flow", "no in-game ad starts");
    return flow->levelIndex().Value() >= 1 && flow->state().Value() == Enums::LevelState::start;
}

void IngameAds::StartCountDown() {
    adCountDownStarted = true;
    if (engine::Animator* animator = adsCountdownAnimator.Get()) animator->Play(kCountdownState);
    Invoke(kShowAdCall, [this] { ShowAd(); }, adCountDownStart);
}

void IngameAds::ShowAd() {
    AdManager* ads = AdManager::instance.Get();
    if (!ads || !ads->IsInterstatialReady()) {
        // Nothing to show: the countdown ends here, so a later one can start.
        SetAdcountFalse();
        return;
    }
    engine::ComponentRef<IngameAds> self(this);
    // The result is ignored, as a shown and a refused ad both end the countdown.
    ads->ShowAd(
        Enums::AdType::interstatial,
        [self](bool) {
            if (IngameAds* countdown = self.Get()) countdown->SetAdcountFalse();
        },
        true);
}

void IngameAds::SetAdcountFalse() {
    adCountDownStarted = false;
    // The extra wait applies to the first countdown alone, even if that one found no ad.
    firstTimeOut = 0;
}

}  // namespace game
