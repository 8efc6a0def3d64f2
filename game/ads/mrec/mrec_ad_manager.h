#pragma once
// The MREC panel: when the player has not touched the screen for a while, the ad library's MREC
// (a medium rectangle it shows at the centre of the screen) comes up inside a frame of the
// game's own with a close control. A 5 s timer counts the idle time; the MREC shows at a tick
// once the idle time and the time since the last full-screen ad are both more than mrecInterval,
// no full-screen ad is on screen, ads are on and a level past the first is in place. Only the
// close control hides it again; touches while it shows only reset the idle count.

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "game/flow/level_flow.h"

namespace engine {
class UiButton;
}  // namespace engine

namespace game {

class AdManager;

class MrecAdManager : public engine::Component {
public:
    static constexpr double kTickSeconds = 5;

    // Required idle time, and required time since the last full-screen ad, in seconds.
    float mrecInterval = 20;
    // Idle time, counted in steps of kTickSeconds; reset by any touch and by closing the panel.
    float currentMrecTime = 0;
    engine::ComponentRef<engine::UiButton> mrecCloseButton;
    // The frame around the MREC, holding the close control.
    engine::ObjectRef mrecPanel;
    // Wired by the kit's install step.
    engine::ComponentRef<LevelFlow> _flow;
    engine::ComponentRef<AdManager> _adManager;

    void OnStart() override;
    void OnFrame() override;

    void ShowMrec();
    void HideMrec();
    bool isEnoughTimeElapsed() const;
    bool panelShown() const;

private:
    void OnTick();
    bool MayShowNow();

    engine::Subscription timer_;
};

}  // namespace game
