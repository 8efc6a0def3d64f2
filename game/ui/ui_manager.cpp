#include "game/ui/ui_manager.h"

#include <string>

#include "engine/present/audio_source.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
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

}  // namespace

void UiManager::OnStart() {
    SetDefaultVariables();
    SubscribeListeners();
    flows_.BindButtons();
}

void UiManager::SetDefaultVariables() {
    _audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (engine::GameObject* player = scene().FindWithTag(Tags::Player))
        playerScript = player->GetComponent<PlayerScript>();
}

void UiManager::SubscribeListeners() {
    subscriptions_.Add(LevelManager::Instance().currentLevelIndex.Subscribe([this](int index) {
        if (engine::UiText* text = levelText.Get())
            // Widened: a tampered stored index may sit at the int limit.
            text->SetText("LEVEL " + std::to_string(static_cast<long long>(index) + 1));
    }));
    subscriptions_.Add(GameManager::Instance().levelState.Subscribe(
        [this](const State& state) { OnLevelState(state); }));
}

void UiManager::OnLevelState(State state) {
    DisableAllUI();
    switch (state) {
        case State::start:
            if (engine::UiButton* back = btnBack.Get()) back->gameObject().SetActive(true);
            if (engine::UiButton* skip = btnSkip.Get()) skip->gameObject().SetActive(true);
            ArmProgressForLevelStart();
            break;
        case State::fail:
            Show(GameoverPanel, true);
            break;
        case State::pause:
            Show(startPanel, true);
            break;
        case State::pass:
            flows_.OnLevelPassed();
            break;
        default:
            break;
    }
}

void UiManager::ArmProgressForLevelStart() {
    engine::UiSlider* progress = ProgressSlider.Get();
    if (!progress) return;
    Level* level = LevelManager::Instance().currentLevel();
    progress->SetMaxValue(static_cast<float>(level ? level->totalPins() : 0));
    progress->SetValue(0);
}

void UiManager::DisableAllUI() {
    if (engine::UiButton* back = btnBack.Get()) back->gameObject().SetActive(false);
    if (engine::UiButton* skip = btnSkip.Get()) skip->gameObject().SetActive(false);
    Show(startPanel, false);
    Show(LevelCompletePanel, false);
    Show(GameoverPanel, false);
    Show(stageComplatePanel, false);
    Show(stageFailPanel, false);
}

void UiManager::UpdateSLider(int value) {
    if (engine::UiSlider* progress = ProgressSlider.Get())
        progress->SetValue(static_cast<float>(value));
}

}  // namespace game
