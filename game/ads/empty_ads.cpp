/*
 * Answers a rewarded request as finished, inside the call itself.
 */
#include "game/ads/empty_ads.h"

#include "game/ads/ad_manager.h"

namespace game {

void EmptyAds::ShowRewarded() {
    adManager_.OnRewardedClosed(true);
}

}  // namespace game
