#pragma once
// The game's own interstitial during play: once enough quiet time has passed since the last
// full-screen ad, a countdown runs over the board and the interstitial is asked for when it ends
// (placement "AutoInGame"). Off until remote configuration switches it on.

#include "engine/present/animator.h"
#include "engine/scene/object_ref.h"
#include "game/shared/singleton.h"

namespace game {

// One live instance; its object (the game screen) does not outlive the scene.
class IngameAds : public Singleton<IngameAds, SingletonOptions{.persistent = false}> {
public:
    // Plays "StartCountDown", a countdown of adCountDownStart seconds.
    engine::ComponentRef<engine::Animator> adsCountdownAnimator;
    // A countdown is running or its ad request is pending.
    bool adCountDownStarted = false;
    // Seconds from the countdown's start to the ad request.
    int adCountDownStart = 5;
    // Required quiet time in seconds; remote configuration replaces it.
    int inAdsInterval = 100;
    // Extra wait before the first in-game ad: the ad manager's interval at start.
    int firstTimeOut = 0;
    int frameCounter = 0;
};

}  // namespace game
