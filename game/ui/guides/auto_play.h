#pragma once
// The developers' automatic play. The key "X" lets the dispenser step on its own (whenever a
// colour button lies under the last pointer position); nothing switches that off again. The
// developer panel's button starts a countdown from remainingTime, shown with one decimal, that
// logs "Playing..." every timeInterval seconds while it is not below zero; a press of the
// pointer stretches the interval to half a second for a moment. The countdown runs on below
// zero.

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class AutoPlay : public engine::Component {
public:
    static constexpr int kFollowKey = 'x';

    engine::ComponentRef<engine::UiText> txtRemaining;
    engine::ComponentRef<engine::UiButton> btnAutoPlay;
    double remainingTime = 30;
    double timeInterval = 0.1;
    bool isPlaying = false;
    // Switches on the dispenser's own stepping; set by the guides kit's install step.
    std::function<void()> switchOnAutoMove;

    void OnStart() override;
    void OnFrame() override;
    void OnButtonClick();
    void Play();

private:
    void FollowOnKey();
    void CountDown();
};

}  // namespace game
