#pragma once
// A time source that answers from another one and writes every answer on the replay tape, so
// a replay can hand the game the very same readings.

#include <memory>

#include "app/common/replay_tape.h"
#include "engine/time/time_source.h"

namespace app {

class RecordingTimeSource : public engine::TimeSource {
public:
    RecordingTimeSource(std::unique_ptr<engine::TimeSource> inner, std::shared_ptr<ReplayTape> tape)
        : inner_(std::move(inner)), tape_(std::move(tape)) {}

    engine::WallTime WallNow() const override;
    engine::LocalDateTime LocalNow() const override;
    void Advance(double unscaledSeconds) override { inner_->Advance(unscaledSeconds); }

    engine::TimeSource& inner() { return *inner_; }

private:
    std::unique_ptr<engine::TimeSource> inner_;
    std::shared_ptr<ReplayTape> tape_;
};

}  // namespace app
