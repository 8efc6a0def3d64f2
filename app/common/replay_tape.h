#pragma once
// The steps of a launch as they are recorded: the step in progress gathers what the front-end
// did before it (ad answers, platform changes) and what the game read while it ran (the clock,
// the reachability probe); it is closed as a frame (with its time step and input) or as a pause
// or resume.

#include <cstdint>
#include <string>
#include <vector>

#include "app/common/replay_file.h"

namespace engine {
class Input;
}

namespace app {

class ReplayTape {
public:
    void AddAction(std::string action) { pending_.actions.push_back(std::move(action)); }
    void AddWallRead(std::int64_t nanoseconds);
    void AddLocalRead(std::int64_t seconds);
    void AddReachable(bool reachable) { pending_.reachable.push_back(reachable); }

    // The step in progress becomes the frame about to run with this time step and input; what
    // the frame reads while it runs still joins it, until EndStep.
    void BeginFrame(double dt, const engine::Input& input);
    void BeginEvent(ReplayStep::Kind kind);
    void EndStep();

    const std::vector<ReplayStep>& steps() const { return steps_; }

private:
    ReplayStep pending_;
    std::vector<ReplayStep> steps_;
    std::int64_t lastWall_ = 0, lastLocal_ = 0;
};

}  // namespace app
