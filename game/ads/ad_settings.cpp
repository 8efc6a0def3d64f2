/*
 * Looks up the switch that belongs to an ad placement and passes it, with askCanShowFirst and the
 * caller's step, to InterstitialStep::Run, which takes the step over by move.
 */
#include "game/ads/ad_settings.h"

#include <utility>

#include "game/ads/interstitial_step.h"

namespace game {

bool AdSettings::SwitchOf(AdPlacement placement) const {
    switch (placement) {
        case AdPlacement::StageEndBefore:
            return showAdsOnStageEndBefore;
        case AdPlacement::StageEndAfter:
            return showAdsOnStageEndAfter;
        case AdPlacement::LevelEndBefore:
            return showAdsOnLevelEndBefore;
        case AdPlacement::LevelEndAfter:
            return showAdsOnLevelEndAfter;
    }
    // A value outside the four placements counts as switched off.
    return false;
}

void AdSettings::Pass(AdPlacement placement, bool askCanShowFirst, std::function<void()> step) {
    InterstitialStep::Run(SwitchOf(placement), askCanShowFirst, std::move(step));
}

}  // namespace game
