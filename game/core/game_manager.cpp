/*
 * Carries play from one level state to the next, and keeps the launch count and the sound and
 * haptic settings in the stored preferences. The operations set levelState, which other parts
 * watch. StartLevel, StartNextLevel, EndStage and EndGame hand the rest of their work to
 * InterstitialStep as a continuation, so code after such a call must not count on that work being
 * done. Collaborators are looked up at each use and may be absent, in which case their part is
 * left out.
 */
#include "game/core/game_manager.h"

#include "engine/log/log.h"
#include "engine/present/audio_listener.h"
#include "game/ads/ad_settings.h"
#include "game/analytics/log_manager.h"
#include "game/ads/interstitial_step.h"
#include "game/core/level_manager.h"
#include "game/core/level_state_manager.h"
#include "game/shared/saturating_count.h"
#include "game/economy/economy.h"
#include "game/ui/ui_manager.h"

namespace game {

using State = Enums::LevelState;

namespace {

void ReportLevelState(int level, State state) {
    if (LogManager* hub = LogManager::instance.Get()) hub->LogLevelState(level, state);
}

}  // namespace

void GameManager::OnCreate() {
    Singleton::OnCreate();
    // A duplicate is on its way out; it must not count a launch or touch the settings.
    if (instance.Get() != this) return;
    // The settings are loaded before this manager's own listeners are attached, so these SetValue
    // calls do not go through ApplySound and ApplyHaptics and write the preferences back.
    SetDefaultVariables();
    SubscribeListeners();
}

void GameManager::SetDefaultVariables() {
    levelState.SetValue(State::pause);
    engine::PrefsStore& prefs = scene().prefs();
    soundEnabled.SetValue(StoredKeys::kSound.Read(prefs) == 1);
    hapticEnabled.SetValue(StoredKeys::kHaptic.Read(prefs) == 1);
    CountLaunch();
}

void GameManager::CountLaunch() {
    engine::PrefsStore& prefs = scene().prefs();
    int stored = StoredKeys::kOpenCount.Read(prefs);
    if (stored >= kCountLimit)
        engine::Log::Warning("OpenCount is at its limit " + std::to_string(stored) +
                             " and is not counted up");
    // A stored 6 becomes 7, and it is saved at once, so a launch that ends abruptly is still
    // counted.
    _openCount = SaturatingIncrement(stored);
    StoredKeys::kOpenCount.Write(prefs, _openCount);
    prefs.Save();
    engine::Log::Info(std::to_string(_openCount) + " Open Count");
}

void GameManager::SubscribeListeners() {
    subscriptions_.Add(soundEnabled.Subscribe([this](const bool& on) { ApplySound(on); }));
    subscriptions_.Add(hapticEnabled.Subscribe([this](const bool& on) { ApplyHaptics(on); }));
}

void GameManager::ApplySound(bool enabled) {
    engine::Log::Info(std::string("Sound Enabled") + (enabled ? "True" : "False"));
    scene().GetSystem<engine::AudioListener>().SetVolume(enabled ? 1.0f : 0.0f);
    StoredKeys::kSound.Write(scene().prefs(), enabled ? 1 : 0);
    scene().prefs().Save();
}

void GameManager::ApplyHaptics(bool enabled) {
    StoredKeys::kHaptic.Write(scene().prefs(), enabled ? 1 : 0);
    scene().prefs().Save();
}

void GameManager::StartGame() {
    LevelManager* levels = PlayableLevels();
    if (!levels) return;
    levels->StartLevel();
    // Set last, so subscribers that react to start find StartLevel already done; when no level can
    // be started, the state is left as it was.
    levelState.SetValue(State::start);
}

void GameManager::StartLevel(int levelIndex) {
    InterstitialStep::Run(AdSwitch(&AdSettings::showAdsOnLevelEndAfter), true,
                          WhileAlive([levelIndex](GameManager& self) {
                              // The level list may start a level while another board is shown.
                              if (LevelManager* levels = self._levelManager.Get()) {
                                  levels->EndShownLevels();
                                  levels->currentLevelIndex.SetValue(levelIndex);
                              }
                              self.StartGame();
                          }));
}

void GameManager::StartNextLevel() {
    InterstitialStep::Run(AdSwitch(&AdSettings::showAdsOnLevelEndAfter), true,
                          WhileAlive([](GameManager& self) { self.AdvanceToNextLevel(); }));
}

void GameManager::AdvanceToNextLevel() {
    LevelManager* levels = _levelManager.Get();
    if (levels) levels->StartNextLevel();
    levelState.SetValue(State::pause);
    // The index is read after StartNextLevel, so the ticket and the fortune panel come on arriving
    // at index 2, not on leaving it.
    if (!levels || levels->currentLevelIndex.Value() != 2) return;
    if (Economy* economy = _economy.Get()) economy->AddCoin(CoinTypes::Ticket, 1);
    UiManager* ui = activeUIManager.Get();
    if (ui && ui->fortunePanel) ui->fortunePanel->SetActive(true);
}

void GameManager::EndStage(bool isPass, bool showUI) {
    // Set before the interstitial: the dispenser's gate opens only in the state start, so Move
    // makes no step while an ad is up.
    levelState.SetValue(State::stageend);
    InterstitialStep::Run(
        AdSwitch(&AdSettings::showAdsOnStageEndBefore), true,
        WhileAlive([isPass, showUI](GameManager& self) { self.FinishStageEnd(isPass, showUI); }));
}

void GameManager::FinishStageEnd(bool isPass, bool showUI) {
    if (isPass) {
        engine::ParticleEffect* particle = LevelCompleteParticle.Get();
        if (particle && !particle->isPlaying()) particle->Play();
    }
    if (!showUI) return;
    if (UiManager* ui = activeUIManager.Get())
        ui->EndStage(isPass);
    else
        engine::Log::Warning("No main screen controller: the stage end is not shown");
}

void GameManager::EndGame(bool isPass) {
    // levelState keeps its value until the continuation runs, so a per-frame caller needs its own
    // guard against asking twice, as IroningStep has with stageEndRequested_.
    InterstitialStep::Run(AdSwitch(&AdSettings::showAdsOnLevelEndBefore), false,
                          WhileAlive([isPass](GameManager& self) { self.FinishGame(isPass); }));
}

void GameManager::FinishGame(bool isPass) {
    engine::Log::Info("Oyun Bitti");
    if (isPass) {
        levelState.SetValue(State::pass);
        PlayLevelCompleteParticle();
    } else {
        levelState.SetValue(State::fail);
    }
    LevelManager* levels = _levelManager.Get();
    ReportLevelState(levels ? levels->currentLevelIndex.Value() : 0,
                     isPass ? State::pass : State::fail);
}

void GameManager::PlayLevelCompleteParticle() {
    if (engine::ParticleEffect* particle = LevelCompleteParticle.Get()) particle->Play();
}

void GameManager::Restart() {
    // The save goes before the board is rebuilt, because Level::GenerateLevel reads it and would
    // put the old beads back.
    if (LevelStateManager* save = _levelStateManager.Get()) save->DeleteLevelState();
    LevelManager* levels = PlayableLevels();
    if (!levels) return;
    levels->RestartLevel();
    levelState.SetValue(State::start);
}

void GameManager::SkipLevel() {
    // With showUI false the continuation at most plays the particles and does not touch
    // levelState, so the final pause holds whether it runs before or after the lines below.
    EndStage(true, false);
    if (LevelManager* levels = _levelManager.Get()) levels->SkipLevel();
    levelState.SetValue(State::pause);
}

void GameManager::ReturnBackToMenu() {
    if (LevelManager* levels = _levelManager.Get()) levels->EndLevel();
    levelState.SetValue(State::pause);
}

void GameManager::BeginNextStage() {
    levelState.SetValue(State::start);
}

LevelManager* GameManager::PlayableLevels() const {
    LevelManager* levels = _levelManager.Get();
    if (!levels || !levels->hasLevels()) {
        engine::Log::Error("The level catalogue is empty: no level can be started");
        return nullptr;
    }
    return levels;
}

bool GameManager::AdSwitch(bool AdSettings::*placement) const {
    const AdSettings* settings = _adSettings.Get();
    return settings && settings->*placement;
}

std::function<void()> GameManager::WhileAlive(std::function<void(GameManager&)> step) {
    // The lambda holds a ComponentRef instead of `this` and looks it up only when the continuation
    // runs, so if the manager has been destroyed during an ad the step is dropped.
    return [self = engine::ComponentRef<GameManager>(this), step = std::move(step)] {
        if (GameManager* manager = self.Get()) step(*manager);
    };
}

}  // namespace game
