#pragma once
// The controller of the game's screen. For now it carries what the level flow and the bead
// placement need: the board's progress bar, the start screen with its level label and start
// control, the stage-complete and stage-fail panels shown at the end of the bead stage, the
// level-complete and game-over panels with their match texts, the wrong-bead feedback, the
// second-chance offer, the undo control and the fortune panel.

#include "engine/reactive/subscription.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/shared/enums.h"

namespace engine {
class UiButton;
class UiSlider;
class UiText;
}  // namespace engine

namespace game {

class GameManager;
class LevelManager;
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
    // The flow this screen shows, wired by the scene builder.
    engine::ComponentRef<GameManager> _gameManager;
    engine::ComponentRef<LevelManager> _levelManager;

    void OnStart() override;

    void UpdateSLider(int value);

    // The start control on the start screen.
    void StartBtn();

    // Shows the stage-complete panel after 2 s when the stage was passed, the stage-fail panel
    // after 1 s otherwise.
    void EndStage(bool result);

    // The way on from the stage-complete panel: the ironing stage, or at once the level's end
    // on the first level, which has none.
    void StartNextStage();

    // After every wrong bead.
    void ShowErrorUI();
    // When a wrong bead brings health to 0; it opens again each time.
    void ShowSecondChance();
    // The continue control of the second-chance panel: a rewarded ad, then every wrong bead is
    // taken back and health refilled.
    void ContinueButton();
    void ContinueReturnCall(bool result);
    // The undo control: a rewarded ad, then the last bead is taken back.
    void BackBtn();
    void BackReturnCall(bool result);

    // Waits delayTime seconds of game time, then shows the object.
    engine::Routine DelayedEnableCoroutine(engine::ObjectRef objectToEnable, float delayTime);

private:
    void SetDefaultVariables();
    void SubscribeListeners();
    void OnLevelState(Enums::LevelState state);
    void ArmProgressForLevelStart();
    void DisableAllUI();
    void OnLevelPassed();
    // A rewarded ad; the answer goes to the operation while this controller lives.
    void ShowRewarded(void (UiManager::*answer)(bool));
    // The wired managers; a controller made without the scene builder looks them up.
    GameManager& game() const;
    LevelManager& levels() const;

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
