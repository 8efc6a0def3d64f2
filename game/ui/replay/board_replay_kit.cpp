/*
 * Puts the replay control and its controller on the card, and later connects the controller to the
 * level flow.
 */
#include "game/ui/replay/board_replay_kit.h"

#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flow/feature_site.h"
#include "game/flow/wiring.h"
#include "game/shared/object_names.h"
#include "game/shared/screen_parts.h"
#include "game/ui/replay/board_replay.h"

namespace game {

BoardReplay& BoardReplayKit::BuildScreen(ScreenSite& site) {
    engine::UiButton& control =
        site.parts.RoundButton(ObjectNames::ReplayControl, site.canvas, {kControlX, kControlY},
                               kControlSize, "icon_replay", screen::kAction);
    auto& replay = site.host.AddComponent<BoardReplay>();
    replay.btnReplay = &control;
    return replay;
}

void BoardReplayKit::Install(FeatureSite& site) {
    // Searched across the scene rather than on this site's host, as the controller may sit on
    // another object.
    auto* replay = site.scene.FindObjectOfType<BoardReplay>();
    if (!replay) {
        Unwired("BoardReplayKit", "its replay", "BuildScreen was not run");
        return;
    }
    // Needed before the replay's OnStart, which subscribes to the flow once.
    replay->_flow = site.flow;
}

}  // namespace game
