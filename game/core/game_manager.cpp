/*
 * Runs the flow of the game: it moves levelState on, starts and ends levels through the level
 * catalogue, and gives other code one face to the values of the catalogue and the bead placement.
 * StartLevel, StartNextLevel, EndStage and EndGame hand their remaining work to PassGate as a step
 * wrapped by WhileAlive, so that work may run after the call has returned. Sound and haptic
 * settings go from the stored preferences into observable values, whose listeners apply and save
 * each change. Where a component is not wired, the methods fall back to a default, log a line or
 * do nothing.
 */
#include "game/core/game_manager.h"

#include "engine/log/log.h"
#include "engine/present/audio_listener.h"
#include "engine/present/animator.h"
#include "engine/scene/game_object.h"
#include "game/core/dispenser_follower.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/level_state_manager.h"
#include "game/core/player_script.h"
#include "game/flow/wiring.h"
#include "game/shared/saturating_count.h"

namespace game {

using State = Enums::LevelState;

void GameManager::OnCreate() {
    Singleton::OnCreate();
    // A duplicate is on its way out; it must not count a launch or touch the settings.
    if (instance.Get() != this) return;
    // The stored settings are loaded before the listeners subscribe, so loading them does not
    // itself call ApplySound or ApplyHaptics and write them back.
    SetDefaultVariables();
    SubscribeListeners();
}

void GameManager::SetDefaultVariables() {
    levelState.SetValue(State::pause);
    engine::PrefsStore& prefs = scene().prefs();
    // Only a stored 1 means on; any other number reads as off.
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
    _openCount = SaturatingIncrement(stored);
    StoredKeys::kOpenCount.Write(prefs, _openCount);
    // Saved at once, so the launch stays counted however the run ends later.
    prefs.Save();
    engine::Log::Info(std::to_string(_openCount) + " Open Count");
}

void GameManager::SubscribeListeners() {
    subscriptions_.Add(soundEnabled.Subscribe([this](const bool& on) { ApplySound(on); }));
    subscriptions_.Add(hapticEnabled.Subscribe([this](const bool& on) { ApplyHaptics(on); }));
}

void GameManager::ApplySound(bool enabled) {
    engine::Log::Info(std::string("Sound Enabled") + (enabled ? "True" : "False"));
    // Muting turns the listener's volume to 0 and stops no sound source, so switching sound on
    // again needs no restart of anything.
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
    // The level is started before the state becomes start. The dispenser's gate needs that state,
    // so no bead step can happen until StartLevel has returned. With no playable level the state
    // stays as it was.
    levels->StartLevel();
    levelState.SetValue(State::start);
}

void GameManager::StartLevel(int levelIndex) {
    // The index is captured by value because the step may run after this call has returned.
    PassGate(AdPlacement::LevelEndAfter, true,
                          WhileAlive([levelIndex](GameManager& self) {
                              // The level list may start a level while another board is shown.
                              if (LevelManager* levels = self._levelManager.Get()) {
                                  // The shown board is ended while currentLevelIndex still holds
                                  // its old value; only then is the index changed and the chosen
                                  // level started. Without a catalogue this part is skipped and
                                  // StartGame logs the error.
                                  levels->EndShownLevels();
                                  levels->currentLevelIndex.SetValue(levelIndex);
                              }
                              self.StartGame();
                          }));
}

void GameManager::StartNextLevel() {
    PassGate(AdPlacement::LevelEndAfter, true,
                          WhileAlive([](GameManager& self) { self.AdvanceToNextLevel(); }));
}

void GameManager::AdvanceToNextLevel() {
    LevelManager* levels = _levelManager.Get();
    if (levels) levels->StartNextLevel();
    levelState.SetValue(State::pause);
    // The index is read after StartNextLevel, so it is the one that call leaves behind. When it is
    // 2, one ticket is added and the fortune panel opens; at 1 or 3 the method ends here. A
    // missing wallet does not keep the panel from opening.
    if (!levels || levels->currentLevelIndex.Value() != 2) return;
    if (Wallet* wallet = _economy.Get())
        wallet->AddCoin(CoinTypes::Ticket, 1);
    else
        Unwired("GameManager", "_economy", "the ticket of level index 2 is not granted");
    if (FlowScreen* screen = activeUIManager.Get())
        screen->ShowFortune();
    else
        Unwired("GameManager", "activeUIManager", "the fortune panel does not open");
}

void GameManager::EndStage(bool isPass, bool showUI) {
    // The state changes before the gate, not inside the step, so the dispenser is already held
    // while an interstitial may be showing.
    levelState.SetValue(State::stageend);
    PassGate(
        AdPlacement::StageEndBefore, true,
        WhileAlive([isPass, showUI](GameManager& self) { self.FinishStageEnd(isPass, showUI); }));
}

void GameManager::FinishStageEnd(bool isPass, bool showUI) {
    if (isPass) {
        engine::ParticleEffect* particle = LevelCompleteParticle.Get();
        // An effect still playing is left to run on instead of being started again.
        if (particle && !particle->isPlaying()) particle->Play();
    }
    // SkipLevel passes false here: it wants the effect of a passed stage but no stage-end screen.
    if (!showUI) return;
    if (FlowScreen* screen = activeUIManager.Get())
        screen->EndStage(isPass);
    else
        engine::Log::Warning("No main screen controller: the stage end is not shown");
}

void GameManager::EndGame(bool isPass) {
    // Unlike EndStage, nothing changes before the gate: the state stays as it was until the step
    // runs FinishGame.
    PassGate(AdPlacement::LevelEndBefore, false,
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
    // Emitted last, so listeners that read levelState already find pass or fail. Without a
    // catalogue the index is given as 0.
    onLevelEnded.Emit({levels ? levels->currentLevelIndex.Value() : 0, isPass});
}

void GameManager::PlayLevelCompleteParticle() {
    if (engine::ParticleEffect* particle = LevelCompleteParticle.Get()) particle->Play();
}

void GameManager::Restart() {
    // The saved state is deleted before RestartLevel runs, and it is gone even when no level can
    // be started afterwards.
    if (LevelStateManager* save = _levelStateManager.Get()) save->DeleteLevelState();
    LevelManager* levels = PlayableLevels();
    if (!levels) return;
    levels->RestartLevel();
    levelState.SetValue(State::start);
}

void GameManager::SkipLevel() {
    // EndStage sets stageend, but the pause set below replaces it. Its gated step may run later
    // still; with showUI false it only plays the effect and leaves the state alone.
    EndStage(true, false);
    if (LevelManager* levels = _levelManager.Get()) levels->SkipLevel();
    levelState.SetValue(State::pause);
}

void GameManager::ReturnBackToMenu() {
    if (LevelManager* levels = _levelManager.Get()) levels->EndLevel();
    levelState.SetValue(State::pause);
}

void GameManager::BeginNextStage() {
    // Opens the dispenser's gate again after stageend or pause, without touching the level
    // catalogue.
    levelState.SetValue(State::start);
}

// Null stands for both a missing catalogue and an empty one. The error is logged here, so callers
// simply return.
LevelManager* GameManager::PlayableLevels() const {
    LevelManager* levels = _levelManager.Get();
    if (!levels || !levels->hasLevels()) {
        engine::Log::Error("The level catalogue is empty: no level can be started");
        return nullptr;
    }
    return levels;
}

void GameManager::PassGate(AdPlacement placement, bool askCanShowFirst,
                           std::function<void()> step) {
    // The gate takes over the step and decides when to run it. Without a gate the step runs at
    // once, inside this call, so the flow goes on; callers must therefore be ready for both
    // timings.
    if (AdGate* gate = _adSettings.Get()) {
        gate->Pass(placement, askCanShowFirst, std::move(step));
        return;
    }
    Unwired("GameManager", "_adSettings", "going on without an interstitial");
    step();
}

std::function<void()> GameManager::WhileAlive(std::function<void(GameManager&)> step) {
    // The step holds a component reference instead of a bare this pointer. If the manager is gone
    // by the time the step is run, for example after a scene change during an interstitial, the
    // reference yields null and nothing happens.
    return [self = engine::ComponentRef<GameManager>(this), step = std::move(step)] {
        if (GameManager* manager = self.Get()) step(*manager);
    };
}

// --- the face ---------------------------------------------------------------------------------

PlayerScript* GameManager::Placement(const char* forWhat) const {
    // The text passed in says what the caller loses, and it goes into the log line when the
    // placement is missing. Callers still have to handle null.
    PlayerScript* player = _playerScript.Get();
    if (!player) Unwired("GameManager", "_playerScript", forWhat);
    return player;
}

// Checks only that the catalogue is wired. Unlike PlayableLevels, it also returns one without
// levels.
LevelManager* GameManager::Catalogue(const char* forWhat) const {
    LevelManager* levels = _levelManager.Get();
    if (!levels) Unwired("GameManager", "_levelManager", forWhat);
    return levels;
}

// A reader asking before the catalogue or the placement is wired gets a value nobody publishes,
// with the error line naming the fix.
Sink<int> GameManager::levelIndex() {
    LevelManager* levels = Catalogue("the level index reads 0");
    // The source is picked at the moment of the call, here and in the getters below. A reader that
    // asked before wiring holds the fallback source and must ask again to follow the real one.
    return Sink<int>(levels ? levels->currentLevelIndex : unwired_.levelIndex);
}

Sink<int> GameManager::health() {
    PlayerScript* player = Placement("health reads its fallback");
    return Sink<int>(player ? player->health : unwired_.health);
}

Sink<int> GameManager::comboCount() {
    PlayerScript* player = Placement("no combo is seen");
    return Sink<int>(player ? player->comboCount : unwired_.comboCount);
}

EventSink<bool> GameManager::comboEnded() {
    PlayerScript* player = Placement("no combo end is seen");
    return EventSink<bool>(player ? player->onComboComplete : unwired_.comboEnded);
}

EventSink<int> GameManager::beadLaid() {
    PlayerScript* player = Placement("no bead is seen");
    return EventSink<int>(player ? player->onBeadLaid : unwired_.beadLaid);
}

EventSink<int> GameManager::wrongBead() {
    PlayerScript* player = Placement("no wrong bead is seen");
    return EventSink<int>(player ? player->onWrongBead : unwired_.wrongBead);
}

EventSink<StageEnd> GameManager::stageEnded() {
    PlayerScript* player = Placement("no stage end is seen");
    return EventSink<StageEnd>(player ? player->onStageEnded : unwired_.stageEnded);
}

EventSink<int> GameManager::levelStarted() {
    LevelManager* levels = Catalogue("no level start is seen");
    return EventSink<int>(levels ? levels->onLevelStarted : unwired_.levelStarted);
}

std::optional<PlayedLevel> GameManager::currentLevel() const {
    const LevelManager* levels = _levelManager.Get();
    // No catalogue and no current level give the same empty answer, and neither is logged.
    const Level* level = levels ? levels->currentLevel() : nullptr;
    if (!level) return std::nullopt;
    return PlayedLevel{level->currentStage, level->totalPins(), level->levelImage.width,
                       level->levelImage.height};
}

int GameManager::levelCount() const {
    const LevelManager* levels = _levelManager.Get();
    return levels ? static_cast<int>(levels->levels.size()) : 0;
}

int GameManager::realLevel() const {
    const LevelManager* levels = _levelManager.Get();
    return levels ? levels->realLevel() : 0;
}

std::optional<std::vector<engine::Color>> GameManager::LevelColours(int position) const {
    const LevelManager* levels = _levelManager.Get();
    // Both ends are checked before the cast to size_t, which would turn -1 into a huge index. With
    // 10 levels, positions 0 to 9 pass and 10 gives nullopt. An entry whose level no longer exists
    // also gives nullopt.
    if (!levels || position < 0 || position >= static_cast<int>(levels->levels.size()))
        return std::nullopt;
    const Level* level = levels->levels[static_cast<std::size_t>(position)].Get();
    if (!level) return std::nullopt;
    return level->GetLevelColors();
}

std::optional<LevelImage> GameManager::LevelPicture(int position) const {
    const LevelManager* levels = _levelManager.Get();
    if (!levels || position < 0 || position >= static_cast<int>(levels->levels.size()))
        return std::nullopt;
    const Level* level = levels->levels[static_cast<std::size_t>(position)].Get();
    if (!level) return std::nullopt;
    return level->levelImage;
}

int GameManager::beadsOnBoard() const {
    const PlayerScript* player = _playerScript.Get();
    return player ? player->currentIndex : 0;
}

std::optional<Pools> GameManager::activeBeadPool() const {
    const PlayerScript* player = _playerScript.Get();
    if (!player) return std::nullopt;
    return player->activeHamaPool;
}

int GameManager::defaultHealth() const {
    const PlayerScript* player = _playerScript.Get();
    return player ? player->defaultHealth : StoredKeys::kHealth.fallback;
}

int GameManager::minComboCount() const {
    const PlayerScript* player = _playerScript.Get();
    return player ? player->minComboCount : PlayerScript::kMinComboCount;
}

void GameManager::StartNextStage() {
    if (LevelManager* levels = Catalogue("the ironing stage does not start")) levels->StartNextStage();
}

void GameManager::EndLevel() {
    // Leaves levelState untouched, whereas ReturnBackToMenu ends the level and also sets pause.
    if (LevelManager* levels = Catalogue("the level is not left")) levels->EndLevel();
}

void GameManager::StepBack(bool allSteps) {
    if (PlayerScript* player = Placement("no bead is taken back")) player->StepBack(allSteps);
}

// Beads are taken back and health is reset before the dispenser is released. The release matters
// as much as the health: while locked is set, StepAllowedNow refuses every frame in which the
// pointer is held.
void GameManager::GiveSecondChance() {
    PlayerScript* player = Placement("no second chance is given");
    if (!player) return;
    player->StepBack(true);
    player->ResetHealth();
    // The freeze at health 0 ignored the finger's lift, so the lock it holds ends here.
    if (DispenserFollower* dispenser = player->dispenser()) dispenser->locked = false;
}

void GameManager::ChangeBeadShape(Pools pool) {
    PlayerScript* player = _playerScript.Get();
    if (!player) {
        engine::Log::Error("The bead shape " + ToString(pool) + " found no player; nothing changed");
        return;
    }
    player->ChangePin(pool);
}

void GameManager::AddHealth(int amount) {
    PlayerScript* player = _playerScript.Get();
    if (!player) {
        engine::Log::Error("A health reward of " + std::to_string(amount) +
                           " found no player; nothing granted");
        return;
    }
    // The sum is made by the saturating helper, so a large reward cannot wrap around to a negative
    // health. It is stored through SetValue, which is how readers of health() learn of it.
    player->health.SetValue(SaturatingAddWithErrorLine("Health", player->health.Value(), amount));
}

void GameManager::ShowPassedBoard(const std::string& paperState) {
    LevelManager* levels = _levelManager.Get();
    // The paper and the iron are handled apart: without a catalogue or a paper animator the iron
    // is still hidden, and without a player the paper still plays.
    if (engine::Animator* paper = levels ? levels->paperAnimator.Get() : nullptr)
        paper->Play(paperState);
    if (PlayerScript* player = _playerScript.Get())
        if (engine::GameObject* iron = player->ironObject.Get()) iron->SetActive(false);
}

}  // namespace game
