/*
 * Plays the game for a limited number of frames with the scripted player switched on, then prints
 * what happened. The session is stepped until the frame limit or, if so asked, until a first level
 * has been played. The report reads the live session and its player, so quitting comes after the
 * last line.
 */
#include "app/headless/headless_runner.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/common/game_session.h"
#include "app/common/scripted_player.h"
#include "app/headless/run_session.h"
#include "game/view/game_view.h"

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
    RunOptions runOptions;
    runOptions.dataDir = options_.dataDir;
    runOptions.verbose = options_.verbose;
    // The session takes a whole frame rate, so a step of 1/60 s becomes 60 and other steps are
    // rounded to the nearest rate.
    runOptions.fps = int(std::lround(1.0 / options_.frameSeconds));
    RunSession run(runOptions);  // its first frame is the app's launch
    run.SetPlaying(true);
    // Making the session has already run the launch frame, so the count starts at 1 and a limit of
    // 1 steps no further.
    int frames = 1;
    while (frames < options_.frames && !(options_.stopAtLevelEnd && run.playedCount() > 0)) {
        run.Step();
        ++frames;
    }

    GameSession& session = *run.session();
    std::cout << "headless: " << frames << " frames (" << session.scene().clock().time()
              << " s of game time)\n";
    const game::GameView view(session.game());
    const bool playable = view.level().has_value();
    if (!playable) std::cout << "no playable level in the catalogue\n";
    const std::vector<PlayedLevel> played = run.playedLevels();
    for (const PlayedLevel& level : played) std::cout << PlayedLevelLine(level) << "\n";
    // A run cut short by the frame limit before any level ended still names the level it was in.
    if (played.empty() && playable)
        std::cout << "level " << *view.levelIndex() << " ("
                  << run.player()->levelName() << ") not finished\n";
    std::cout << "scripted player pressed a colour button " << run.player()->presses()
              << " times\nlevel state: "
              << game::ToString(*view.levelState()) << "\n";
    run.Quit();
    return 0;
}

}  // namespace app
