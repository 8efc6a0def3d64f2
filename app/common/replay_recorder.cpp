/*
 * Closes a tape step after each frame and writes the launch so far when a level passes or fails.
 * BeforeFrame and AfterFrame have to enclose the session's frame, so that what it reads lands in
 * the right step. States arrive through a subscription made in the first AfterFrame and wait in
 * statesSeen_ until the frame ends.
 */
#include "app/common/replay_recorder.h"

#include <utility>

#include "app/common/catalogue_fingerprint.h"
#include "app/common/game_session.h"
#include "app/common/replay_folder.h"
#include "app/headless/state_dump.h"
#include "engine/log/log.h"
#include "game/view/game_view.h"

namespace app {

using State = game::Enums::LevelState;

void ReplayRecorder::BeforeFrame(double dt, const engine::Input& input) {
    tape_->BeginFrame(dt, input);
}

void ReplayRecorder::AfterFrame(GameSession& session) {
    // Closing the step first puts this frame on the tape, so size() - 1 below is its index and a
    // replay written now includes it.
    tape_->EndStep();
    if (!levelStates_.isActive()) WatchLevelStates(session);
    for (const State state : std::exchange(statesSeen_, {})) {
        if (state == lastState_) continue;
        const std::optional<State> before = lastState_;
        lastState_ = state;
        // A start that follows stageend is a later stage of the same level, so the level's first
        // step stays as it was.
        if (state == State::start && before != State::stageend)
            levelStartStep_ = tape_->steps().size() - 1;
        if (state == State::pass || state == State::fail) WriteLevel(session, state == State::pass);
    }
}

// Every state the level passes through is noted as it happens and read at the frame's end, so a
// level that fails and starts again within one frame is kept too.
void ReplayRecorder::WatchLevelStates(GameSession& session) {
    levelStates_ = game::GameView(session.game()).WatchLevelState([this](State state) {
        statesSeen_.push_back(state);
    });
}

void ReplayRecorder::WriteLevel(GameSession& session, bool passed) {
    const game::GameView view(session.game());
    // The exchange empties levelsFolder_, so later levels reuse the fingerprint in start_.
    if (levelsFolder_) start_.catalogue = CatalogueFingerprint::Of(*std::exchange(levelsFolder_, {}));
    ReplayFile file;
    file.start = start_;
    file.steps = tape_->steps();
    file.end.levelIndex = view.levelIndex().value_or(0);
    file.end.levelName = view.levelName();
    file.end.passed = passed;
    file.end.levelStartStep = levelStartStep_;
    file.end.steps = file.steps.size();
    file.end.dump = StateDump::Game(&session);
    const ReplayFolder folder(dataFolder_);
    const std::filesystem::path path = folder.NextFile(file.end.levelIndex);
    try {
        file.Write(path);
        // Trimming after the write counts the new file among those kept. A ReplayError from the
        // write skips this and leaves lastWritten_ alone.
        folder.Trim();
        lastWritten_ = path;
        engine::Log::Info("Replay kept: " + path.string());
    } catch (const ReplayError& error) {
        engine::Log::Warning(error.what());
    }
}

}  // namespace app
