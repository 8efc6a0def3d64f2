#pragma once
// The level catalogue and the player's progression index. The index only grows and is mapped
// onto the catalogue by its remainder, so the levels repeat once the end is passed. It owns the
// colour buttons the board fills, shows and tears down the level objects and starts the ironing
// stage. Found by lookup on first access (never registered at creation); the flow's own
// collaborators are wired by the scene builder.

#include <vector>

#include "engine/present/animator.h"
#include "engine/reactive/event_stream.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subscription_bag.h"
#include "engine/scene/object_ref.h"
#include "game/flow/ad_gate.h"
#include "game/shared/singleton.h"
#include "game/shared/stored_keys.h"

namespace game {

class BoardFraming;
class StartBoard;
class GameManager;
class Level;

class LevelManager : public Singleton<LevelManager> {
public:
    std::vector<engine::ComponentRef<Level>> levels;
    // In screen order; each is tagged "Button" and carries a material colour.
    std::vector<engine::ObjectRef> colorButtons;
    engine::ComponentRef<engine::Animator> paperAnimator;
    engine::ObjectRef backPinObject;
    engine::ObjectRef colorButtonsRoot;
    engine::ComponentRef<engine::Animator> ironAnimator;
    engine::ObservableValue<int> currentLevelIndex{0};
    // Emitted when a level is shown for play: its index.
    engine::EventStream<int> onLevelStarted;
    engine::ComponentRef<GameManager> _gameManager;
    engine::ComponentRef<AdGate> _adSettings;
    // Frames each board shown; wired by the scene builder.
    engine::ComponentRef<BoardFraming> _boardFraming;
    // The board shown under the start panel; wired by the scene builder.
    engine::ComponentRef<StartBoard> _startBoard;

    // The own creation step only: the base registration is left to the lookup.
    void OnCreate() override { SetDefaultVariables(); }
    void SetDefaultVariables();
    // The start screen shows the level to be played (see ShowStartBoard).
    void OnStart() override;

    bool hasLevels() const { return !levels.empty(); }
    // The catalogue position of the progression index; 0 for an empty catalogue.
    int realLevel() const;
    // The level at realLevel; null for an empty catalogue.
    Level* currentLevel() const;

    void StartLevel();
    void RestartLevel();
    void EndLevel();
    // Tears down every level object still shown, whatever the index says, with the beads and
    // effects, so that the next build is the only board on screen.
    void EndShownLevels();
    void StartNextLevel();
    void SkipLevel();
    void StartNextStage();
    // Returns the beads and effects hanging under the pools' roots.
    void ClearLevel();
    // At the menu with no level shown, the current level's board is shown under the start panel
    // as a picture of its pins (no buttons, no dispenser); the next level start takes it down.
    // The level itself stays hidden and unbuilt until then.
    void ShowStartBoard();
    // Nothing to do: the board build arranges the colour buttons for the level's colours.
    void ArrangeColorButtons(int /*colorsCount*/) {}

private:
    // One level on, stopping at the int limit a tampered stored index may sit at.
    void AdvanceIndex();
    void BeginIronStage();
    static void SetShown(const engine::ObjectRef& object, bool shown);
    void FrameShownBoard();
    bool AnyLevelShown() const;

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
