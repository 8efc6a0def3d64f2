// The game's entry point: `beads run` (the headless runner, docs/headless.md); otherwise the
// desktop window where a display exists, the short headless run elsewhere (saying so), or an
// error for options the chosen mode cannot honour.

#include <iostream>
#include <string>
#include <vector>

#include "app/common/import_command.h"
#include "app/common/launch_plan.h"
#include "app/headless/headless_runner.h"
#include "app/headless/replay_command.h"
#include "app/common/asset_folder.h"
#include "app/headless/pattern_command.h"
#include "app/headless/run_command.h"

#ifdef BEADS_WITH_DESKTOP
#include "app/desktop/desktop_app.h"
// Lets main pass the same argument to Choose in either build, without a preprocessor branch at the
// call.
constexpr bool kWindowBuilt = true;
#else
constexpr bool kWindowBuilt = false;
#endif

namespace {

// Needs a parsed plan. False means either that no display was found or that none was looked for,
// as in a build without the window.
bool DisplayFound(const app::LaunchPlan& plan) {
#ifdef BEADS_WITH_DESKTOP
    // Only probed when a window is wanted: the headless run never touches SDL.
    if (plan.mode() != app::LaunchPlan::Mode::Exit && !plan.options().headless && !plan.isRun() &&
        !plan.isImport() && !plan.isPattern() &&
        !(plan.isReplay() && plan.replayOptions().playsHeadless()))
        return app::DesktopApp::DisplayFound();
#endif
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    app::LaunchPlan plan = app::LaunchPlan::Parse(std::vector<std::string>(argv + 1, argv + argc));
    // The argument is evaluated before Choose runs, so the probe sees the mode as parsed, not the
    // one about to be chosen.
    plan.Choose(kWindowBuilt, DisplayFound(plan));
    // Printed before the switch, so a plan that goes on to run can still say something first. The
    // message goes to stderr, which keeps stdout for the output itself.
    std::cout << plan.output();
    if (!plan.message().empty()) std::cerr << plan.message() << "\n";

    // Every mode but the two window ones returns from inside the switch; those two break out to
    // the desktop code below.
    switch (plan.mode()) {
        case app::LaunchPlan::Mode::Exit:
            return plan.exitCode();
        case app::LaunchPlan::Mode::Headless:
            return app::HeadlessRunner(plan.headlessOptions()).Run();
        case app::LaunchPlan::Mode::Run:
            return app::RunCommand(plan.runOptions()).Run();
        case app::LaunchPlan::Mode::Import:
            return app::ImportCommand(plan.importOptions()).Run();
        case app::LaunchPlan::Mode::Replay:
            return app::ReplayCommand(plan.replayOptions()).Run();
        case app::LaunchPlan::Mode::Pattern:
            return app::PatternCommand(plan.patternOptions(),
                                       app::AssetFolder::ForThisProgram().levelsFolder())
                .Run(std::cout, std::cerr);
        case app::LaunchPlan::Mode::Window:
        case app::LaunchPlan::Mode::ReplayWindow:
            break;
    }
#ifdef BEADS_WITH_DESKTOP
    app::DesktopOptions options;
    options.session.dataDir = plan.options().dataDir;
    options.session.verbose = plan.options().verbose;
    options.session.symbols = plan.options().symbols;
    // With no frame count given, 0 is passed on.
    options.frames = plan.options().frames.value_or(0);
    options.screenshotPath = plan.options().screenshotPath;
    options.screenshotFrames = plan.screenshotFrame();
    options.autoplay = plan.options().autoplay;
    options.width = plan.options().windowWidth;
    options.height = plan.options().windowHeight;
    options.frameLogPath = plan.options().frameLogPath;
    options.uncapped = plan.options().uncapped;
    options.scriptPath = plan.options().scriptPath;
    // Must follow the general copy above, because a replay's own verbose setting replaces the one
    // taken from the common options.
    if (plan.mode() == app::LaunchPlan::Mode::ReplayWindow) {
        options.replayPath = plan.replayOptions().replayPath;
        options.replaySpeed = plan.replayOptions().speed;
        options.session.verbose = plan.replayOptions().verbose;
    }
    return app::DesktopApp(options).Run();
#else
    // In a build without the window, the two window modes end here with a failing exit code.
    return 1;
#endif
}
