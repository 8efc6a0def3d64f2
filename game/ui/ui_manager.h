#pragma once
// The controller of the game's screen. For now it carries the panels the level flow opens: the
// stage-complete and stage-fail panels shown at the end of the bead stage, and the fortune panel.

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class UiManager : public engine::Component {
public:
    engine::ObjectRef fortunePanel;
    engine::ObjectRef stageComplatePanel;
    engine::ObjectRef stageFailPanel;

    // Shows the stage-complete panel after 2 s when the stage was passed, the stage-fail panel
    // after 1 s otherwise.
    void EndStage(bool result);

    // Waits delayTime seconds of game time, then shows the object.
    engine::Routine DelayedEnableCoroutine(engine::ObjectRef objectToEnable, float delayTime);
};

}  // namespace game
