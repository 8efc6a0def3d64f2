#pragma once
// The level flow's public face: what every part outside the flow reads of it, and the requests
// it takes. The values and events are published by their owners in the flow (the level state by
// the game manager, the level index by the level catalogue, health and combos by the placement)
// and only subscribed to here; a request is carried out by the flow's own named operations.
// The game's one LevelFlow is its GameManager, set on the readers by the scene builder.

#include <optional>
#include <string>
#include <vector>

#include "engine/present/color.h"
#include "engine/scene/component.h"
#include "game/board/level_image.h"
#include "game/flow/event_sink.h"
#include "game/flow/flow_events.h"
#include "game/flow/played_level.h"
#include "game/flow/sink.h"
#include "game/shared/enums.h"
#include "game/shared/pools.h"

namespace game {

class LevelFlow : public engine::Component {
public:
    // --- published values ---
    virtual Sink<Enums::LevelState> state() = 0;
    virtual Sink<int> levelIndex() = 0;
    virtual Sink<int> health() = 0;
    virtual Sink<bool> soundOn() = 0;
    virtual Sink<bool> hapticsOn() = 0;
    virtual Sink<int> comboCount() = 0;

    // --- published events ---
    // A finished combo: true when it paid.
    virtual EventSink<bool> comboEnded() = 0;
    // A bead laid: the beads now on the board.
    virtual EventSink<int> beadLaid() = 0;
    // A wrong bead laid: the health left.
    virtual EventSink<int> wrongBead() = 0;
    virtual EventSink<StageEnd> stageEnded() = 0;
    // A level shown for play: its catalogue index.
    virtual EventSink<int> levelStarted() = 0;
    virtual EventSink<LevelEnd> levelEnded() = 0;

    // --- what is read on demand ---
    // The level in play; none before the catalogue has one.
    virtual std::optional<PlayedLevel> currentLevel() const = 0;
    virtual int levelCount() const = 0;
    // The catalogue position the level index plays (the index wraps around the catalogue).
    virtual int realLevel() const = 0;
    // The colours of the catalogue level at a position; none when it is gone.
    virtual std::optional<std::vector<engine::Color>> LevelColours(int position) const = 0;
    // The picture of the catalogue level at a position; none when it is gone.
    virtual std::optional<LevelImage> LevelPicture(int position) const = 0;
    // Beads laid on the board in play.
    virtual int beadsOnBoard() const = 0;
    // The pool the placement lays beads from; none without a placement.
    virtual std::optional<Pools> activeBeadPool() const = 0;
    virtual int defaultHealth() const = 0;
    // A run of beads pays only when it is longer than this.
    virtual int minComboCount() const = 0;

    // --- requests ---
    virtual void StartGame() = 0;
    // Makes the level index the current one and starts it (after an interstitial when due).
    virtual void StartLevel(int levelIndex) = 0;
    virtual void EndGame(bool isPass) = 0;
    virtual void Restart() = 0;
    virtual void SkipLevel() = 0;
    virtual void StartNextLevel() = 0;
    // The ironing stage of the level in play.
    virtual void StartNextStage() = 0;
    // Leaves the level in play for the start screen.
    virtual void EndLevel() = 0;
    // false: takes back the last bead; true: every counted wrong bead, with health refilled.
    virtual void StepBack(bool allSteps) = 0;
    // The second chance: every wrong bead taken back, health refilled, the dispenser freed.
    virtual void GiveSecondChance() = 0;
    virtual void AddHealth(int amount) = 0;
    // The bead shape laid from now on (stored as the active shape); beads laid keep theirs.
    virtual void ChangeBeadShape(Pools pool) = 0;
    virtual void SetSound(bool on) = 0;
    virtual void SetHaptics(bool on) = 0;
    // The passed level's finish on the board: the paper's animator state, the iron put away.
    virtual void ShowPassedBoard(const std::string& paperState) = 0;
    virtual void PlayLevelCompleteParticle() = 0;
};

}  // namespace game
