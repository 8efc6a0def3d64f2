#pragma once
// Rewarded ads on a component's behalf: whether one is ready, and asking for one, whose answer
// (true once the reward is earned) reaches owner.*answer on the main thread, and only while the
// owner is still alive.

#include "engine/scene/object_ref.h"
#include "game/ads/ad_manager.h"
#include "game/shared/enums.h"

namespace game {

// The scene's ad manager has a rewarded ad ready to show.
inline bool RewardedAdReady() {
    AdManager* ads = AdManager::instance.Get();
    return ads && ads->IsRewardedReady();
}

// False, and nothing asked, when the scene has no ad manager: the caller decides what that means.
template <class Owner>
bool AskForRewardedAd(Owner& owner, void (Owner::*answer)(bool)) {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) return false;
    ads->ShowAd(
        Enums::AdType::rewardedVideo,
        [self = engine::ComponentRef<Owner>(&owner), answer](bool result) {
            if (Owner* alive = self.Get()) (alive->*answer)(result);
        },
        false);
    return true;
}

}  // namespace game
