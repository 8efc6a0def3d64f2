#include "app/common/launch_plan.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <sstream>

namespace app {

namespace {
constexpr int kDefaultScreenshotFrame = 90;
constexpr int kMaxFps = 1000;
constexpr int kMaxScreenSide = 16384;

// "WxH", each side from 1 to kMaxScreenSide pixels.
std::string ReadScreenSize(const std::string& text, RunOptions& options) {
    int width = 0, height = 0, used = 0;
    if (std::sscanf(text.c_str(), "%dx%d%n", &width, &height, &used) != 2 ||
        used != int(text.size()) || width < 1 || height < 1 || width > kMaxScreenSide ||
        height > kMaxScreenSide)
        return "--screen wants WIDTHxHEIGHT in pixels (such as 540x960), not '" + text + "'";
    options.screenWidth = width;
    options.screenHeight = height;
    return "";
}

void AddRunCommand(CLI::App& cli, RunOptions& options, bool& asked) {
    CLI::App* run = cli.add_subcommand(
        "run", "Run headless: play a script, autoplay levels, and dump the final state");
    run->add_option("--data-dir", options.dataDir,
                    "Folder for saved progress, logs and analytics files");
    run->add_option("--script", options.scriptPath, "Play this script (see docs/headless.md)")
        ->check(CLI::ExistingFile);
    run->add_option("--autoplay", options.autoplay, "Then play this many levels by itself")
        ->check(CLI::NonNegativeNumber);
    run->add_option("--level", options.level, "Start at this level index")
        ->check(CLI::NonNegativeNumber);
    run->add_option("--seed", options.seed, "Seed of every random choice (default 1)");
    run->add_option("--fps", options.fps, "Frames a second of game time (default 60)")
        ->check(CLI::Range(1, kMaxFps));
    run->add_option_function<std::string>(
        "--screen",
        [&options](const std::string& text) {
            std::string error = ReadScreenSize(text, options);
            if (!error.empty()) throw CLI::ValidationError(error);
        },
        "Screen size WIDTHxHEIGHT in pixels (default 540x960)");
    run->add_option("--mistakes", options.mistakes,
                    "Share of beads the autoplayer lays in a wrong colour, 0 to 1")
        ->check(CLI::Range(0.0, 1.0));
    run->add_option("--dump", options.dumpPath,
                    "Write the final state as JSON to this file ('-': standard output)");
    run->callback([&asked] { asked = true; });
}
}  // namespace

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
    AddRunCommand(cli, plan.runOptions_, plan.runAsked_);
    // CLI11 reads the arguments from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out, err;
        // Help exits cleanly; every malformed command line is a usage error.
        plan.exitCode_ = cli.exit(error, out, err) == 0 ? 0 : kUsageError;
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
    if (runAsked_) {
        mode_ = Mode::Run;
        return;
    }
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
