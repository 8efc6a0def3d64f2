#pragma once
// The game's own interstitial during play: once enough quiet time has passed since the last
// full-screen ad, a countdown runs over the board and the interstitial is asked for when it ends
// (placement "AutoInGame"). Off until remote configuration switches it on.
//
// A countdown that ends while no interstitial is ready ends there too, so the next one can
// start once the quiet time has passed again.

#include "engine/present/animator.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"
#include "game/shared/singleton.h"

namespace game {

// One live instance; its object (the game screen) does not outlive the scene.
class IngameAds : public Singleton<IngameAds, SingletonOptions{.persistent = false}> {
public:
    static constexpr const char* kCountdownState = "StartCountDown";
    static constexpr const char* kShowAdCall = "ShowAd";
    // The start condition is looked at on every this many frames.
    static constexpr int kFramesPerCheck = 20;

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

    // The level index and state (set by the countdown kit's install step).
    engine::ComponentRef<LevelFlow> _flow;

    void OnStart() override;
    void OnFrame() override;

    bool CanAdCountStart();
    // Ends the countdown and asks for the interstitial.
    void ShowAd();
    void SetAdcountFalse();

private:
    void StartCountDown();
    bool IsLevelInPlay();
};

}  // namespace game
