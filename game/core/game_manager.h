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
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subscription_bag.h"
#include "engine/scene/object_ref.h"
#include "game/shared/enums.h"
#include "game/shared/singleton.h"
#include "game/shared/stored_keys.h"

namespace game {

class AdSettings;
class Economy;
class LevelManager;
class LevelStateManager;
class UiManager;

class GameManager : public Singleton<GameManager> {
public:
    // Launches so far, this one included.
    int openCount() const { return _openCount; }

    // Set by this manager's operations only; every other part subscribes, or asks through an
    // operation (BeginNextStage, EndStage, ...).
    engine::ObservableValue<Enums::LevelState> levelState{Enums::LevelState::pause};
    std::vector<engine::ObjectRef> cameras;
    engine::ComponentRef<UiManager> activeUIManager;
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
    engine::ComponentRef<Economy> _economy;
    engine::ComponentRef<AdSettings> _adSettings;

    void OnCreate() override;
    void SetDefaultVariables();
    void SubscribeListeners();

    void StartGame();
    void StartLevel(int levelIndex);
    void StartNextLevel();
    void EndStage(bool isPass, bool showUI);
    void EndGame(bool isPass);
    void Restart();
    void SkipLevel();
    void ReturnBackToMenu();
    // The stage-complete panel is left for the level's next stage: play resumes (state start).
    void BeginNextStage();

private:
    void CountLaunch();
    void ApplySound(bool enabled);
    void ApplyHaptics(bool enabled);
    void FinishStageEnd(bool isPass, bool showUI);
    void FinishGame(bool isPass);
    void AdvanceToNextLevel();
    void PlayLevelCompleteParticle();
    // The level catalogue, when it can start a level; otherwise an error line and null.
    LevelManager* PlayableLevels() const;
    // An ad switch; off without the ad settings.
    bool AdSwitch(bool AdSettings::*placement) const;
    // A continuation that runs only while this manager is alive.
    std::function<void()> WhileAlive(std::function<void(GameManager&)> step);

    int _openCount = 0;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
