#pragma once
// The countdown drawn over the board before an in-game ad: a dial with the seconds left and a
// ring that runs down with each second. It is posed by the countdown animator's channels, so
// playing the animator's countdown state is all it takes to show it.

#include <string>

#include "engine/present/animation_clip.h"
#include "engine/present/animator.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class AdCountdownDial : public engine::Component {
public:
    static constexpr const char* kSecondsChannel = "secondsLeft";
    static constexpr const char* kShownChannel = "shown";

    // The dial, shown only while the countdown runs.
    engine::ObjectRef adCountdownPanel;
    engine::ComponentRef<engine::UiText> txtAdCountdown;
    // Its ring's fill is the share of the current second still to run.
    engine::ComponentRef<engine::UiImage> ring;

    // The animator's countdown: shown for `seconds`, counting them down, then hidden.
    static engine::AnimationClip CountdownClip(int seconds);
    // Binds the animator's channels to the dial.
    void Follow(engine::Animator& animator);

    bool shown() const;
    // The number on the dial ("5", "4", ...).
    std::string secondsText() const;

private:
    void ShowSecondsLeft(float seconds);
    void SetShown(float shown);
};

}  // namespace game
