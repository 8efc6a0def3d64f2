/*
 * Steps a recorded level through to its end, letting the GIF maker look at the board after each
 * step, and compares the outcome with the recorded one. Reading the file and preparing the player
 * have their own error path, so an unplayable file gets a different exit code from a replay that
 * fails later. The outputs come before the comparison and are therefore written even when the end
 * differs.
 */
#include "app/headless/replay_command.h"

#include <fstream>
#include <iostream>

#include "app/common/replay_player.h"
#include "app/headless/board_gif.h"
#include "app/headless/state_dump.h"

namespace app {

namespace {

// With the dump on standard output, the report moves to standard error so that the JSON stays
// whole for whoever reads it.
std::ostream& Report(const ReplayOptions& options) {
    return options.dumpPath == "-" ? std::cerr : std::cout;
}

void WriteDump(const ReplayOptions& options, ReplayPlayer& player) {
    const std::string text = StateDump::Game(&player.session()).dump(2) + "\n";
    if (options.dumpPath == "-") {
        std::cout << text << std::flush;
        return;
    }
    std::ofstream out(options.dumpPath, std::ios::binary);
    out << text;
    // Output is buffered, so a full disk may show only at the flush. A file that could not be
    // opened is caught here too, since its stream has already failed.
    if (!out.flush()) throw std::runtime_error("cannot write the dump to " + options.dumpPath);
}

}  // namespace

int ReplayCommand::Run() {
    std::optional<ReplayPlayer> player;
    try {
        player.emplace(ReplayFile::Read(options_.replayPath));
    } catch (const ReplayError& error) {
        std::cerr << "beads replay: " << error.what() << "\n";
        return kRefused;
    }
    try {
        std::optional<BoardGif> gif;
        // The GIF leaves out the steps before the level began.
        if (!options_.gifPath.empty()) gif.emplace(player->file().end.levelStartStep);
        // Once a step is done the player already points at the following one, hence the 1 taken
        // off.
        while (player->Step())
            if (gif) gif->AfterStep(player->session(), player->nextStep() - 1);
        if (gif) gif->Write(options_.gifPath);
        if (!options_.dumpPath.empty()) WriteDump(options_, *player);
        const auto differences = player->Differences();
        const ReplayEnd& end = player->file().end;
        if (!differences.empty()) {
            std::cerr << "beads replay: the replay of level " << end.levelIndex << " ("
                      << end.levelName << ") did not end in its recorded state:\n";
            for (const auto& line : differences) std::cerr << "  " << line << "\n";
            return kDifferent;
        }
        Report(options_) << "replay: level " << end.levelIndex << " (" << end.levelName << ") "
                         << (end.passed ? "passed" : "failed") << ", " << end.steps
                         << " steps, ended in its recorded state\n";
        if (gif) Report(options_) << "gif: " << options_.gifPath << ", " << gif->frameCount() << " frames\n";
        return kSame;
    } catch (const std::exception& error) {
        std::cerr << "beads replay: " << error.what() << "\n";
        return kDifferent;
    }
}

}  // namespace app
