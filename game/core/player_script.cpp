/*
 * Turns the dispenser's contacts with pins into laid beads and decides when the bead stage is
 * over. OnTriggerEnter either bounces the dispenser or goes through LayBead, which counts the
 * bead, takes it from the pool, launches it and stacks it with its pin; JudgeManualBead then
 * colours it and charges a wrong one. OnFrame ends combos, releases the lock and checks for the
 * stage's end, which goes to the game manager; the level state it publishes leads back to
 * RearmForLevelStart or Reset. currentIndex, WrongNumber and the two stacks are the shared record
 * that StepBack unwinds.
 */
#include "game/core/player_script.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/pool/object_pool.h"
#include "engine/present/audio_source.h"
#include "engine/present/haptics.h"
#include "engine/present/renderer.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "engine/scene/scene.h"
#include "game/core/auto_play_step.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/ironing_step.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/level_state_manager.h"
#include "game/core/pipe_manager.h"
#include "game/flow/wiring.h"
#include "game/shared/tags.h"

namespace game {

using State = Enums::LevelState;

namespace {

// May be null; OnTriggerEnter then counts the chosen colour as wrong and gives white as the wanted
// one.
std::shared_ptr<engine::Material> MaterialOf(const engine::GameObject& object) {
    auto* renderer = object.GetComponent<engine::Renderer>();
    return renderer ? renderer->sharedMaterial() : nullptr;
}

}  // namespace

void PlayerScript::SetDefaultVariables() {
    engine::PrefsStore& prefs = scene().prefs();
    std::string shape = StoredKeys::kActiveHama.Read(prefs);
    // A stored name that matches no pool falls back to Pin.
    activeHamaPool = ParseEnum<Pools>(shape).value_or(Pools::Pin);
    comboCount.SetValue(0);
    hamaSound = GetComponent<engine::AudioSource>();
    // A session starts with at least minHealth: with the default of 3, a stored 1 becomes 3 and a
    // stored 5 stays 5.
    health.SetValue(std::max(StoredKeys::kHealth.Read(prefs, defaultHealth), minHealth));
}

void PlayerScript::SubscribeListeners() {
    GameManager* game = _gameManager.Get();
    if (!game) {
        engine::Log::Warning("No game manager wired to " + gameObject().name() +
                             ": the placement does not follow the level state");
        return;
    }
    subscriptions_.Add(game->levelState.Subscribe([this](const State& state) {
        if (state == State::start) RearmForLevelStart();
        if (state == State::fail || state == State::pass) Reset();
    }));
}

void PlayerScript::RearmForLevelStart() {
    // Lets CheckBeadStageEnd ask for an end again; left set, the new board could never finish its
    // bead stage.
    stageEndRequested_ = false;
    if (ironObject) ironObject->SetActive(false);
    Level* level = currentLevel();
    engine::PathFollower* dispenser = follower();
    if (level && dispenser) dispenser->SetPath(level->levelSpline);
    // The dispenser stands one pin before the next pin to fill (on a fresh board, on the
    // route's lead-in), so the cone goes one step ahead of it, onto that pin.
    if (auto* stepping = dynamic_cast<DispenserFollower*>(dispenser)) {
        stepping->MarkNextPin();
        // A wrong bead's lock ends with the board it was laid on: the freeze at health 0 let
        // the lift of the finger pass unseen, so a restart would keep it otherwise.
        stepping->locked = false;
    }
    if (engine::Collider* own = trigger()) own->SetEnabled(true);
    // At zero health OnFrame returns at once, so a new level would start frozen without this.
    if (health.Value() <= 0) health.SetValue(minHealth);
}

// --- per frame ------------------------------------------------------------------------------

void PlayerScript::OnFrame() {
    // No health left: frozen (the dispenser stays locked) until a second chance or a restart.
    if (health.Value() <= 0) return;
    // A run ends 0.7 s after its last bead. With minComboCount at 7, eight beads pay and seven do
    // not. FinishCombo restarts the clock, so while no bead is laid this repeats after each
    // further timeout with a count of 0 and reports false.
    if (now() - lastComboTime > comboTimeOut) FinishCombo(comboCount.Value() > minComboCount);
    if (input().GetMouseButtonUp()) {
        if (DispenserFollower* stepping = dispenser()) stepping->locked = false;
        lastMistakeTime = now() + mistakeTimeOut;
    }
    if (input().GetKeyDown(kAutoPlayKey)) autoPlay = !autoPlay;
    const GameManager* game = _gameManager.Get();
    if (!game || game->levelState.Value() != State::start) return;
    Level* level = currentLevel();
    if (!level) return;
    // The ironing stage returns here, so the bead count is not judged a second time while beads
    // are pressed.
    if (level->currentStage == 2) {
        IroningStep(*this, *level).Run();
        return;
    }
    CheckBeadStageEnd(*level);
}

void PlayerScript::CheckBeadStageEnd(const Level& level) {
    // This runs every frame and the count stays at its end value, so without the flag the stage's
    // end would be requested again and again.
    if (stageEndRequested_) return;
    FlowScreen* screen = ui();
    engine::UiSlider* progress = screen ? screen->progressBar() : nullptr;
    // The UI sets the bar's maximum to the pin count at every level start; the pins are counted
    // only once it is reached.
    if (progress && static_cast<float>(currentIndex) < progress->maxValue()) return;
    const int pins = level.totalPins();
    // With a bar, its maximum has already been reached here; without one, the level's own pin
    // count decides. A level that has no pins never ends this way.
    if (pins <= 0 || (!progress && currentIndex < pins)) return;

    // The comparison is strict: of 100 pins, 40 wrong give 60 and fail, while 39 wrong give 61 and
    // pass.
    const int match = MatchPercentage(pins, WrongNumber);
    onStageEnded.Emit({match, match > kPassingMatch});
    // Raised before the game manager is called, so that if a level start happens inside that call,
    // its clearing of the flag is not overwritten afterwards.
    stageEndRequested_ = true;
    GameManager* game = _gameManager.Get();
    if (!game) return;
    if (match > kPassingMatch)
        game->EndStage(true, true);
    else
        game->EndGame(false);
}

int PlayerScript::MatchPercentage(int pins, int wrong) {
    if (pins <= 0) return 0;
    // The product is computed in long long so that multiplying by 100 cannot overflow an int. The
    // division drops the fraction: 7 pins with 2 wrong give 500 / 7 = 71.
    return static_cast<int>((static_cast<long long>(pins) - wrong) * 100 / pins);
}

// --- a pin under the dispenser ----------------------------------------------------------------

void PlayerScript::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& pin = other.gameObject();
    if (!pin.CompareTag(Tags::Pin)) return;
    // Done for every pin contact, even one that lays no bead because no colour has been chosen.
    if (engine::PathFollower* path = follower()) path->follow = true;
    GameManager* game = _gameManager.Get();
    if (!game) return;
    std::shared_ptr<engine::Material> chosenMaterial = game->lastClickedMat;
    if (!chosenMaterial) return;
    const engine::Color chosen = chosenMaterial->color();
    std::shared_ptr<engine::Material> pinMaterial = MaterialOf(pin);
    const bool right = pinMaterial && SameColour(pinMaterial->color(), chosen);

    // After a bounce at 10.0 s, a wrong contact at 10.2 s lays a bead and one at 10.4 s bounces
    // again. Automatic play never bounces.
    if (!autoPlay && !right && now() > lastMistakeTime + mistakeTimeOut) {
        Bounce(pin, pinMaterial ? pinMaterial->color() : engine::Color::White());
        return;
    }
    engine::GameObject* bead = LayBead(other);
    if (autoPlay)
        AutoPlayStep::LayAsThePin(*game, _levelManager.Get(), pin, bead);
    else
        JudgeManualBead(bead, chosen, right);
}

// Leaves the pin's trigger on and the counts as they were, so the same pin can be met again.
void PlayerScript::Bounce(const engine::GameObject& pin, const engine::Color& wanted) {
    lastMistakeTime = now();
    lastBounce = {lastBounce.count + 1, now(), pin.transform().position(), wanted};
    if (engine::AudioSource* sound = bounceSound.Get()) sound->Play();
    DispenserFollower* stepping = dispenser();
    // The lock holds until OnFrame sees the button released or a level starts.
    if (stepping) stepping->locked = true;
    engine::Log::Info("hata");
    if (stepping) stepping->StepBackward();
}

// Returns null when the pool gives no bead; by then the pin is counted and its trigger is off, but
// neither stack has grown.
engine::GameObject* PlayerScript::LayBead(engine::Collider& pinTrigger) {
    comboCount.SetValue(comboCount.Value() + 1);
    lastComboTime = now();
    ++currentIndex;
    if (FlowScreen* screen = ui()) screen->UpdateSLider(currentIndex);
    onBeadLaid.Emit(currentIndex);

    // A filled pin must not be met again; StepBack switches the trigger back on when the bead is
    // undone.
    pinTrigger.SetEnabled(false);
    // Only a contact with a game manager lays a bead (OnTriggerEnter).
    GameManager& manager = *_gameManager;
    manager.OtherObject = &pinTrigger.gameObject();
    if (engine::AudioSource* sound = hamaSound.Get()) sound->Play();

    // The bead appears at the last clicked position, and the flight carries it to the pin from
    // there.
    engine::GameObject* bead = scene().GetSystem<engine::ObjectPool>().Get(
        ToString(activeHamaPool), manager.lastClickedPos, Level::BeadRotation());
    if (!bead) {
        engine::Log::Error("No bead could be taken from the pool " + ToString(activeHamaPool));
        return nullptr;
    }
    if (PipeManager* flight = GetComponent<PipeManager>())
        flight->Launch(*bead, pinTrigger.gameObject());
    else
        engine::Log::Warning("No bead flight on the dispenser: " + bead->name() +
                             " stays where it was taken");
    AddHamaToQueue(pinTrigger, *bead);
    return bead;
}

void PlayerScript::JudgeManualBead(engine::GameObject* bead, const engine::Color& chosen,
                                   bool right) {
    // The bead takes the chosen colour even when it is wrong for the pin, so the mistake shows on
    // the board.
    if (bead)
        if (auto* renderer = bead->GetComponent<engine::Renderer>())
            renderer->material().SetColor(chosen);
    if (right) {
        Pulse(false);
        return;
    }
    Pulse(true);
    CountWrongBead(chosen);
}

void PlayerScript::CountWrongBead(const engine::Color& chosen) {
    ++WrongNumber;
    // LayBead has already added this bead to the run; ending it as failed discards the whole run
    // unpaid.
    FinishCombo(false);
    if (DispenserFollower* stepping = dispenser()) stepping->locked = true;
    health.SetValue(health.Value() - 1);
    LevelStateManager* saves = _levelStateManager.Get();
    const LevelManager* levels = _levelManager.Get();
    // LayBead has already raised currentIndex, so the pin just filled is one lower: a wrong first
    // bead has currentIndex 1 and is saved under 0.
    if (SaveEnabled() && saves && levels)
        saves->AddWrongItem(levels->currentLevelIndex.Value(), currentIndex - 1, chosen);
    FlowScreen* screen = ui();
    if (!screen) Unwired("GameManager", "activeUIManager", "the wrong bead is not shown");
    if (screen) screen->ShowErrorUI();
    // Zero health also freezes OnFrame, so this is where the player is offered a way on.
    if (screen && health.Value() == 0) screen->ShowSecondChance();
    onWrongBead.Emit(health.Value());
}

void PlayerScript::AddHamaToQueue(engine::Collider& pinCollider, engine::GameObject& hama) {
    // Both stacks are pushed and popped together, so their tops belong to the same pin.
    pinColliders.push(&pinCollider);
    hamaObjects.push(&hama);
}

// --- combos, undo, reset ------------------------------------------------------------------------

void PlayerScript::FinishCombo(bool isSuccess) {
    // Restarts the timeout, otherwise OnFrame would finish the combo again on the very next frame.
    lastComboTime = now();
    if (isSuccess) {
        if (Wallet* wallet = _economy.Get())
            wallet->AddCoin(CoinTypes::Star, comboCount.Value());
        else
            Unwired("PlayerScript", "_economy", "the combo's stars are not paid");
    } else {
        comboCount.SetValue(0);
    }
    // On success the combo display still reads the run's length while this is delivered.
    onComboComplete.Emit(isSuccess);
    comboCount.SetValue(0);
}

void PlayerScript::StepBack(bool allSteps) {
    // Undo belongs to the bead stage: under the paper the bar counts pressed beads.
    if (const Level* level = currentLevel(); level && level->currentStage == 2) return;
    int steps = 1;
    if (allSteps) {
        // Copied before the loop, which lowers WrongNumber as it goes. Health is refilled even if
        // there is nothing to take back.
        steps = WrongNumber;
        health.SetValue(defaultHealth);
        if (steps <= 0) return;
    }
    engine::ObjectPool& pool = scene().GetSystem<engine::ObjectPool>();
    for (int step = 0; step < steps; ++step) {
        if (currentIndex <= 0 || hamaObjects.empty() || pinColliders.empty()) break;
        if (DispenserFollower* stepping = dispenser()) stepping->StepBackward();
        if (WrongNumber > 0) --WrongNumber;
        // Lowered before RemoveWrongItem, so the index matches the one CountWrongBead saved:
        // undoing the first bead takes currentIndex from 1 to 0 and removes entry 0.
        --currentIndex;
        if (LevelStateManager* saves = _levelStateManager.Get())
            saves->RemoveWrongItem(currentIndex);
        // The entry is popped even if its bead no longer exists, which keeps the two stacks in
        // step.
        if (engine::GameObject* bead = hamaObjects.top().Get()) pool.Return(*bead);
        hamaObjects.pop();
        if (engine::Collider* pin = pinColliders.top().Get()) pin->SetEnabled(true);
        pinColliders.pop();
    }
    // The bar counts the beads on the board; without this it would show the undone ones too.
    if (FlowScreen* screen = ui()) screen->UpdateSLider(currentIndex);
}

void PlayerScript::ChangePin(Pools pool) {
    activeHamaPool = pool;
    StoredKeys::kActiveHama.Write(scene().prefs(), ToString(pool));
    scene().prefs().Save();
}

void PlayerScript::Reset() {
    // Runs on a pass as well as on a fail, so a finished board is not resumed from its save.
    if (LevelStateManager* saves = _levelStateManager.Get()) saves->DeleteLevelState();
    if (engine::PathFollower* path = follower()) path->Restart(0);
    ClearBoard();
}

void PlayerScript::ClearBoard() {
    // Drops the references only; the beads themselves are not returned to the pool here.
    hamaObjects = {};
    pinColliders = {};
    WrongNumber = 0;
    currentIndex = 0;
}

// --- app lifecycle and helpers -----------------------------------------------------------------

void PlayerScript::OnAppPause(bool paused) {
    if (paused) StoreHealth();
}

void PlayerScript::StoreHealth() {
    // Health is written as it stands, even 0; SetDefaultVariables raises it to minHealth when it
    // is read back.
    StoredKeys::kHealth.Write(scene().prefs(), health.Value());
    scene().prefs().Save();
}

void PlayerScript::Pulse(bool heavy) {
    const GameManager* game = _gameManager.Get();
    if (!game || !game->hapticEnabled.Value()) return;
    scene().GetSystem<engine::Haptics>().Pulse(heavy ? engine::HapticType::Heavy
                                                     : engine::HapticType::Medium);
}

bool PlayerScript::SameColour(const engine::Color& a, const engine::Color& b) {
    // The tolerance only absorbs rounding: a difference of 0.001 in one channel squares to 1e-6,
    // far above it, and counts as another colour.
    return engine::Color::DistanceSquared(a, b) < kColourTolerance;
}

FlowScreen* PlayerScript::ui() const {
    const GameManager* game = _gameManager.Get();
    return game ? game->activeUIManager.Get() : nullptr;
}

Level* PlayerScript::currentLevel() const {
    const LevelManager* levels = _levelManager.Get();
    return levels ? levels->currentLevel() : nullptr;
}

bool PlayerScript::SaveEnabled() const {
    // Without a game manager nothing is added to the save.
    const GameManager* game = _gameManager.Get();
    return game && game->enebleSaveGame;
}

double PlayerScript::now() const {
    return time().time();
}

engine::PathFollower* PlayerScript::follower() const {
    // Asks for the base type, so it can also yield a DispenserFollower; RearmForLevelStart relies
    // on that for its cast.
    return GetComponent<engine::PathFollower>();
}

DispenserFollower* PlayerScript::dispenser() const {
    return GetComponent<DispenserFollower>();
}

engine::Collider* PlayerScript::trigger() const {
    return GetComponent<engine::Collider>();
}

}  // namespace game
