#pragma once
// Records a launch of the game for replays: what it started from, then every step. Each time a
// level ends (passed or failed) the launch so far is written to the data folder's replays/,
// with the state dump of that moment, and the folder is trimmed to its last twenty files.

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/replay_file.h"
#include "app/common/replay_tape.h"
#include "engine/reactive/subscription.h"
#include "game/shared/enums.h"

namespace engine {
class Input;
}

namespace app {

class GameSession;

class ReplayRecorder {
public:
    ReplayRecorder(std::filesystem::path dataFolder, std::shared_ptr<ReplayTape> tape)
        : dataFolder_(std::move(dataFolder)), tape_(std::move(tape)) {}

    ReplayStart& start() { return start_; }
    // The level catalogue the launch plays, fingerprinted when the first replay is written
    // (reading every level file is no work for the launch's first frame).
    void FingerprintCatalogueOf(std::filesystem::path levelsFolder) {
        levelsFolder_ = std::move(levelsFolder);
    }
    ReplayTape& tape() { return *tape_; }

    void BeforeFrame(double dt, const engine::Input& input);
    void AfterFrame(GameSession& session);
    // The replay last written (none before the first level's end).
    const std::optional<std::filesystem::path>& lastWritten() const { return lastWritten_; }

private:
    void WriteLevel(GameSession& session, bool passed);
    void WatchLevelStates(GameSession& session);

    std::filesystem::path dataFolder_;
    std::optional<std::filesystem::path> levelsFolder_;
    std::shared_ptr<ReplayTape> tape_;
    ReplayStart start_;
    engine::Subscription levelStates_;
    std::vector<game::Enums::LevelState> statesSeen_;
    std::optional<game::Enums::LevelState> lastState_;
    std::size_t levelStartStep_ = 0;
    std::optional<std::filesystem::path> lastWritten_;
};

}  // namespace app
