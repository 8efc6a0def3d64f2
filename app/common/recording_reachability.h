#pragma once
// A reachability probe that answers from another one and writes each answer on the replay tape.

#include <memory>

#include "app/common/replay_tape.h"
#include "engine/io/reachability_probe.h"

namespace app {

class RecordingReachability : public engine::ReachabilityProbe {
public:
    RecordingReachability(std::shared_ptr<engine::ReachabilityProbe> inner,
                          std::shared_ptr<ReplayTape> tape)
        : inner_(std::move(inner)), tape_(std::move(tape)) {}

    bool InternetReachable() override {
        const bool reachable = inner_ ? inner_->InternetReachable() : true;
        tape_->AddReachable(reachable);
        return reachable;
    }

private:
    std::shared_ptr<engine::ReachabilityProbe> inner_;
    std::shared_ptr<ReplayTape> tape_;
};

}  // namespace app
