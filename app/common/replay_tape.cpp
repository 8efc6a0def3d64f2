/*
 * Collects what happens into one pending step and moves it to the list when the step ends. Reads
 * and actions may join before or after the step gets its kind. Clock readings are stored as
 * differences that run on across steps.
 */
#include "app/common/replay_tape.h"

#include "engine/input/input.h"

namespace app {

void ReplayTape::AddWallRead(std::int64_t nanoseconds) {
    // Readings 100, 130 and 125 are kept as 100, 30 and -5.
    pending_.wallReads.push_back(nanoseconds - lastWall_);
    lastWall_ = nanoseconds;
}

void ReplayTape::AddLocalRead(std::int64_t seconds) {
    pending_.localReads.push_back(seconds - lastLocal_);
    lastLocal_ = seconds;
}

void ReplayTape::BeginFrame(double dt, const engine::Input& input) {
    pending_.kind = ReplayStep::Kind::Frame;
    pending_.dt = dt;
    pending_.x = input.mousePosition().x;
    pending_.y = input.mousePosition().y;
    pending_.pressed = input.GetMouseButtonDown();
    pending_.released = input.GetMouseButtonUp();
    pending_.held = input.GetMouseButton();
    pending_.keys.assign(input.keysDown().begin(), input.keysDown().end());
    pending_.scroll = input.scrollDelta();
}

void ReplayTape::BeginEvent(ReplayStep::Kind kind) {
    pending_.kind = kind;
}

void ReplayTape::EndStep() {
    steps_.push_back(std::move(pending_));
    // A moved-from step need not be empty, so a new one is assigned.
    pending_ = ReplayStep{};
}

}  // namespace app
