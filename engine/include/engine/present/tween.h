#pragma once
// One tween: drives a value from where it stands when the tween starts (after its delay) to a
// target over a duration, shaped by an ease, for a number of loops. The value itself is reached
// through two callbacks: capture reads the start value, apply puts the value at an eased
// progress (0 the start, 1 the target; an overshooting ease goes past them).
//
// Loops: Restart plays each loop from the start again; Yoyo plays every second loop backwards,
// so an even number of Yoyo loops ends where it began. The final value is put exactly, not
// through the ease. A tween linked to an object ends quietly (no completion call) once that
// object is destroyed.

#include <cstdint>
#include <functional>

#include "engine/present/ease.h"
#include "engine/scene/object_ref.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween(std::function<void()> capture, std::function<void(double)> apply, double duration);

    double duration;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1 loops for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;  // runs on unscaled time, through a time scale of 0
    std::function<void()> onComplete;

    void LinkTo(GameObject& object);
    // The object the tween is linked to, while it lives.
    GameObject* linkedObject() const { return linked_ ? link_.Get() : nullptr; }

    // Moves the tween on by dt seconds; applies the value, and finishes it when its time is up.
    void Advance(double dt);
    // Stops the tween; with complete, it first jumps to its final value and calls onComplete.
    void Kill(bool complete = false);

    bool finished() const { return finished_; }
    bool started() const { return started_; }
    double elapsed() const { return elapsed_; }

private:
    friend class TweenSystem;  // stamps the frame the tween was made in

    bool LinkLost() const;
    void Start();
    void ApplyLoop(std::int64_t loop, double phase);
    void Finish();

    std::function<void()> capture_;
    std::function<void(double)> apply_;
    ObjectRef link_;
    bool linked_ = false;
    bool started_ = false;
    bool finished_ = false;
    double elapsed_ = 0;
    std::int64_t bornFrame_ = -1;
};

}  // namespace engine
