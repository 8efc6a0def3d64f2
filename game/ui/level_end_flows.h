#pragma once
// The ways the screen carries the player on: from the end of a stage to the next one, from a
// passed or failed level to the next attempt, and through the aids a rewarded ad pays for (undo,
// continue after health ran out, extra health, skip, claiming the colour of a full progress
// fill). Each either opens a panel of the UiManager it serves or hands over to the level flow,
// whose level-state changes then switch the panels. UiManager's named operations forward here;
// the routines run on the UiManager, so they end with it.
//
// Rewarded aids act only on a true answer: false (no ad ready, closed early) leaves everything
// as it was, so the player can press again.

#include <memory>

#include "engine/routine/routine.h"
#include "engine/scene/object_ref.h"

namespace engine {
struct AudioClip;
}

namespace game {

class UiManager;

class LevelEndFlows {
public:
    static constexpr double kStageCompleteDelay = 2.0;
    static constexpr double kStageCompleteFade = 2.0;
    static constexpr double kStageFailDelay = 1.0;
    static constexpr double kNextAfterClaim = 1.0;
    static constexpr double kResultPanelDelay = 1.0;
    static constexpr int kExtraHealth = 5;
    // The A/B variant whose passed level goes back to the start screen, not the next level.
    static constexpr const char* kListUiVariant = "listui";
    static constexpr const char* kUnlockedText = "UNLOCKED!";

    explicit LevelEndFlows(UiManager& ui) : ui_(ui) {}

    // Wires the claim, lose, skip and extra-health buttons that are set.
    void BindButtons();

    void StartBtn();
    void EndStage(bool result);
    void StartNextStage();
    // The screen side of a passed level: completion sound, paper away, iron hidden, and the
    // level-complete panel 2.5 s later.
    void OnLevelPassed();
    void NextBtn();
    // btnClaimColor: a rewarded ad, then ClaimColor(result).
    void ClaimWithAd();
    void ClaimColor(bool adResult);
    // btnLoseColor: the colour is given up and the level left at once.
    void LoseColor();
    void EnableLoseButton();
    void ShowErrorUI();
    void ShowSecondChance();
    void ContinueButton();
    void ContinueReturnCall(bool result);
    void BackBtn();
    void BackReturnCall(bool result);
    void AddHealth();
    void AddHealthReturnCall(bool result);
    void Skip();
    void SkipLevel(bool adResult);
    void RestartBtn();
    void RestartRewarded();
    void RestartAfterAd(bool result);
    void ShowGameComplete(int value);
    void Gamoever(int value);

    engine::Routine DelayedEnableCoroutine(engine::ObjectRef objectToEnable, float delayTime);

private:
    engine::Routine GameComplete(int Value);
    engine::Routine OnGamoever(int value);
    // EndGame(false) records the attempt as failed (through `fail`), then the level starts over.
    void RunRestartStep();
    void FadeInStageComplete();
    void PlayCompletionSound(const std::shared_ptr<const engine::AudioClip>& clip,
                             bool unlessPlaying);
    void ShowClaimButtons(bool shown);
    // A rewarded ad; the answer reaches this flow while its UiManager lives.
    void ShowRewarded(void (LevelEndFlows::*answer)(bool));

    UiManager& ui_;
};

}  // namespace game
