/*
 * Runs what follows the end of a stage or a level and the buttons around it: result panels after a
 * delay, sounds, the next level, retry, and aids paid for with a rewarded ad. The aids share one
 * path: a button's method calls ShowRewarded with a member function, which gets the ad's result
 * and changes the level flow or the rewards only when it is true. Panels, timers and sounds belong
 * to the UI manager, and callbacks that run later hold a reference to that manager and look it up
 * again before they act.
 */
#include "game/ui/level_end_flows.h"

#include <string>

#include "engine/log/log.h"
#include "engine/present/animator.h"
#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"
#include "engine/present/tween_system.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_manager.h"
#include "game/ads/remote/ga_ab_manager.h"
#include "game/economy/reward_manager.h"
#include "game/flow/wiring.h"
#include "game/shared/reward_type.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

void Show(const engine::ObjectRef& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void Show(const engine::ComponentRef<engine::UiButton>& button, bool shown) {
    if (engine::UiButton* target = button.Get()) target->gameObject().SetActive(shown);
}

void PlayState(engine::GameObject* object, const char* state) {
    engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (animator) animator->Play(state);
}

// The listener keeps a reference to the manager and the member function, not this object, and
// finds the flows through the manager at the click; an unwired button is skipped.
void OnClick(const engine::ComponentRef<engine::UiButton>& button, UiManager& ui,
             void (LevelEndFlows::*action)()) {
    engine::UiButton* target = button.Get();
    if (!target) return;
    target->onClick().AddListener([self = engine::ComponentRef<UiManager>(&ui), action] {
        if (UiManager* owner = self.Get()) (owner->flows().*action)();
    });
}

}  // namespace

void LevelEndFlows::BindButtons() {
    OnClick(ui_.btnAddHealth, ui_, &LevelEndFlows::AddHealth);
    OnClick(ui_.btnSkip, ui_, &LevelEndFlows::Skip);
    OnClick(ui_.btnClaimColor, ui_, &LevelEndFlows::ClaimWithAd);
    OnClick(ui_.btnLoseColor, ui_, &LevelEndFlows::LoseColor);
}

void LevelEndFlows::StartBtn() {
    if (LevelFlow* flow = ui_.flow()) flow->StartGame();
}

// --- the end of a stage and of a level ----------------------------------------------------------

void LevelEndFlows::EndStage(bool result) {
    // A failed stage only gets its panel; the fade and the sound below are for a passed one.
    if (!result) {
        ui_.StartRoutine(DelayedEnableCoroutine(ui_.stageFailPanel, kStageFailDelay));
        return;
    }
    ui_.StartRoutine(DelayedEnableCoroutine(ui_.stageComplatePanel, kStageCompleteDelay));
    FadeInStageComplete();
    PlayCompletionSound(ui_.stagePassedClip, true);
}

void LevelEndFlows::FadeInStageComplete() {
    engine::GameObject* panel = ui_.stageComplatePanel.Get();
    engine::UiImage* background = panel ? panel->GetComponent<engine::UiImage>() : nullptr;
    if (!background) return;
    // Cleared at once so the fade has somewhere to rise from: left at alpha 1, it would run from 1
    // to 1.
    background->SetColor(engine::Color::White().WithAlpha(0));
    engine::ComponentRef<engine::UiImage> image(background);
    // Reads 1, the fade's end value, once the image is gone.
    auto alpha = [image] { return image ? image->color().a : 1.0f; };
    auto setAlpha = [image](float value) {
        if (image) image->SetColor(image->color().WithAlpha(value));
    };
    // Timed to begin when the panel appears, so it fades in from the moment it is shown.
    ui_.scene()
        .GetSystem<engine::TweenSystem>()
        .Fade(alpha, setAlpha, 1.0f, kStageCompleteFade)
        .SetDelay(kStageCompleteDelay)
        .SetLink(*panel);
}

// Stays silent while the sound setting is off. With unlessPlaying a sound still running is left to
// finish; without it the clip is replaced and started. A null clip plays whatever the source
// already holds.
void LevelEndFlows::PlayCompletionSound(const std::shared_ptr<const engine::AudioClip>& clip,
                                        bool unlessPlaying) {
    engine::AudioSource* sound = ui_._audioSource.Get();
    LevelFlow* flow = ui_.flow();
    if (!sound || !flow || !flow->soundOn().Value()) return;
    if (unlessPlaying && sound->isPlaying()) return;
    if (clip) sound->SetClip(clip);
    sound->Play();
}

void LevelEndFlows::StartNextStage() {
    ui_.UpdateSLider(0);
    LevelFlow* flow = ui_.flow();
    if (!flow) return;
    // At level index 0 no next stage is started: the game is ended with a true result instead.
    if (flow->levelIndex().Value() == 0) {
        flow->EndGame(true);
        return;
    }
    Show(ui_.btnNextLevel, true);
    flow->StartNextStage();
    Show(ui_.stageComplatePanel, false);
}

// The sound starts at once, without waiting for one still playing, while the panel follows only
// after kLevelCompleteDelay.
void LevelEndFlows::OnLevelPassed() {
    PlayCompletionSound(ui_.levelPassedClip, false);
    if (LevelFlow* flow = ui_.flow()) flow->ShowPassedBoard(UiManager::kPaperMoveBackState);
    ui_.StartRoutine(
        DelayedEnableCoroutine(ui_.LevelCompletePanel, UiManager::kLevelCompleteDelay));
}

void LevelEndFlows::NextBtn() {
    LevelFlow* flow = ui_.flow();
    if (!flow) return;
    // A missing manager is reported but does not stop the step: it goes on to the next level, as
    // other variants do. Only kListUiVariant ends the level and returns to the start panel.
    const GA_AB_Manager* variants = ui_._abManager.Get();
    if (!variants) Unwired("UiManager", "_abManager", "the default layout is used");
    if (variants && variants->currentABName == kListUiVariant) {
        ui_.DisableAllUI();
        flow->EndLevel();
        Show(ui_.startPanel, true);
        return;
    }
    flow->StartNextLevel();
}

// --- the colour of a full progress fill ---------------------------------------------------------

void LevelEndFlows::ClaimWithAd() {
    ShowRewarded(&LevelEndFlows::ClaimColor);
}

// A false result changes nothing, so the buttons stay for another try. On true both are hidden
// before the timed step to the next level is set.
void LevelEndFlows::ClaimColor(bool adResult) {
    if (!adResult) return;
    if (engine::UiText* percentage = ui_.progressionPercentageText.Get())
        percentage->SetText(kUnlockedText);
    ShowClaimButtons(false);
    if (LevelFlow* flow = ui_.flow()) flow->PlayLevelCompleteParticle();
    // Only while the level is still the passed one: a next or lose pressed meanwhile has left it,
    // and a second NextBtn would skip the level after it.
    ui_.Invoke(
        "NextBtn",
        [self = engine::ComponentRef<UiManager>(&ui_)] {
            UiManager* ui = self.Get();
            LevelFlow* flow = ui ? ui->flow() : nullptr;
            if (flow && flow->state().Value() == Enums::LevelState::pass) ui->NextBtn();
        },
        kNextAfterClaim);
}

// Giving up the colour needs no ad and goes on at once, through the same NextBtn a claim reaches
// after its delay.
void LevelEndFlows::LoseColor() {
    ShowClaimButtons(false);
    ui_.NextBtn();
}

void LevelEndFlows::EnableLoseButton() {
    Show(ui_.btnLoseColor, true);
}

void LevelEndFlows::ShowClaimButtons(bool shown) {
    Show(ui_.btnClaimColor, shown);
    Show(ui_.btnLoseColor, shown);
}

// --- wrong beads, undo, second chance, extra health ---------------------------------------------

void LevelEndFlows::ShowErrorUI() {
    // An unwired flash or back button skips only its own part, not the other's.
    engine::GameObject* flash = ui_.errorObject.Get();
    PlayState(flash, UiManager::kErrorState);
    // The flash's own sound, where the scene gave it one.
    if (auto* sound = flash ? flash->GetComponent<engine::AudioSource>() : nullptr) sound->Play();
    if (engine::UiButton* back = ui_.btnBack.Get())
        PlayState(&back->gameObject(), UiManager::kBackButtonState);
}

void LevelEndFlows::ShowSecondChance() {
    Show(ui_.secondChancePanel, true);
}

void LevelEndFlows::ContinueButton() {
    ShowRewarded(&LevelEndFlows::ContinueReturnCall);
}

// The panel stays open on a false result, so the offer can be taken again.
void LevelEndFlows::ContinueReturnCall(bool result) {
    if (!result) return;
    if (LevelFlow* flow = ui_.flow()) flow->GiveSecondChance();
    Show(ui_.secondChancePanel, false);
}

void LevelEndFlows::BackBtn() {
    // Undo belongs to the bead stage: under the paper no ad is asked for and nothing changes.
    LevelFlow* flow = ui_.flow();
    // With no flow or no running level the optional is empty, and the first half of the test keeps
    // stage from being read.
    if (const auto level = flow ? flow->currentLevel() : std::nullopt; level && level->stage == 2)
        return;
    ShowRewarded(&LevelEndFlows::BackReturnCall);
}

void LevelEndFlows::BackReturnCall(bool result) {
    if (!result) return;
    if (LevelFlow* flow = ui_.flow()) flow->StepBack(false);
}

void LevelEndFlows::AddHealth() {
    ShowRewarded(&LevelEndFlows::AddHealthReturnCall);
}

void LevelEndFlows::AddHealthReturnCall(bool result) {
    if (!result) return;
    if (RewardManager* rewards = ui_._rewards.Get())
        rewards->AddReward(RewardType::Health, kExtraHealth, "");
    else
        Unwired("UiManager", "_rewards", "the extra health is not granted");
}

// --- skip and retry -----------------------------------------------------------------------------

void LevelEndFlows::Skip() {
    ShowRewarded(&LevelEndFlows::SkipLevel);
}

void LevelEndFlows::SkipLevel(bool adResult) {
    LevelFlow* flow = ui_.flow();
    if (adResult && flow) flow->SkipLevel();
}

void LevelEndFlows::RestartBtn() {
    Show(ui_.secondChancePanel, false);
    AdManager* ads = AdManager::instance.Get();
    // With an interstitial ready the restart waits for its callback, which ignores the result: the
    // player restarts whether or not the ad went well. The return keeps the step from running
    // twice.
    if (ads && ads->CanShowInterstatial()) {
        ads->ShowAd(
            Enums::AdType::interstatial,
            [self = engine::ComponentRef<UiManager>(&ui_)](bool) {
                if (UiManager* ui = self.Get()) ui->flows().RunRestartStep();
            },
            false);
        return;
    }
    RunRestartStep();
}

void LevelEndFlows::RunRestartStep() {
    LevelFlow* flow = ui_.flow();
    if (!flow) return;
    // Order matters: the attempt is ended with a false result before Restart begins the next one.
    flow->EndGame(false);
    flow->Restart();
}

void LevelEndFlows::RestartRewarded() {
    ShowRewarded(&LevelEndFlows::RestartAfterAd);
}

// A true result leads into the plain restart, interstitial check included.
void LevelEndFlows::RestartAfterAd(bool result) {
    if (result) RestartBtn();
}

// --- delayed panels -----------------------------------------------------------------------------

void LevelEndFlows::ShowGameComplete(int value) {
    ui_.StartRoutine(GameComplete(value));
}

void LevelEndFlows::Gamoever(int value) {
    ui_.StartRoutine(OnGamoever(value));
}

// The panel and the sound do not depend on the text: a value of 87 writes 87% Matched, and an
// unwired text is just skipped.
engine::Routine LevelEndFlows::GameComplete(int Value) {
    co_await engine::WaitForSeconds{kResultPanelDelay};
    Show(ui_.LevelCompletePanel, true);
    PlayCompletionSound(ui_.levelPassedClip, false);
    if (engine::UiText* text = ui_.LevelMatchCompleteText.Get())
        text->SetText(std::to_string(Value) + "% Matched");
}

engine::Routine LevelEndFlows::OnGamoever(int value) {
    co_await engine::WaitForSeconds{kResultPanelDelay};
    Show(ui_.GameoverPanel, true);
    if (engine::UiText* text = ui_.LevelMatchGameover.Get())
        text->SetText(std::to_string(value) + "% Mathched");
}

// The reference is taken by value so that it lives in the coroutine across the wait, and the
// object is looked up only afterwards: one gone by then is skipped.
engine::Routine LevelEndFlows::DelayedEnableCoroutine(engine::ObjectRef objectToEnable,
                                                      float delayTime) {
    co_await engine::WaitForSeconds{delayTime};
    if (engine::GameObject* object = objectToEnable.Get()) object->SetActive(true);
}

// --- rewarded ads -------------------------------------------------------------------------------

void LevelEndFlows::ShowRewarded(void (LevelEndFlows::*answer)(bool)) {
    // Without an ad manager the answer is never called, so the aid is not granted for free.
    AdManager* ads = AdManager::instance.Get();
    if (!ads) {
        engine::Log::Warning("No ad manager in the scene: the rewarded aid is not offered");
        return;
    }
    ads->ShowAd(
        Enums::AdType::rewardedVideo,
        [self = engine::ComponentRef<UiManager>(&ui_), answer](bool result) {
            if (UiManager* ui = self.Get()) (ui->flows().*answer)(result);
        },
        false);
}

}  // namespace game
