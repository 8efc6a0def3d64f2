#include "game/ui/ui_manager.h"

#include <string>

#include "engine/present/animator.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/core/tags.h"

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
            if (state == Enums::LevelState::pass) OnLevelPassed();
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

void UiManager::OnLevelPassed() {
    LevelManager& levels = LevelManager::Instance();
    if (engine::Animator* paper = levels.paperAnimator.Get()) paper->Play("MoveBack");
    engine::GameObject* dispenser = scene().FindWithTag(Tags::Player);
    PlayerScript* player = dispenser ? dispenser->GetComponent<PlayerScript>() : nullptr;
    if (player) Show(player->ironObject, false);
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

void UiManager::StartNextStage() {
    UpdateSLider(0);
    if (LevelManager::Instance().currentLevelIndex.Value() == 0) {
        GameManager::Instance().EndGame(true);
        return;
    }
    Show(btnNextLevel, true);
    LevelManager::Instance().StartNextStage();
    Show(stageComplatePanel, false);
}

void UiManager::UpdateSLider(int value) {
    if (engine::UiSlider* slider = ProgressSlider.Get())
        slider->SetValue(static_cast<float>(value));
}

engine::Routine UiManager::DelayedEnableCoroutine(engine::ObjectRef objectToEnable,
                                                  float delayTime) {
    co_await engine::WaitForSeconds{delayTime};
    if (engine::GameObject* object = objectToEnable.Get()) object->SetActive(true);
}

}  // namespace game
