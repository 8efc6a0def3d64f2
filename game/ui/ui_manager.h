#pragma once
// The controller of the game's screen. For now it carries what the level flow needs: the start
// screen with its level label and start control, the stage-complete and stage-fail panels shown
// at the end of the bead stage, the way on from the stage-complete panel to the ironing stage,
// the board's progress bar, and the fortune panel.

#include "engine/reactive/subscription.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace engine {
class UiSlider;
class UiText;
}  // namespace engine

namespace game {

class UiManager : public engine::Component {
public:
    engine::ObjectRef startPanel;
    engine::ObjectRef fortunePanel;
    engine::ObjectRef stageComplatePanel;
    engine::ObjectRef stageFailPanel;
    engine::ComponentRef<engine::UiText> levelText;
    // Board progress of the current stage: beads laid, then beads pressed by the iron.
    engine::ComponentRef<engine::UiSlider> ProgressSlider;
    engine::ObjectRef btnNextLevel;

    void OnStart() override;

    // The start control on the start screen.
    void StartBtn();

    // Shows the stage-complete panel after 2 s when the stage was passed, the stage-fail panel
    // after 1 s otherwise.
    void EndStage(bool result);

    // The way on from the stage-complete panel: the ironing stage, or at once the level's end
    // on the first level, which has none.
    void StartNextStage();

    void UpdateSLider(int value);

    // Waits delayTime seconds of game time, then shows the object.
    engine::Routine DelayedEnableCoroutine(engine::ObjectRef objectToEnable, float delayTime);

private:
    void SubscribeListeners();
    void DisableAllUI();
    void OnLevelPassed();

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
