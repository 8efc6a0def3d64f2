#pragma once
// A reachability probe that gives the answers a recording got, in their order (then the last
// one again).

#include <vector>

#include "app/common/replay_file.h"
#include "engine/io/reachability_probe.h"

namespace app {

class ReplayedReachability : public engine::ReachabilityProbe {
public:
    explicit ReplayedReachability(const std::vector<ReplayStep>& steps);
    bool InternetReachable() override;
    bool ranOut() const { return ranOut_; }

private:
    std::vector<bool> answers_;
    std::size_t next_ = 0;
    bool ranOut_ = false;
};

}  // namespace app
