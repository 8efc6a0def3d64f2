#pragma once
// Plays a recorded launch again: a fresh data folder of its own holding the preferences and the
// remote configuration the launch started from, the recorded settings, seed and screen, the
// clock's and the reachability probe's recorded answers, and then every step with its time
// step, input and ad answers. After the last step the game's state is compared with the one
// recorded when the level ended.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/common/ad_stand_ins.h"
#include "app/common/game_session.h"
#include "app/common/replay_file.h"

namespace app {

class ReplayedTimeSource;
class ReplayedReachability;

class ReplayPlayer {
public:
    // Throws ReplayError when the replay cannot be played here (another level catalogue).
    explicit ReplayPlayer(ReplayFile file);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Plays the next step; false once every step is played.
    bool Step();
    void PlayToEnd();
    bool done() const { return next_ >= file_.steps.size(); }
    std::size_t nextStep() const { return next_; }
    const ReplayFile& file() const { return file_; }
    GameSession& session() { return *session_; }

    // The ways the state now differs from the recorded one ("beads[3].colour: recorded ...,
    // replayed ..."), at most `limit` of them; empty when they are equal.
    std::vector<std::string> Differences(std::size_t limit = 10);

private:
    void PrepareFolder();
    void ApplyActions(const ReplayStep& step);
    void ApplyInput(const ReplayStep& step);
    void Review(const std::string& what);
    void AskFlow(const std::string& request);
    void TakeAdFault(const std::string& what);

    ReplayFile file_;
    std::filesystem::path folder_;
    std::unique_ptr<GameSession> session_;
    ReplayedTimeSource* time_ = nullptr;
    std::shared_ptr<ReplayedReachability> reachability_;
    AdStandIns::Setup adSetup_;
    std::size_t next_ = 0;
};

}  // namespace app
