#pragma once
// A handle on a running tween, handed out by TweenSystem. The setters chain and may be called
// right after the tween was made: it first moves on the next frame.
//
//   tweens.Move(star, destination, 0.3).SetEase(Ease::OutSine).SetDelay(k / 10.0)
//       .OnComplete([&] { star.SetActive(false); });
//
// The handle does not keep the tween alive; once the tween has ended it answers !alive() and
// its setters do nothing.

#include <functional>
#include <memory>

#include "engine/present/tween.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(double seconds);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetUnscaled(bool unscaled = true);
    TweenHandle& SetLink(GameObject& object);
    TweenHandle& OnComplete(std::function<void()> callback);

    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool alive() const;
    explicit operator bool() const { return alive(); }
    // True once the delay is over and the value is moving.
    bool playing() const;

private:
    std::shared_ptr<Tween> Live() const;

    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
