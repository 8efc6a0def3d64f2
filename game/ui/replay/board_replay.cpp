/*
 * Notes when each bead is laid, measured from the start of the bead stage, and plays those times
 * back faster. Flow events fill laidAt_; Play resets replayTime_ and hides the panel, OnFrame
 * advances the time, and visibleBeads turns it into a count for the view. Finish brings the panel
 * back, either at the end or when the level leaves the passed state.
 */
#include "game/ui/replay/board_replay.h"

#include <algorithm>

#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/wiring.h"
#include "game/shared/button_binding.h"

namespace game {

namespace {
// Shared by all scenes, so In checks which scene it belongs to before using it and otherwise
// searches again.
engine::ComponentRef<BoardReplay> lastMade;
}

BoardReplay* BoardReplay::In(engine::Scene& scene) {
    BoardReplay* replay = lastMade.Get();
    if (replay && &replay->scene() == &scene) return replay;
    replay = scene.FindObjectOfType<BoardReplay>();
    lastMade = replay;
    return replay;
}

void BoardReplay::OnStart() {
    lastMade = this;
    BindClick(btnReplay, *this, &BoardReplay::Play);
    LevelFlow* flow = _flow.Get();
    if (!flow) {
        Unwired("BoardReplay", "_flow", "no level is noted for its replay");
        return;
    }
    subscriptions_.Add(
        flow->state().Subscribe([this](const Enums::LevelState& state) { OnLevelState(state); }));
    subscriptions_.Add(flow->beadLaid().Subscribe([this](const int& beads) { OnBeadLaid(beads); }));
}

void BoardReplay::OnLevelState(Enums::LevelState state) {
    const std::optional<Enums::LevelState> before = state_;
    state_ = state;
    // The ironing stage's start is no new board.
    if (state == Enums::LevelState::start && before != Enums::LevelState::stageend) {
        laidAt_.clear();
        // Later notes are relative to this moment, so time spent before the stage does not delay
        // the first bead.
        stageStart_ = scene().clock().time();
    }
    if (state != Enums::LevelState::pass && playing_) Finish();
}

void BoardReplay::OnBeadLaid(int beadsOnBoard) {
    if (state_ != Enums::LevelState::start) return;
    const double at = scene().clock().time() - stageStart_;
    // A bead taken back (undo) leaves the board with fewer: its note goes too.
    laidAt_.resize(std::min(laidAt_.size(), std::size_t(std::max(0, beadsOnBoard - 1))));
    // The count includes the new bead: after five beads and two undone, the next one reports 4,
    // the list is cut to 3 and this makes it 4.
    laidAt_.push_back(at);
}

void BoardReplay::Play() {
    if (playing_ || laidAt_.empty()) return;
    playing_ = true;
    replayTime_ = 0;
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(false);
}

void BoardReplay::OnFrame() {
    if (!playing_) return;
    replayTime_ += scene().clock().deltaTime() * kSpeed;
    // replayTime_ runs in board seconds, so the pauses are scaled by kSpeed to last their real
    // length. With the last bead at 20, the end is 1.6 + 20 + 3.2 = 24.8, reached after 6.2
    // seconds. Play refuses an empty list, so back() has a bead.
    if (replayTime_ >= kLeadIn * kSpeed + laidAt_.back() + kHold * kSpeed) Finish();
}

void BoardReplay::Finish() {
    playing_ = false;
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(true);
}

std::optional<int> BoardReplay::visibleBeads() const {
    if (!playing_) return std::nullopt;
    const double boardTime = replayTime_ - kLeadIn * kSpeed;
    // Counts the notes at or before the board time: notes 1, 2 and 5 at time 2 give 2. During the
    // lead-in the time is negative and the count is 0.
    return int(std::upper_bound(laidAt_.begin(), laidAt_.end(), boardTime) - laidAt_.begin());
}

}  // namespace game
