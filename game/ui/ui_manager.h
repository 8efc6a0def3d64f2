#pragma once
// The controller of the game's screen. For now it carries what the level flow and the bead
// placement need: the board's progress bar, the start screen with its level label and start
// control, the stage-complete and stage-fail panels shown at the end of the bead stage, the
// level-complete and game-over panels with their match texts, the wrong-bead feedback, the
// second-chance offer, the undo control and the fortune panel. The level-end, retry, second-chance
// and skip flows its operations start live in LevelEndFlows.

#include "engine/reactive/subscription.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/shared/enums.h"
#include "game/ui/level_end_flows.h"

namespace engine {
class AudioSource;
class UiButton;
class UiSlider;
class UiText;
}  // namespace engine

namespace game {

class ComboUI;
class PlayerScript;

class UiManager : public engine::Component {
public:
    static constexpr const char* kErrorState = "Error";
    static constexpr const char* kBackButtonState = "BackBtnAnimationtion";

    // Board progress of the current stage: its maximum is the level's pin count, its value the
    // beads laid (bead stage) or pressed by the iron (ironing stage).
    engine::ComponentRef<engine::UiSlider> ProgressSlider;
    engine::ObjectRef startPanel;
    engine::ObjectRef LevelCompletePanel;
    engine::ObjectRef fortunePanel;
    engine::ObjectRef stageComplatePanel;
    engine::ObjectRef stageFailPanel;
    engine::ObjectRef GameoverPanel;
    engine::ObjectRef secondChancePanel;
    // Wrong-bead feedback; its animator plays "Error".
    engine::ObjectRef errorObject;
    engine::ComponentRef<engine::UiText> LevelMatchCompleteText;
    engine::ComponentRef<engine::UiText> LevelMatchGameover;
    engine::ComponentRef<engine::UiText> levelText;
    engine::ObjectRef btnNextLevel;
    // Undo the last bead for a rewarded ad; its animator plays "BackBtnAnimationtion".
    engine::ComponentRef<engine::UiButton> btnBack;
    // Found before the first frame: the placement controller of the object tagged "Player".
    engine::ComponentRef<PlayerScript> playerScript;

    // The level-end flows' controls and labels; buttons that are not set are left out.
    engine::ComponentRef<ComboUI> comboUI;
    // "%" and the fill's percentage, or "UNLOCKED!" after a claim.
    engine::ComponentRef<engine::UiText> progressionPercentageText;
    engine::ComponentRef<engine::UiButton> btnClaimColor;
    engine::ComponentRef<engine::UiButton> btnLoseColor;
    engine::ComponentRef<engine::UiButton> btnSkip;
    engine::ComponentRef<engine::UiButton> btnAddHealth;
    // The completion sound; found before the first frame on this component's own object.
    engine::ComponentRef<engine::AudioSource> _audioSource;

    void OnStart() override;

    void UpdateSLider(int value);
    // Hides the end-of-level and menu panels and the in-level buttons.
    void DisableAllUI();

    // The flows (see LevelEndFlows).
    void StartBtn() { flows_.StartBtn(); }
    // Shows the stage-complete panel after 2 s (fading in) when the stage was passed, the
    // stage-fail panel after 1 s otherwise.
    void EndStage(bool result) { flows_.EndStage(result); }
    // The way on from the stage-complete panel: the ironing stage, or at once the level's end
    // on the first level, which has none.
    void StartNextStage() { flows_.StartNextStage(); }
    void NextBtn() { flows_.NextBtn(); }
    void ClaimColor(bool adResult) { flows_.ClaimColor(adResult); }
    void EnableLoseButton() { flows_.EnableLoseButton(); }
    // After every wrong bead.
    void ShowErrorUI() { flows_.ShowErrorUI(); }
    // When a wrong bead brings health to 0; it opens again each time.
    void ShowSecondChance() { flows_.ShowSecondChance(); }
    void ContinueButton() { flows_.ContinueButton(); }
    void ContinueReturnCall(bool result) { flows_.ContinueReturnCall(result); }
    void BackBtn() { flows_.BackBtn(); }
    void BackReturnCall(bool result) { flows_.BackReturnCall(result); }
    void SkipLevel(bool adResult) { flows_.SkipLevel(adResult); }
    void RestartBtn() { flows_.RestartBtn(); }
    void RestartRewarded() { flows_.RestartRewarded(); }
    void ShowGameComplete(int value) { flows_.ShowGameComplete(value); }
    void Gamoever(int value) { flows_.Gamoever(value); }
    // Waits delayTime seconds of game time, then shows the object.
    engine::Routine DelayedEnableCoroutine(engine::ObjectRef objectToEnable, float delayTime) {
        return flows_.DelayedEnableCoroutine(std::move(objectToEnable), delayTime);
    }

    LevelEndFlows& flows() { return flows_; }

private:
    void SetDefaultVariables();
    void SubscribeListeners();
    void OnLevelState(Enums::LevelState state);
    void ArmProgressForLevelStart();

    LevelEndFlows flows_{*this};
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
