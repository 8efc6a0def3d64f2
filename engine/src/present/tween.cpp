/*
 * Runs one animation over time: it waits out the delay, captures the starting value once, then
 * feeds eased progress to the apply callback until the loops are used up. Advance drives it by
 * time steps and Kill ends it early; a natural end and a completing Kill both go through Finish.
 * Once finished_ is set, neither does anything more.
 */
#include "engine/present/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {

namespace {
// Frame deltas such as 1/60 do not add up exactly; this much short of the end counts as there.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

Tween::Tween(std::function<void()> capture, std::function<void(double)> apply, double duration)
    : duration(duration), capture_(std::move(capture)), apply_(std::move(apply)) {}

void Tween::LinkTo(GameObject& object) {
    link_ = ObjectRef(&object);
    linked_ = true;
}

bool Tween::LinkLost() const {
    if (!linked_) return false;
    GameObject* object = link_.Get();
    return !object || object->isDestroyPending();
}

void Tween::Start() {
    started_ = true;
    if (capture_) capture_();
}

void Tween::Advance(double dt) {
    if (finished_) return;
    // Checked before applying, so a lost link ends the tween without a last write or a completion
    // call.
    if (LinkLost()) {
        finished_ = true;
        return;
    }
    elapsed_ += std::max(0.0, dt);
    if (elapsed_ + kTimeTolerance < delay) return;
    // Capturing only after the delay makes the tween start from the value found then, not the one
    // at creation.
    if (!started_) Start();
    double playing = std::max(0.0, elapsed_ - delay);
    int loopCount = std::max(1, loops);
    // Negative loops repeat without end, but a duration of zero or less finishes at once even
    // then. With duration 2 and loops 3 the end is at 6.
    if (duration <= 0 || (loops >= 0 && playing + kTimeTolerance >= duration * loopCount)) {
        Finish();
        return;
    }
    // Duration 2 and playing 5 give 2.5 cycles: loop 2, phase 0.5.
    double cycles = playing / duration;
    double loop = std::floor(cycles);
    ApplyLoop(static_cast<std::int64_t>(loop), cycles - loop);
}

void Tween::ApplyLoop(std::int64_t loop, double phase) {
    bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    if (apply_) apply_(ApplyEase(ease, backwards ? 1 - phase : phase));
}

void Tween::Finish() {
    finished_ = true;
    int lastLoop = std::max(1, loops) - 1;
    // Yoyo with 2 loops has last loop 1, which runs backwards, so it rests on the start value.
    bool endsAtStart = loopType == LoopType::Yoyo && lastLoop % 2 == 1;
    if (apply_) apply_(endsAtStart ? 0.0 : 1.0);
    if (onComplete) {
        // The callback may start new tweens or drop the last reference to this one.
        auto callback = std::move(onComplete);
        callback();
    }
}

void Tween::Kill(bool complete) {
    if (finished_) return;
    if (!complete || LinkLost()) {
        finished_ = true;
        return;
    }
    // Killed during its delay, the tween has no captured start yet, and a yoyo may have to end
    // there.
    if (!started_) Start();
    Finish();
}

}  // namespace engine
