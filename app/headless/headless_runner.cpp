#include "app/headless/headless_runner.h"

#include <iostream>

#include "app/common/game_session.h"
#include "app/common/scripted_player.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"

namespace app {

int HeadlessRunner::Run() {
    GameSession session({options_.dataDir, "", true}, std::make_unique<engine::ManualTimeSource>());
    engine::Scene& scene = session.scene();
    ScriptedPlayer player(session.game());
    int frames = 0;
    while (frames < options_.frames && !(options_.stopAtRouteEnd && player.routeFinished())) {
        player.BeforeFrame();
        scene.Frame(options_.frameSeconds);
        ++frames;
    }

    game::LevelManager* levels = session.game().levelManager();
    game::Level* level = levels ? levels->currentLevel() : nullptr;
    std::cout << "headless: " << frames << " frames (" << scene.clock().time()
              << " s of game time)\n";
    if (level) {
        std::cout << "level " << levels->currentLevelIndex.Value() << ": "
                  << level->gameObject().name() << ", " << level->levelImage.width << " x "
                  << level->levelImage.height << " pins, " << level->GetLevelColors().size()
                  << " colours\n";
    } else {
        std::cout << "no playable level in the catalogue\n";
    }
    std::cout << "scripted player pressed a colour button " << player.presses() << " times; "
              << (player.routeFinished() ? "the dispenser reached the end of its route"
                                         : "the dispenser did not reach the end of its route")
              << "\nlevel state: "
              << game::ToString(session.game().gameManager()->levelState.Value()) << "\n";
    session.Quit();
    return 0;
}

}  // namespace app
