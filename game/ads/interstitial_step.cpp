/*
 * Runs the step directly when no interstitial is wanted or possible; otherwise hands it to ShowAd
 * as the completion.
 */
#include "game/ads/interstitial_step.h"

#include "engine/log/log.h"
#include "game/ads/ad_manager.h"

namespace game {

void InterstitialStep::Run(bool switchOn, bool askCanShowFirst, std::function<void()> step) {
    if (!switchOn) {
        step();
        return;
    }
    AdManager* ads = AdManager::instance.Get();
    if (!ads) {
        engine::Log::Warning("No ad manager in the scene: going on without an interstitial");
        step();
        return;
    }
    if (askCanShowFirst && !ads->CanShowInterstatial()) {
        step();
        return;
    }
    // With autoCall false, the ad is logged under the selected UI element's name.
    ads->ShowAd(
        Enums::AdType::interstatial, [step = std::move(step)](bool) { step(); }, false);
}

}  // namespace game
