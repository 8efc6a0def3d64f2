#include "app/headless/headless_runner.h"

#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/common/game_session.h"
#include "app/common/scripted_player.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"

namespace app {

std::string PlayedLevelLine(const PlayedLevel& level) {
    std::ostringstream line;
    line << "level " << level.index << " (" << level.name << ") "
         << (level.passed ? "passed" : "failed") << ": " << level.matchPercent << "% match, "
         << level.starsEarned << " stars earned, " << std::fixed << std::setprecision(2)
         << level.seconds << " s of game time";
    return line.str();
}

int HeadlessRunner::Run() {
    GameSession session({options_.dataDir, "", true, 0, 0, nullptr}, std::make_unique<engine::ManualTimeSource>());
    engine::Scene& scene = session.scene();
    ScriptedPlayer player(session.game());
    int frames = 0;
    while (frames < options_.frames &&
           !(options_.stopAtLevelEnd && !player.playedLevels().empty())) {
        player.BeforeFrame();
        scene.Frame(options_.frameSeconds);
        ++frames;
    }

    std::cout << "headless: " << frames << " frames (" << scene.clock().time()
              << " s of game time)\n";
    game::LevelManager* levels = session.game().levelManager();
    if (!levels || !levels->currentLevel()) std::cout << "no playable level in the catalogue\n";
    for (const PlayedLevel& level : player.playedLevels()) std::cout << PlayedLevelLine(level) << "\n";
    if (player.playedLevels().empty() && levels && levels->currentLevel())
        std::cout << "level " << levels->currentLevelIndex.Value() << " ("
                  << player.levelName() << ") not finished\n";
    std::cout << "scripted player pressed a colour button " << player.presses()
              << " times\nlevel state: "
              << game::ToString(session.game().gameManager()->levelState.Value()) << "\n";
    session.Quit();
    return 0;
}

}  // namespace app
