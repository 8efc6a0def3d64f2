#pragma once
// The controller of the game's screen. For now it carries what the level flow needs: the start
// screen with its level label and start control, the stage-complete and stage-fail panels shown
// at the end of the bead stage, and the fortune panel.

#include "engine/reactive/subscription.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace engine {
class UiText;
}

namespace game {

class UiManager : public engine::Component {
public:
    engine::ObjectRef startPanel;
    engine::ObjectRef fortunePanel;
    engine::ObjectRef stageComplatePanel;
    engine::ObjectRef stageFailPanel;
    engine::ComponentRef<engine::UiText> levelText;

    void OnStart() override;

    // The start control on the start screen.
    void StartBtn();

    // Shows the stage-complete panel after 2 s when the stage was passed, the stage-fail panel
    // after 1 s otherwise.
    void EndStage(bool result);

    // Waits delayTime seconds of game time, then shows the object.
    engine::Routine DelayedEnableCoroutine(engine::ObjectRef objectToEnable, float delayTime);

private:
    void SubscribeListeners();
    void DisableAllUI();

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
