#include "game/ui/ui_manager.h"

#include "engine/scene/game_object.h"

namespace game {

void UiManager::EndStage(bool result) {
    if (result)
        StartRoutine(DelayedEnableCoroutine(stageComplatePanel, 2.0f));
    else
        StartRoutine(DelayedEnableCoroutine(stageFailPanel, 1.0f));
}

engine::Routine UiManager::DelayedEnableCoroutine(engine::ObjectRef objectToEnable,
                                                  float delayTime) {
    co_await engine::WaitForSeconds{delayTime};
    if (engine::GameObject* object = objectToEnable.Get()) object->SetActive(true);
}

}  // namespace game
