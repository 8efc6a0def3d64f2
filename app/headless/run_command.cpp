/*
 * Runs a game session from start to final state: an optional start level, then the script, then
 * the autoplayed levels, then the dump. The stages share one session, so each continues where the
 * last one left the game. An error in any stage is thrown up to the one place that turns it into a
 * message and an exit code, and the dump is then not written.
 */
#include "app/headless/run_command.h"

#include <fstream>
#include <iostream>

#include "app/headless/headless_runner.h"
#include "app/headless/run_script.h"
#include "app/headless/script_runner.h"
#include "app/headless/state_dump.h"
#include "engine/scene/scene.h"

namespace app {

namespace {

// A level the autoplayer has not ended after this much game time is stuck.
constexpr double kLevelTimeLimit = 30 * 60;

}  // namespace

std::ostream& RunCommand::Report() const {
    return options_.dumpPath == "-" ? std::cerr : std::cout;
}

int RunCommand::Run() {
    try {
        // The script is read before the session is made, so a mistake in it is reported without
        // starting the game.
        std::optional<RunScript> script;
        if (!options_.scriptPath.empty()) script = RunScript::Load(options_.scriptPath);
        RunSession run(options_);
        if (options_.level) run.StartLevel(*options_.level);
        if (script) ScriptRunner(run, *script).Run();
        if (options_.autoplay > 0) Autoplay(run);
        WriteDump(run);
        // Script errors are caught ahead of the general ones to get their own exit code, and they
        // carry their own message without the command's prefix.
        return kDone;
    } catch (const ScriptError& error) {
        std::cerr << error.what() << "\n";
        return kBadScript;
    } catch (const std::exception& error) {
        std::cerr << "beads run: " << error.what() << "\n";
        return kFailure;
    }
}

void RunCommand::Autoplay(RunSession& run) {
    if (!run.running()) throw std::runtime_error("--autoplay: the app has quit");
    // Levels already played by the script are not counted again: with 2 played before and 3 asked
    // for, the loop ends at 5.
    const std::size_t before = run.playedCount();
    const std::size_t end = before + std::size_t(options_.autoplay);
    std::size_t printed = before;
    run.SetPlaying(true);
    double levelStart = run.elapsed();
    while (printed < end) {
        run.Step();
        // One step may add several finished levels or none. The second bound keeps the report to
        // the number asked for.
        for (; printed < run.playedCount() && printed < end; ++printed) {
            Report() << PlayedLevelLine(run.playedLevel(printed)) << "\n";
            // The time limit is counted anew for each level, from the step in which the last one
            // was reported.
            levelStart = run.elapsed();
        }
        if (run.elapsed() - levelStart > kLevelTimeLimit)
            throw std::runtime_error("--autoplay: a level did not end within " +
                                     std::to_string(int(kLevelTimeLimit)) + " s of game time");
    }
    run.SetPlaying(false);
    Report() << "autoplay: " << options_.autoplay << " levels in " << run.elapsed()
             << " s of game time\n";
}

// The game state is taken while the session is still up, and the analytics and log are read after
// it has quit. Without a dump path the session is just quit.
void RunCommand::WriteDump(RunSession& run) {
    if (options_.dumpPath.empty()) {
        run.Quit();
        return;
    }
    nlohmann::json dump = StateDump::Game(run.session());
    std::filesystem::path folder;
    // A script can have quit the app, so there may be no session to ask; the folder then comes
    // from the options.
    if (run.session() && run.session()->scene().dataFolder())
        folder = run.session()->scene().dataFolder()->Path();
    else
        folder = options_.dataDir;
    dump["elapsed"] = run.elapsed();
    run.Quit();  // saves, and brings the analytics files up to date
    // A count of 0 leaves the analytics out of the dump altogether.
    if (options_.dumpAnalyticsRecords != std::size_t(0))
        dump["analytics"] = StateDump::AnalyticsRecords(folder, options_.dumpAnalyticsRecords);
    dump["log"] = StateDump::LogLines(run.logLines());
    std::string text = dump.dump(2) + "\n";
    if (options_.dumpPath == "-") {
        std::cout << text << std::flush;
        return;
    }
    std::ofstream out(options_.dumpPath, std::ios::binary);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write the dump to " + options_.dumpPath);
}

}  // namespace app
