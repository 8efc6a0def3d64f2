#pragma once
// The bead placement controller on the dispenser (the object tagged "Player"). Each time the
// dispenser's trigger meets a pin it decides whether a bead is laid there: a first wrong contact
// bounces the dispenser back one pin; a right colour, a wrong colour pressed on at once, or
// automatic play lays a bead from the active bead-shape pool at the touched button, counts it
// and, for a wrong colour, costs a health point. It keeps the board's bookkeeping (beads laid,
// wrong beads, the stacks of laid beads and filled pins), counts runs of beads into combos that
// pay stars, lets the UI undo beads, ends the bead stage on its match percentage and runs the
// ironing stage's drag (IroningStep).
//
// Bounce window: lastMistakeTime is set at each bounce, and at each release to the release time
// plus mistakeTimeOut; a wrong contact bounces only once now > lastMistakeTime + mistakeTimeOut.
// So a wrong colour within 0.3 s of a bounce, or 0.6 s of a release, lays a wrong bead.

#include <glm/vec3.hpp>
#include <stack>

#include "engine/present/color.h"
#include "engine/reactive/event_stream.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subscription_bag.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/flow_events.h"
#include "game/flow/flow_screen.h"
#include "game/flow/wallet.h"
#include "game/shared/enums.h"
#include "game/shared/pools.h"
#include "game/shared/stored_keys.h"

namespace engine {
class AudioSource;
class Collider;
class PathFollower;
}  // namespace engine

namespace game {

class DispenserFollower;
class GameManager;
class Level;
class LevelManager;
class LevelStateManager;

class PlayerScript : public engine::Component {
public:
    // Two colours are the same when their squared channel distance is below this (1e-5 squared).
    static constexpr float kColourTolerance = 9.9999994e-11f;
    // The developer key that toggles automatic colour choice.
    static constexpr int kAutoPlayKey = 'a';
    // A bead stage must match more than this percentage to go on to the ironing stage.
    static constexpr int kPassingMatch = 60;

    // Emits once per finished combo: true when it paid.
    engine::EventStream<bool> onComboComplete;
    // A bead laid: the beads now on the board.
    engine::EventStream<int> onBeadLaid;
    // A wrong bead laid: the health left.
    engine::EventStream<int> onWrongBead;
    // The bead stage's end, with its match, just before the flow is asked to end the stage.
    engine::EventStream<StageEnd> onStageEnded;
    // The laid beads and the triggers of their pins, the most recent on top.
    std::stack<engine::ObjectRef> hamaObjects;
    std::stack<engine::ComponentRef<engine::Collider>> pinColliders;
    engine::ComponentRef<engine::AudioSource> hamaSound;
    engine::ObservableValue<int> comboCount{0};
    double comboTimeOut = 0.7;
    double lastComboTime = 0;
    // A run pays only when it is longer than this.
    static constexpr int kMinComboCount = 7;
    int minComboCount = kMinComboCount;
    // Beads laid on this board, which is also the pin index of the next pin.
    int currentIndex = 0;
    int WrongNumber = 0;
    bool autoPlay = false;
    engine::ObjectRef ironObject;
    engine::ObservableValue<int> health{3};
    int defaultHealth = StoredKeys::kHealth.fallback;
    int minHealth = 3;
    Pools activeHamaPool = Pools::Pin;
    double lastMistakeTime = 0;
    double mistakeTimeOut = 0.3;
    // The last bounce, for its feedback on screen: when, the pin met and the colour it wants.
    struct BounceMark {
        int count = 0;  // bounces so far
        double time = 0;
        glm::vec3 pin{0};
        engine::Color wanted;
    };
    BounceMark lastBounce;
    // The soft tick of a bounce.
    engine::ComponentRef<engine::AudioSource> bounceSound;

    // The ironing stage's drag (see IroningStep).
    float xMoveSpeed = 5;
    float yMoveSpeed = 6;
    glm::vec3 pressedPos{0};
    glm::vec3 actualPos{0};
    glm::vec3 initialPos{0};
    bool clicked = false;

    // The flow's managers, wired by the scene builder.
    engine::ComponentRef<GameManager> _gameManager;
    engine::ComponentRef<LevelManager> _levelManager;
    engine::ComponentRef<LevelStateManager> _levelStateManager;
    engine::ComponentRef<Wallet> _economy;

    void OnCreate() override { SetDefaultVariables(); }
    void OnStart() override { SubscribeListeners(); }
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { StoreHealth(); }
    void SetDefaultVariables();
    void SubscribeListeners();

    void AddHamaToQueue(engine::Collider& pinCollider, engine::GameObject& hama);
    void FinishCombo(bool isSuccess);
    // false: takes back the most recent bead; true: refills health and takes back as many of
    // the most recent beads as there are counted wrong beads.
    void StepBack(bool allSteps);
    void ResetHealth() { health.SetValue(defaultHealth); }
    void ChangePin(Pools pool);
    // Clears the board bookkeeping at the end of a level and forgets the level's save.
    void Reset();
    // Empties both stacks and zeroes the counts, for a new board.
    void ClearBoard();

    engine::PathFollower* follower() const;
    DispenserFollower* dispenser() const;
    engine::Collider* trigger() const;

    static bool SameColour(const engine::Color& a, const engine::Color& b);
    // ((pins - wrong) x 100) / pins in integer division; 0 for a board without pins.
    static int MatchPercentage(int pins, int wrong);

private:
    void RearmForLevelStart();
    void Bounce(const engine::GameObject& pin, const engine::Color& wanted);
    engine::GameObject* LayBead(engine::Collider& pinTrigger);
    void JudgeManualBead(engine::GameObject* bead, const engine::Color& chosen, bool right);
    void CountWrongBead(const engine::Color& chosen);
    void CheckBeadStageEnd(const Level& level);
    void StoreHealth();
    void Pulse(bool heavy);
    // The screen, reached through the game manager's activeUIManager.
    FlowScreen* ui() const;
    Level* currentLevel() const;
    bool SaveEnabled() const;
    double now() const;

    // A level end asked for in this stage; an interstitial may keep the state at start meanwhile.
    bool stageEndRequested_ = false;
    engine::SubscriptionBag subscriptions_;

    friend class IroningStep;
};

}  // namespace game
