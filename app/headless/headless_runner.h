#pragma once
// The short form of `beads run` (`beads --headless`): the game without a window at a fixed
// time step, the scripted player at the pointer, the ad stand-in finishing its ads, and a report
// of what happened: one line per level played (passed or failed, its match, the stars it earned
// and the game time it took).

#include <string>

#include "app/common/scripted_player.h"

namespace app {

struct HeadlessOptions {
    int frames = 60 * 60;
    double frameSeconds = 1.0 / 60.0;
    std::string dataDir;
    // Ends the run once the scripted player has ended its first level; off, it runs every frame.
    bool stopAtLevelEnd = true;
    bool verbose = false;  // the debug log's information lines on the terminal too
};

// "level 0 (Level_Heart) passed: 100% match, 3 stars earned, 7.17 s of game time"
std::string PlayedLevelLine(const PlayedLevel& level);

class HeadlessRunner {
public:
    explicit HeadlessRunner(HeadlessOptions options) : options_(std::move(options)) {}
    // Returns the process exit code.
    int Run();

private:
    HeadlessOptions options_;
};

}  // namespace app
