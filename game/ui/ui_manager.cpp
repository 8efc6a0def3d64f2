#include "game/ui/ui_manager.h"

#include <string>

#include "engine/present/animator.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_manager.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/shared/tags.h"

namespace game {

using State = Enums::LevelState;

namespace {

void Show(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void PlayState(engine::GameObject* object, const char* state) {
    engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (animator) animator->Play(state);
}

}  // namespace

void UiManager::OnStart() {
    SetDefaultVariables();
    SubscribeListeners();
}

void UiManager::SetDefaultVariables() {
    if (engine::GameObject* player = scene().FindWithTag(Tags::Player))
        playerScript = player->GetComponent<PlayerScript>();
}

void UiManager::SubscribeListeners() {
    subscriptions_.Add(levels().currentLevelIndex.Subscribe([this](int index) {
        if (engine::UiText* text = levelText.Get())
            // Widened: a tampered stored index may sit at the int limit.
            text->SetText("LEVEL " + std::to_string(static_cast<long long>(index) + 1));
    }));
    subscriptions_.Add(
        game().levelState.Subscribe([this](const State& state) { OnLevelState(state); }));
}

void UiManager::OnLevelState(State state) {
    DisableAllUI();
    switch (state) {
        case State::start:
            if (engine::UiButton* back = btnBack.Get()) back->gameObject().SetActive(true);
            ArmProgressForLevelStart();
            break;
        case State::fail:
            Show(GameoverPanel, true);
            break;
        case State::pause:
            Show(startPanel, true);
            break;
        case State::pass:
            OnLevelPassed();
            break;
        default:
            break;
    }
}

void UiManager::ArmProgressForLevelStart() {
    engine::UiSlider* progress = ProgressSlider.Get();
    if (!progress) return;
    Level* level = levels().currentLevel();
    progress->SetMaxValue(static_cast<float>(level ? level->totalPins() : 0));
    progress->SetValue(0);
}

void UiManager::DisableAllUI() {
    if (engine::UiButton* back = btnBack.Get()) back->gameObject().SetActive(false);
    Show(startPanel, false);
    Show(LevelCompletePanel, false);
    Show(GameoverPanel, false);
    Show(stageComplatePanel, false);
    Show(stageFailPanel, false);
}

void UiManager::OnLevelPassed() {
    if (engine::Animator* paper = levels().paperAnimator.Get()) paper->Play("MoveBack");
    if (PlayerScript* player = playerScript.Get()) Show(player->ironObject, false);
}

void UiManager::UpdateSLider(int value) {
    if (engine::UiSlider* progress = ProgressSlider.Get())
        progress->SetValue(static_cast<float>(value));
}

void UiManager::StartBtn() {
    game().StartGame();
}

void UiManager::EndStage(bool result) {
    if (result)
        StartRoutine(DelayedEnableCoroutine(stageComplatePanel, 2.0f));
    else
        StartRoutine(DelayedEnableCoroutine(stageFailPanel, 1.0f));
}

void UiManager::StartNextStage() {
    UpdateSLider(0);
    if (levels().currentLevelIndex.Value() == 0) {
        game().EndGame(true);
        return;
    }
    Show(btnNextLevel, true);
    levels().StartNextStage();
    Show(stageComplatePanel, false);
}

void UiManager::ShowErrorUI() {
    PlayState(errorObject.Get(), kErrorState);
    if (engine::UiButton* back = btnBack.Get()) PlayState(&back->gameObject(), kBackButtonState);
}

void UiManager::ShowSecondChance() {
    Show(secondChancePanel, true);
}

void UiManager::ContinueButton() {
    ShowRewarded(&UiManager::ContinueReturnCall);
}

void UiManager::ContinueReturnCall(bool result) {
    if (!result) return;
    if (PlayerScript* player = playerScript.Get()) {
        player->StepBack(true);
        player->ResetHealth();
    }
    Show(secondChancePanel, false);
}

void UiManager::BackBtn() {
    ShowRewarded(&UiManager::BackReturnCall);
}

void UiManager::BackReturnCall(bool result) {
    if (!result) return;
    if (PlayerScript* player = playerScript.Get()) player->StepBack(false);
}

void UiManager::ShowRewarded(void (UiManager::*answer)(bool)) {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) return;
    ads->ShowAd(
        Enums::AdType::rewardedVideo,
        [self = engine::ComponentRef<UiManager>(this), answer](bool result) {
            if (UiManager* ui = self.Get()) (ui->*answer)(result);
        },
        false);
}

GameManager& UiManager::game() const {
    if (GameManager* wired = _gameManager.Get()) return *wired;
    return GameManager::Instance();
}

LevelManager& UiManager::levels() const {
    if (LevelManager* wired = _levelManager.Get()) return *wired;
    return LevelManager::Instance();
}

engine::Routine UiManager::DelayedEnableCoroutine(engine::ObjectRef objectToEnable,
                                                  float delayTime) {
    co_await engine::WaitForSeconds{delayTime};
    if (engine::GameObject* object = objectToEnable.Get()) object->SetActive(true);
}

}  // namespace game
