/*
 * Turns the command line into a plan: one mode, the options for it, and any text and exit code to
 * finish with. Parse reads the arguments and rejects combinations that are wrong on any machine;
 * Choose then settles the mode from what was asked and whether a window can open. A plan that has
 * failed or printed help is in Mode::Exit, and Choose leaves it so. The same option definitions
 * serve parsing and the manual page, so a new option is added in one place.
 */
#include "app/common/launch_plan.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "game/board/bead_palette.h"
#include "game/board/picture_quantiser.h"

namespace app {

namespace {
constexpr int kDefaultScreenshotFrame = 90;
constexpr int kMaxFps = 1000;
constexpr int kMaxScreenSide = 16384;

// "WxH", each side from 1 to kMaxScreenSide pixels; an error text, or empty when read.
std::string ReadSize(const std::string& option, const std::string& text, int& width, int& height) {
    // The results go into locals first, so a refused text leaves the caller's width and height
    // untouched.
    int w = 0, h = 0, used = 0;
    // The %n stores how many characters were read and is not counted in sscanf's result, so a full
    // match returns 2. Comparing it with the length catches trailing text: "540x960px" reads 7 of
    // 9 characters and is refused, while "540x" returns 1.
    if (std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &used) != 2 || used != int(text.size()) ||
        w < 1 || h < 1 || w > kMaxScreenSide || h > kMaxScreenSide)
        return option + " wants WIDTHxHEIGHT in pixels (such as 540x960), not '" + text + "'";
    width = w;
    height = h;
    return "";
}

std::string ReadScreenSize(const std::string& text, RunOptions& options) {
    return ReadSize("--screen", text, options.screenWidth, options.screenHeight);
}

// "all", "none" or a count of records; an error text, or empty when read.
std::string ReadAnalyticsRecords(const std::string& text, RunOptions& options) {
    if (text == "all") {
        // An unset value stands for all records, which keeps it distinct from the 0 that "none"
        // stores.
        options.dumpAnalyticsRecords.reset();
        return "";
    }
    if (text == "none") {
        options.dumpAnalyticsRecords = 0;
        return "";
    }
    std::size_t count = 0;
    // from_chars accepts neither a sign nor leading spaces for an unsigned type, so "-1" is
    // refused. "12a" stops at the letter, short of the end, and is refused as well, as is a count
    // too large for size_t.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return "--dump-analytics wants all, none or a count of records, not '" + text + "'";
    options.dumpAnalyticsRecords = count;
    return "";
}

// The definitions keep references to options and asked, so both must stay in place until parsing
// is over. Values land in options during the parse, and asked tells Choose that this subcommand
// was given.
void AddRunCommand(CLI::App& cli, RunOptions& options, bool& asked) {
    CLI::App* run = cli.add_subcommand(
        "run", "Run headless: play a script, autoplay levels, and dump the final state");
    run->add_option("--data-dir", options.dataDir,
                    "Folder for saved progress, logs and analytics files")
        ->type_name("DIR");
    run->add_option("--script", options.scriptPath, "Play this script (see docs/headless.md)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    run->add_option("--autoplay", options.autoplay, "Then play this many levels by itself")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    // Only a negative index is refused here; whether the level exists is not checked at this
    // point.
    run->add_option("--level", options.level, "Start at this level index")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    run->add_option("--seed", options.seed, "Seed of every random choice (default 1)")
        ->type_name("N");
    run->add_option("--fps", options.fps, "Frames a second of game time (default 60)")
        ->type_name("N")
        ->check(CLI::Range(1, kMaxFps));
    // The text needs its own reader because one option fills two members. Throwing ValidationError
    // inside the callback makes a bad size an ordinary parse error, which LaunchPlan::Parse
    // catches with the rest.
    run->add_option_function<std::string>(
        "--screen",
        [&options](const std::string& text) {
            std::string error = ReadScreenSize(text, options);
            if (!error.empty()) throw CLI::ValidationError(error);
        },
        "Screen size WIDTHxHEIGHT in pixels (default 540x960)")
        ->type_name("WxH");
    run->add_option("--mistakes", options.mistakes,
                    "Share of beads the autoplayer lays in a wrong colour, 0 to 1")
        ->type_name("SHARE")
        ->check(CLI::Range(0.0, 1.0));
    run->add_option("--dump", options.dumpPath,
                    "Write the final state as JSON to this file ('-': standard output)")
        ->type_name("FILE");
    // needs() looks the other option up by name when it is called, so --dump has to be defined
    // before this one.
    run->add_option_function<std::string>(
           "--dump-analytics",
           [&options](const std::string& text) {
               std::string error = ReadAnalyticsRecords(text, options);
               if (!error.empty()) throw CLI::ValidationError(error);
           },
           "Analytics records in the dump: all (default), none, or the last N of each file")
        ->needs("--dump");
    run->add_flag("--verbose", options.verbose,
                  "Show the debug log's information lines on the terminal too (it always goes "
                  "to beads.log)");
    run->add_flag("--symbols", options.symbols,
                  "Show the colour-blind symbols on the colour buttons, pins and beads for this run");
    run->callback([&asked] { asked = true; });
}

// A palette colour's name, any case; an error text, or empty when read.
std::string ReadPaletteColour(const std::string& text, std::string& name) {
    // The names are collected while searching, so by the time nothing has matched the error text
    // can list the whole palette.
    std::string names;
    const auto lower = [](std::string_view word) {
        std::string out(word);
        // The cast matters for bytes above 127: tolower is undefined for a negative char.
        for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    for (const game::PaletteColour& entry : game::BeadPalette::Colours()) {
        if (lower(entry.name) == lower(text)) {
            // The palette's spelling is stored, not the typed one, because ImportCommand::Run
            // later compares names exactly.
            name = std::string(entry.name);
            return "";
        }
        // The separator goes before every name but the first.
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    }
    return "--background wants a bead colour (" + names + "), not '" + text + "'";
}

// Range limits come from the quantiser's own constants, but the help texts below spell the numbers
// out, so a changed constant needs its text changed too.
void AddImportCommand(CLI::App& cli, ImportOptions& options, bool& asked) {
    CLI::App* import = cli.add_subcommand(
        "import", "Make a PNG or JPEG picture a level of your own, played after the others");
    import->add_option("picture", options.picture, "The picture (PNG or JPEG)")
        ->type_name("PICTURE")
        ->required()
        ->check(CLI::ExistingFile);
    import->add_option("--size", options.size,
                       "Pins on the board's longer side, up to 128 (default 32)")
        ->type_name("N")
        ->check(CLI::Range(1, game::PictureQuantiser::kMaxSide));
    import->add_option("--colours", options.colours,
                       "At most this many colours, up to 8 (default 8)")
        ->type_name("K")
        ->check(CLI::Range(1, game::PictureQuantiser::kMaxColours));
    import->add_option("--name", options.name, "The level's name (default: the file's)")
        ->type_name("TEXT");
    import->add_option_function<std::string>(
        "--background",
        [&options](const std::string& text) {
            // The name is checked while parsing, so a misspelt colour stops the command before any
            // picture is read.
            std::string error = ReadPaletteColour(text, options.background);
            if (!error.empty()) throw CLI::ValidationError(error);
        },
        "Remove the background: the corner colour's region along the border becomes this bead "
        "colour (such as White)")
        ->type_name("COLOUR");
    import->add_flag("--refuse-alike", options.refuseAlike,
                     "Refuse a picture with two colours colour-blind players cannot tell apart, "
                     "instead of swapping one for a safe neighbour");
    import->add_option("--data-dir", options.dataDir,
                       "Folder for saved progress, logs and analytics files")
        ->type_name("DIR");
    import->callback([&asked] { asked = true; });
}

// Each option is checked here only by itself. Which of them go together, such as --speed with
// --headless, is decided in ChooseReplay.
void AddReplayCommand(CLI::App& cli, ReplayOptions& options, bool& asked) {
    CLI::App* replay = cli.add_subcommand(
        "replay", "Play a recorded level again (FILE, from the data folder's replays/), in the "
                  "window or headless, and check it ends as recorded");
    replay->add_option("file", options.replayPath, "The replay file")
        ->type_name("FILE")
        ->required()
        ->check(CLI::ExistingFile);
    replay->add_flag("--headless", options.headless,
                     "Play it without a window and check it ends in its recorded state");
    replay->add_option("--dump", options.dumpPath,
                       "Write the state it ends in as JSON to this file ('-': standard output; "
                       "headless)")
        ->type_name("FILE");
    replay->add_option("--gif", options.gifPath,
                       "Write the board filling up as an animated GIF to this file (headless)")
        ->type_name("FILE");
    // The range includes the default 1, so asking for --speed 1 is the same as leaving it out.
    replay->add_option("--speed", options.speed,
                       "Play it this many times faster in the window, 1 to 16 (default 1)")
        ->type_name("N")
        ->check(CLI::Range(1, 16));
    replay->add_flag("--verbose", options.verbose,
                     "Show the debug log's information lines on the terminal too");
    replay->callback([&asked] { asked = true; });
}

void AddPatternCommand(CLI::App& cli, PatternOptions& options, bool& asked) {
    CLI::App* pattern = cli.add_subcommand(
        "pattern",
        "Write a level's bead pattern for real pegboards: a PDF at 1:1 scale (5 mm pin pitch, "
        "A4 pages) and a PNG, each pin with its colour's symbol, and the beads of each colour");
    // LEVEL is positional, given without dashes, and like the run command's --level it is checked
    // only for being non-negative.
    pattern->add_option("LEVEL", options.level, "The level index, as --level of run takes it")
        ->required()
        ->check(CLI::NonNegativeNumber);
    pattern->add_option("--pdf", options.pdfPath, "Write the printable pattern to this PDF file")
        ->type_name("FILE")
        ->required();
    pattern->add_option("--png", options.pngPath, "Write the pattern as one picture to this PNG file too")
        ->type_name("FILE");
    pattern->callback([&asked] { asked = true; });
}

constexpr const char* kProgramDescription = "Beads: lay the beads, iron the picture";
}  // namespace

// Every option of the command line, bound to the plan's member it is read into: parsing and the
// manual page share these definitions.
void LaunchPlan::DefineCommandLine(CLI::App& cli) {
    // The parser keeps references into this plan, so the plan must not be moved or copied between
    // defining the options and parsing them.
    LaunchOptions& options = options_;
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--frames", options.frames, "Run this many frames, then quit")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", options.dataDir,
                   "Folder for saved progress, logs and analytics files")
        ->type_name("DIR");
    cli.add_option("--screenshot", options.screenshotPath,
                   "Save the window as a PNG after some frames, then quit (window only)")
        ->type_name("FILE");
    cli.add_option("--screenshot-frames", options.screenshotFrames,
                   "Frames before the screenshot (default 90, or the last of --frames)")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--autoplay", options.autoplay,
                 "Let the scripted player play in the window (window only; the headless run "
                 "always plays by itself)");
    cli.add_option_function<std::string>(
        "--size",
        [&options](const std::string& text) {
            std::string error = ReadSize("--size", text, options.windowWidth, options.windowHeight);
            if (!error.empty()) throw CLI::ValidationError(error);
            // The flag records that the option was given, which the size alone cannot show: --size
            // 540x960 equals the default yet still counts as a window-only option.
            options.sizeGiven = true;
        },
        "The window's size WIDTHxHEIGHT in points (default 540x960; window only)")
        ->type_name("WxH");
    cli.add_option("--frame-log", options.frameLogPath,
                   "Write each frame's times to this file, and a summary at the end to it and "
                   "standard error (window only)")
        ->type_name("FILE");
    cli.add_flag("--uncapped", options.uncapped,
                 "Draw frames as fast as the machine can, not at the display's rate (window "
                 "only)");
    cli.add_option("--script", options.scriptPath,
                   "Play this script in the window, then quit (window only; `beads run "
                   "--script` plays it headless; see docs/headless.md)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    cli.add_flag("--verbose", options.verbose,
                 "Show the debug log's information lines on the terminal too (they always go to "
                 "beads.log)");
    cli.add_flag("--symbols", options.symbols,
                 "Show the colour-blind symbols on the colour buttons, pins and beads for this run "
                 "(the start screen's toggle keeps them on for good)");
    // Options that share a name with a top-level one, such as --data-dir and --verbose, are bound
    // to different members: written before "run" they fill options_, written after it runOptions_.
    AddRunCommand(cli, runOptions_, runAsked_);
    AddImportCommand(cli, importOptions_, importAsked_);
    AddReplayCommand(cli, replayOptions_, replayAsked_);
    AddPatternCommand(cli, patternOptions_, patternAsked_);
}

LaunchPlan LaunchPlan::Parse(const std::vector<std::string>& args) {
    // The arguments must come without the program's name, since CLI11 takes each element of this
    // vector as an argument.
    LaunchPlan plan;
    LaunchOptions& options = plan.options_;
    CLI::App cli{kProgramDescription};
    plan.DefineCommandLine(cli);
    // CLI11 reads the arguments from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // exit() writes help to the first stream and errors to the second; capturing both leaves
        // the printing to the caller. Its many error codes collapse into kUsageError, and only its
        // 0 is kept.
        std::ostringstream out, err;
        // Help exits cleanly; every malformed command line is a usage error.
        plan.exitCode_ = cli.exit(error, out, err) == 0 ? 0 : kUsageError;
        plan.mode_ = Mode::Exit;
        plan.output_ = out.str();
        // Trailing newlines are trimmed so that parser errors have the same form as the messages
        // Fail builds.
        plan.message_ = err.str();
        while (!plan.message_.empty() && plan.message_.back() == '\n') plan.message_.pop_back();
        return plan;
    }
    // Only the first broken rule is reported. A screenshot at frame 90 with --frames 60 fails
    // because that frame would not come, while 60 with 60 passes, as the last frame can still be
    // taken.
    if (options.screenshotFrames && options.screenshotPath.empty())
        plan.Fail("--screenshot-frames needs --screenshot");
    else if (options.screenshotFrames && options.frames &&
             *options.screenshotFrames > *options.frames)
        plan.Fail("--screenshot-frames " + std::to_string(*options.screenshotFrames) +
                  " comes after the last of --frames " + std::to_string(*options.frames));
    else if (!options.scriptPath.empty() &&
             (options.frames || !options.screenshotPath.empty() || options.autoplay))
        plan.Fail(
            "--script plays to its own end: use its 'screenshot' and 'play on' commands, "
            "not --frames, --screenshot or --autoplay");
    return plan;
}

std::string LaunchPlan::ManualPage(const ManualPageText& text) {
    // Nothing is parsed into this plan; it only gives the option definitions members to bind to.
    LaunchPlan unread;
    CLI::App cli{kProgramDescription};
    unread.DefineCommandLine(cli);
    // The qualification is needed because inside this class the bare name ManualPage means this
    // method.
    return app::ManualPage::Write(cli, text);
}

// With several window-only options given, the first in this order is named: --size together with
// --uncapped reports --size.
std::optional<std::string> LaunchPlan::WindowOnlyOption() const {
    if (!options_.screenshotPath.empty()) return "--screenshot";
    if (options_.screenshotFrames) return "--screenshot-frames";
    if (options_.autoplay) return "--autoplay";
    if (options_.sizeGiven) return "--size";
    if (!options_.frameLogPath.empty()) return "--frame-log";
    if (options_.uncapped) return "--uncapped";
    if (!options_.scriptPath.empty()) return "--script";
    return std::nullopt;
}

// Call this after Parse. Subcommands are tested before the top-level options, and only replay
// among them depends on the window. If more than one were asked for, the first tested here would
// win.
void LaunchPlan::Choose(bool windowBuilt, bool displayFound) {
    if (mode_ == Mode::Exit) return;
    if (runAsked_) {
        mode_ = Mode::Run;
        return;
    }
    if (importAsked_) {
        mode_ = Mode::Import;
        return;
    }
    if (patternAsked_) {
        mode_ = Mode::Pattern;
        return;
    }
    if (replayAsked_) {
        ChooseReplay(windowBuilt, displayFound);
        return;
    }
    std::optional<std::string> windowOnly = WindowOnlyOption();
    if (options_.headless) {
        // The mode is set first because Fail overwrites it with Mode::Exit when a window-only
        // option is present.
        mode_ = Mode::Headless;
        if (windowOnly)
            Fail(*windowOnly + " needs the window; it cannot be used with --headless" +
                 ScriptHint());
        return;
    }
    // A window takes both a build that has one and a display to open it on.
    if (windowBuilt && displayFound) {
        mode_ = Mode::Window;
        return;
    }
    // A build without a window is given as the reason even if there is no display either, since
    // finding a display would not help.
    std::string why = windowBuilt ? "no display was found" : "this build has no window";
    // An option that only makes sense in the window turns the missing window into an error.
    // Without one, the launch falls through to a headless run: with no display, plain "beads"
    // plays on, but "beads --uncapped" ends with kUsageError.
    if (windowOnly) {
        Fail(*windowOnly + " needs a window, and " + why + " (set DISPLAY, or run under xvfb-run)" +
             ScriptHint());
        return;
    }
    // Here message_ is a notice, not a failure: the mode is not Exit and the exit code is left
    // alone.
    mode_ = Mode::Headless;
    message_ = "beads: " + why + "; running headless (--headless asks for this directly)";
}

void LaunchPlan::ChooseReplay(bool windowBuilt, bool displayFound) {
    const ReplayOptions& replay = replayOptions_;
    // A replay that plays headless by its own options needs no display, so this is settled before
    // the window is considered.
    if (replay.playsHeadless()) {
        mode_ = Mode::Replay;
        if (replay.speed != 1) Fail("replay --speed needs the window; it cannot be used with --headless or --gif");
        return;
    }
    // This is tested before the display, so the same command is refused on every machine and not
    // only where a window could open.
    if (!replay.dumpPath.empty()) {
        Fail("replay --dump is written by the headless replay: add --headless");
        return;
    }
    if (windowBuilt && displayFound) {
        mode_ = Mode::ReplayWindow;
        return;
    }
    // With no window to use, the replay still plays, and the message tells the player why nothing
    // appears.
    mode_ = Mode::Replay;
    message_ = std::string("beads: ") + (windowBuilt ? "no display was found" : "this build has no window") +
               "; playing the replay headless (replay --headless asks for this directly)";
}

std::string LaunchPlan::ScriptHint() const {
    // The hint brings its own leading separator, so callers can append it to any message; without
    // a script it adds nothing.
    return options_.scriptPath.empty() ? "" : "; beads run --script FILE plays it headless";
}

// Callers pass the text without the program's name, which is added here. The mode is overwritten,
// so a caller may have set another one just before, and a second call replaces the first one's
// message.
void LaunchPlan::Fail(const std::string& message) {
    mode_ = Mode::Exit;
    exitCode_ = kUsageError;
    message_ = "beads: " + message;
}

// Carries over the top-level options for a headless launch without the run subcommand, whose own
// options live in runOptions_.
HeadlessOptions LaunchPlan::headlessOptions() const {
    HeadlessOptions headless;
    headless.dataDir = options_.dataDir;
    headless.verbose = options_.verbose;
    // A given frame count is to be played in full, so the stop at the level's end is switched off
    // with it. Without --frames both members keep their defaults.
    if (options_.frames) {
        headless.frames = *options_.frames;
        headless.stopAtLevelEnd = false;
    }
    return headless;
}

// The most specific request wins: --screenshot-frames 30 with --frames 60 gives 30, --frames 60
// alone gives 60, and neither gives 90. Parse has already refused a screenshot frame beyond the
// last one.
int LaunchPlan::screenshotFrame() const {
    if (options_.screenshotFrames) return *options_.screenshotFrames;
    if (options_.frames) return *options_.frames;
    return kDefaultScreenshotFrame;
}

}  // namespace app
