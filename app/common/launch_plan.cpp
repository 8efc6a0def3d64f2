#include "app/common/launch_plan.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace app {

namespace {
constexpr int kDefaultScreenshotFrame = 90;
}

LaunchPlan LaunchPlan::Parse(const std::vector<std::string>& args) {
    LaunchPlan plan;
    LaunchOptions& options = plan.options_;
    CLI::App cli{"Beads: lay the beads, iron the picture"};
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--frames", options.frames, "Run this many frames, then quit")
        ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", options.dataDir,
                   "Folder for saved progress, logs and analytics files");
    cli.add_option("--screenshot", options.screenshotPath,
                   "Save the window as a PNG after some frames, then quit (window only)");
    cli.add_option("--screenshot-frames", options.screenshotFrames,
                   "Frames before the screenshot (default 90, or the last of --frames)")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--autoplay", options.autoplay,
                 "Let the scripted player play in the window (window only; the headless run "
                 "always plays by itself)");
    // CLI11 reads the arguments from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out, err;
        plan.exitCode_ = cli.exit(error, out, err);
        plan.mode_ = Mode::Exit;
        plan.output_ = out.str();
        plan.message_ = err.str();
        while (!plan.message_.empty() && plan.message_.back() == '\n') plan.message_.pop_back();
        return plan;
    }
    if (options.screenshotFrames && options.screenshotPath.empty())
        plan.Fail("--screenshot-frames needs --screenshot");
    else if (options.screenshotFrames && options.frames &&
             *options.screenshotFrames > *options.frames)
        plan.Fail("--screenshot-frames " + std::to_string(*options.screenshotFrames) +
                  " comes after the last of --frames " + std::to_string(*options.frames));
    return plan;
}

std::optional<std::string> LaunchPlan::WindowOnlyOption() const {
    if (!options_.screenshotPath.empty()) return "--screenshot";
    if (options_.screenshotFrames) return "--screenshot-frames";
    if (options_.autoplay) return "--autoplay";
    return std::nullopt;
}

void LaunchPlan::Choose(bool windowBuilt, bool displayFound) {
    if (mode_ == Mode::Exit) return;
    std::optional<std::string> windowOnly = WindowOnlyOption();
    if (options_.headless) {
        mode_ = Mode::Headless;
        if (windowOnly) Fail(*windowOnly + " needs the window; it cannot be used with --headless");
        return;
    }
    if (windowBuilt && displayFound) {
        mode_ = Mode::Window;
        return;
    }
    std::string why = windowBuilt ? "no display was found" : "this build has no window";
    if (windowOnly) {
        Fail(*windowOnly + " needs a window, and " + why + " (set DISPLAY, or run under xvfb-run)");
        return;
    }
    mode_ = Mode::Headless;
    message_ = "beads: " + why + "; running headless (--headless asks for this directly)";
}

void LaunchPlan::Fail(const std::string& message) {
    mode_ = Mode::Exit;
    exitCode_ = kUsageError;
    message_ = "beads: " + message;
}

HeadlessOptions LaunchPlan::headlessOptions() const {
    HeadlessOptions headless;
    headless.dataDir = options_.dataDir;
    if (options_.frames) {
        headless.frames = *options_.frames;
        headless.stopAtLevelEnd = false;
    }
    return headless;
}

int LaunchPlan::screenshotFrame() const {
    if (options_.screenshotFrames) return *options_.screenshotFrames;
    if (options_.frames) return *options_.frames;
    return kDefaultScreenshotFrame;
}

}  // namespace app
