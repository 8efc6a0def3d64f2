#pragma once
// A time source that hands out the readings a recording took, in the order they were taken.
// A replay that asks more often than the recording did has strayed from it: the last reading
// is given again and the source says it ran out.

#include <cstdint>
#include <vector>

#include "app/common/replay_file.h"
#include "engine/time/time_source.h"

namespace app {

class ReplayedTimeSource : public engine::TimeSource {
public:
    explicit ReplayedTimeSource(const std::vector<ReplayStep>& steps);

    engine::WallTime WallNow() const override;
    engine::LocalDateTime LocalNow() const override;
    bool ranOut() const { return ranOut_; }

private:
    std::vector<std::int64_t> wall_, local_;
    mutable std::size_t nextWall_ = 0, nextLocal_ = 0;
    mutable bool ranOut_ = false;
};

}  // namespace app
