#pragma once
// The flow of play: the level state every other part reacts to, the start, end, restart, skip
// and advance of levels, the sound and haptic settings, and the few values the colour choice,
// the bead placement and the bead flight share. Interstitials may come before or after the ends
// of stages and levels; the flow then goes on in the ad's completion.

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/present/material.h"
#include "engine/present/particle_effect.h"
#include "engine/reactive/event_stream.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subscription_bag.h"
#include "engine/scene/object_ref.h"
#include "game/flow/ad_gate.h"
#include "game/flow/flow_screen.h"
#include "game/flow/level_flow.h"
#include "game/flow/wallet.h"
#include "game/shared/enums.h"
#include "game/shared/singleton.h"
#include "game/shared/stored_keys.h"

namespace game {

class LevelManager;
class LevelStateManager;
class PlayerScript;

class GameManager : public Singleton<GameManager, SingletonOptions{}, LevelFlow> {
public:
    // Launches so far, this one included.
    int openCount() const { return _openCount; }

    // Set by this manager's operations only; every other part subscribes, or asks through an
    // operation (BeginNextStage, EndStage, ...).
    engine::ObservableValue<Enums::LevelState> levelState{Enums::LevelState::pause};
    std::vector<engine::ObjectRef> cameras;
    // The screen the flow calls.
    engine::ComponentRef<FlowScreen> activeUIManager;
    // The tag of the last touched object, for diagnostics.
    std::string CurrentColor;
    engine::ObjectRef fingerObject;
    engine::ObjectRef indicaterCone;
    // The pin that received the last bead.
    engine::ObjectRef OtherObject;
    // Where the chosen colour was touched; new beads start there.
    glm::vec3 lastClickedPos{0, 0, 0};
    // The chosen colour; none until the first touch.
    std::shared_ptr<engine::Material> lastClickedMat;
    bool enebleSaveGame = true;
    engine::ComponentRef<engine::ParticleEffect> LevelCompleteParticle;
    engine::ObservableValue<bool> soundEnabled{true};
    engine::ObservableValue<bool> hapticEnabled{true};
    // The collaborators of the flow, wired by the scene builder.
    engine::ComponentRef<LevelManager> _levelManager;
    engine::ComponentRef<LevelStateManager> _levelStateManager;
    engine::ComponentRef<PlayerScript> _playerScript;
    engine::ComponentRef<Wallet> _economy;
    engine::ComponentRef<AdGate> _adSettings;
    // Emitted at a level's end, after its state is set.
    engine::EventStream<LevelEnd> onLevelEnded;

    void OnCreate() override;
    void SetDefaultVariables();
    void SubscribeListeners();

    void StartGame() override;
    void StartLevel(int levelIndex) override;
    void StartNextLevel() override;
    void EndStage(bool isPass, bool showUI);
    void EndGame(bool isPass) override;
    void Restart() override;
    void SkipLevel() override;
    void ReturnBackToMenu();
    // The stage-complete panel is left for the level's next stage: play resumes (state start).
    void BeginNextStage();

    // --- the face (LevelFlow) ---
    Sink<Enums::LevelState> state() override { return Sink<Enums::LevelState>(levelState); }
    Sink<int> levelIndex() override;
    Sink<int> health() override;
    Sink<bool> soundOn() override { return Sink<bool>(soundEnabled); }
    Sink<bool> hapticsOn() override { return Sink<bool>(hapticEnabled); }
    Sink<int> comboCount() override;
    EventSink<bool> comboEnded() override;
    EventSink<int> beadLaid() override;
    EventSink<int> wrongBead() override;
    EventSink<StageEnd> stageEnded() override;
    EventSink<int> levelStarted() override;
    EventSink<LevelEnd> levelEnded() override { return EventSink<LevelEnd>(onLevelEnded); }
    std::optional<PlayedLevel> currentLevel() const override;
    int levelCount() const override;
    int realLevel() const override;
    std::optional<std::vector<engine::Color>> LevelColours(int position) const override;
    std::optional<LevelImage> LevelPicture(int position) const override;
    int beadsOnBoard() const override;
    std::optional<Pools> activeBeadPool() const override;
    int defaultHealth() const override;
    int minComboCount() const override;
    void StartNextStage() override;
    void EndLevel() override;
    void StepBack(bool allSteps) override;
    void GiveSecondChance() override;
    void AddHealth(int amount) override;
    void ChangeBeadShape(Pools pool) override;
    void SetSound(bool on) override { soundEnabled.SetValue(on); }
    void SetHaptics(bool on) override { hapticEnabled.SetValue(on); }
    void ShowPassedBoard(const std::string& paperState) override;
    void PlayLevelCompleteParticle() override;

private:
    void CountLaunch();
    void ApplySound(bool enabled);
    void ApplyHaptics(bool enabled);
    void FinishStageEnd(bool isPass, bool showUI);
    void FinishGame(bool isPass);
    void AdvanceToNextLevel();
    // The wired placement and catalogue; an error line naming the fix when one is missing.
    PlayerScript* Placement(const char* forWhat) const;
    LevelManager* Catalogue(const char* forWhat) const;
    // The level catalogue, when it can start a level; otherwise an error line and null.
    LevelManager* PlayableLevels() const;
    // Passes the step through the ad gate; at once without one.
    void PassGate(AdPlacement placement, bool askCanShowFirst, std::function<void()> step);
    // A continuation that runs only while this manager is alive.
    std::function<void()> WhileAlive(std::function<void(GameManager&)> step);

    int _openCount = 0;
    engine::SubscriptionBag subscriptions_;
    // What the face hands out while the catalogue or the placement is not wired.
    struct UnwiredValues {
        engine::ObservableValue<int> levelIndex{0};
        engine::ObservableValue<int> health{StoredKeys::kHealth.fallback};
        engine::ObservableValue<int> comboCount{0};
        engine::EventStream<bool> comboEnded;
        engine::EventStream<int> beadLaid;
        engine::EventStream<int> wrongBead;
        engine::EventStream<StageEnd> stageEnded;
        engine::EventStream<int> levelStarted;
    };
    UnwiredValues unwired_;
};

}  // namespace game
