#include "game/ui/ui_manager.h"

#include <string>

#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"

namespace game {

namespace {
void Show(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}
}  // namespace

void UiManager::OnStart() {
    SubscribeListeners();
}

void UiManager::SubscribeListeners() {
    subscriptions_.Add(
        GameManager::Instance().levelState.Subscribe([this](Enums::LevelState state) {
            DisableAllUI();
            if (state == Enums::LevelState::pause) Show(startPanel, true);
        }));
    subscriptions_.Add(LevelManager::Instance().currentLevelIndex.Subscribe([this](int index) {
        if (engine::UiText* text = levelText.Get())
            // Widened: a tampered stored index may sit at the int limit.
            text->SetText("LEVEL " + std::to_string(static_cast<long long>(index) + 1));
    }));
}

void UiManager::DisableAllUI() {
    Show(startPanel, false);
    Show(stageComplatePanel, false);
    Show(stageFailPanel, false);
}

void UiManager::StartBtn() {
    GameManager::Instance().StartGame();
}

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
