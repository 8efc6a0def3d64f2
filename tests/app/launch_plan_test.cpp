/*
 * Gives command lines to LaunchPlan and checks the mode it picks, the message it gives and the
 * options it hands on, without starting a window or a run. Plan first parses the arguments and
 * then lets Choose settle the mode from whether a window was built and a display found. Tables of
 * Case rows go through PlanAndCheckModeAndMessage, which returns the plan so that a test can check
 * more of it. The later tests cover the run, replay, import and pattern subcommands, whose options
 * are kept in sets of their own.
 */
#include "app/common/launch_plan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace app {
namespace {

using Mode = LaunchPlan::Mode;

// Two separate facts, because each lack has its own message: "this build has no window" or "no
// display was found".
struct Where {
    bool windowBuilt;
    bool displayFound;
};
constexpr Where kDesktop{true, true};
constexpr Where kNoDisplay{true, false};
constexpr Where kNoWindowBuilt{false, false};

// Parse must come first, since Choose works on what was read; a plan taken before Choose would not
// yet take the place into account.
LaunchPlan Plan(const std::vector<std::string>& args, Where where) {
    LaunchPlan plan = LaunchPlan::Parse(args);
    plan.Choose(where.windowBuilt, where.displayFound);
    return plan;
}

// Each row: a command line, where it runs, the mode chosen, and a part of the message (empty:
// no message at all).
struct Case {
    std::vector<std::string> args;
    Where where;
    Mode mode;
    std::string message;
};

// Labels a failing row in the trace. Each argument is followed by a space, so {"--frames", "5"}
// gives "--frames 5 " and no arguments give an empty label.
std::string CommandLine(const Case& row) {
    std::string line;
    for (const auto& arg : row.args) line += arg + " ";
    return line;
}

LaunchPlan PlanAndCheckModeAndMessage(const Case& row) {
    LaunchPlan plan = Plan(row.args, row.where);
    EXPECT_EQ(plan.mode(), row.mode);
    // An empty string is found in any text, so a row that expects no message needs an exact
    // comparison; the others look for a part of the text.
    if (row.message.empty())
        EXPECT_EQ(plan.message(), "");
    else
        EXPECT_NE(plan.message().find(row.message), std::string::npos) << plan.message();
    return plan;
}

TEST(LaunchPlan, ChoosesTheModeOrSaysWhyAnOptionCannotWork) {
    // Without a display a bare command line falls back to headless and says so, while an asked-for
    // --headless says nothing. An option that needs the window turns that fallback into an exit,
    // because dropping it silently would ignore the request. The wording tells the causes apart:
    // "needs a window" where none can be had, "needs the window" where --headless ruled it out. A
    // screenshot at frame 10 with --frames 5 is refused because that frame would not be reached.
    std::vector<Case> cases = {
        {{}, kDesktop, Mode::Window, ""},
        {{"--autoplay", "--screenshot", "a.png"}, kDesktop, Mode::Window, ""},
        {{"--headless"}, kDesktop, Mode::Headless, ""},
        {{"--headless"}, kNoDisplay, Mode::Headless, ""},
        {{}, kNoDisplay, Mode::Headless, "no display was found; running headless"},
        {{"--frames", "5"}, kNoWindowBuilt, Mode::Headless, "this build has no window"},
        {{"--screenshot", "a.png"},
         kNoDisplay,
         Mode::Exit,
         "--screenshot needs a window, and no display was found"},
        {{"--autoplay"}, kNoDisplay, Mode::Exit, "--autoplay needs a window"},
        {{"--headless", "--screenshot", "a.png"},
         kDesktop,
         Mode::Exit,
         "--screenshot needs the window; it cannot be used with --headless"},
        {{"--headless", "--autoplay"}, kDesktop, Mode::Exit, "--autoplay needs the window"},
        {{"--screenshot-frames", "10"},
         kDesktop,
         Mode::Exit,
         "--screenshot-frames needs --screenshot"},
        {{"--screenshot", "a.png", "--screenshot-frames", "10", "--frames", "5"},
         kDesktop,
         Mode::Exit,
         "comes after the last of --frames 5"},
        {{"--frames", "0"}, kDesktop, Mode::Exit, "--frames"},
        {{"--size", "800x600", "--frame-log", "f.txt", "--uncapped"}, kDesktop, Mode::Window, ""},
        {{"--size", "800"}, kDesktop, Mode::Exit, "--size wants WIDTHxHEIGHT"},
        {{"--size", "0x600"}, kDesktop, Mode::Exit, "--size wants WIDTHxHEIGHT"},
        {{"--size", "800x600"}, kNoDisplay, Mode::Exit, "--size needs a window"},
        {{"--uncapped"}, kNoDisplay, Mode::Exit, "--uncapped needs a window"},
        {{"--frame-log", "f.txt"}, kDesktop, Mode::Window, ""},
        {{"--headless", "--frame-log", "f.txt"},
         kDesktop,
         Mode::Exit,
         "--frame-log needs the window"},
        {{"--no-such-option"}, kDesktop, Mode::Exit, "--no-such-option"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(CommandLine(row));
        const LaunchPlan plan = PlanAndCheckModeAndMessage(row);
        // Holds for these rows because none asks for --help, which also ends in Mode::Exit but
        // with code 0.
        EXPECT_EQ(plan.exitCode() != 0, row.mode == Mode::Exit);
    }
}

// A script given to the window must exist; the window plays it to its end.
TEST(LaunchPlan, AScriptIsPlayedInTheWindowOrNamesTheHeadlessRunner) {
    testing_support::TempDir folder;
    std::string script = (folder / "s.txt").string();
    // The file must exist before Plan is called, since a missing script is refused while planning,
    // as the none.txt check below shows.
    std::ofstream(script) << "wait 1\n";
    LaunchPlan window = Plan({"--script", script}, kDesktop);
    EXPECT_EQ(window.mode(), Mode::Window);
    EXPECT_EQ(window.options().scriptPath, script);
    LaunchPlan headless = Plan({"--script", script}, kNoDisplay);
    EXPECT_EQ(headless.mode(), Mode::Exit);
    EXPECT_NE(headless.message().find("beads run --script FILE plays it headless"),
              std::string::npos)
        << headless.message();
    // The script is played to its end, so a frame count beside it is refused.
    EXPECT_EQ(Plan({"--script", script, "--frames", "5"}, kDesktop).mode(), Mode::Exit);
    EXPECT_EQ(Plan({"--script", (folder / "none.txt").string()}, kDesktop).mode(), Mode::Exit);
    // The subcommand's own --script is still the headless runner's.
    LaunchPlan run = Plan({"run", "--script", script}, kDesktop);
    EXPECT_EQ(run.mode(), Mode::Run);
    EXPECT_EQ(run.runOptions().scriptPath, script);
    // The window's options and the run's are separate sets; a script path that reached both would
    // show here.
    EXPECT_EQ(run.options().scriptPath, "");
}

TEST(LaunchPlan, TheWindowSizeIsRead) {
    // Width and height differ, so a swapped pair would be noticed.
    LaunchPlan plan = Plan({"--size", "720x1280"}, kDesktop);
    EXPECT_EQ(plan.options().windowWidth, 720);
    EXPECT_EQ(plan.options().windowHeight, 1280);
    LaunchPlan fallback = Plan({}, kDesktop);
    EXPECT_EQ(fallback.options().windowWidth, 540);
    EXPECT_EQ(fallback.options().windowHeight, 960);
}

// Help shares Mode::Exit with the usage errors. What sets it apart is the zero exit code and the
// text in output() instead of message().
TEST(LaunchPlan, HelpGoesToStandardOutputAndExitsCleanly) {
    LaunchPlan plan = Plan({"--help"}, kDesktop);
    EXPECT_EQ(plan.mode(), Mode::Exit);
    EXPECT_EQ(plan.exitCode(), 0);
    EXPECT_NE(plan.output().find("--headless"), std::string::npos);
}

TEST(LaunchPlan, FramesRunExactlyThatManyHeadlessFramesAndEndTheScreenshotRun) {
    // A given frame count also turns off the stop at the level's end; otherwise a long count could
    // be cut short by a finished level.
    LaunchPlan counted = Plan({"--headless", "--frames", "7", "--data-dir", "/tmp/x"}, kDesktop);
    EXPECT_EQ(counted.headlessOptions().frames, 7);
    EXPECT_FALSE(counted.headlessOptions().stopAtLevelEnd);
    EXPECT_EQ(counted.headlessOptions().dataDir, "/tmp/x");

    LaunchPlan open = Plan({"--headless"}, kDesktop);
    EXPECT_TRUE(open.headlessOptions().stopAtLevelEnd) << "without --frames: up to the route end";

    // Three sources for the frame, weakest first: 90 when nothing is said, then the last of
    // --frames, then --screenshot-frames. With 12 and 30 both given, the picture is taken at 12
    // and the run may still go on to 30.
    EXPECT_EQ(Plan({"--screenshot", "a.png"}, kDesktop).screenshotFrame(), 90);
    EXPECT_EQ(Plan({"--screenshot", "a.png", "--frames", "30"}, kDesktop).screenshotFrame(), 30);
    EXPECT_EQ(
        Plan({"--screenshot", "a.png", "--screenshot-frames", "12", "--frames", "30"}, kDesktop)
            .screenshotFrame(),
        12);
}

TEST(LaunchPlan, TheRunSubcommandRunsHeadlessWhereverItIsAskedFor) {
    // The same command line must give the same plan in all three places, because run does not
    // depend on a window or a display.
    for (Where where : {kDesktop, kNoDisplay, kNoWindowBuilt}) {
        // The frame rate and the screen size differ from the defaults checked below, so an option
        // that was read but not stored would show.
        LaunchPlan plan =
            Plan({"run", "--data-dir", "/tmp/d", "--autoplay", "3", "--level", "2", "--seed", "5",
                  "--fps", "30", "--screen", "300x600", "--mistakes", "0.25", "--dump", "-"},
                 where);
        ASSERT_EQ(plan.mode(), Mode::Run) << plan.message();
        EXPECT_EQ(plan.message(), "") << "no notice: standard error may be read as the output";
        const RunOptions& run = plan.runOptions();
        EXPECT_EQ(run.dataDir, "/tmp/d");
        EXPECT_EQ(run.autoplay, 3);
        EXPECT_EQ(run.level, 2);
        EXPECT_EQ(run.seed, 5u);
        EXPECT_EQ(run.fps, 30);
        EXPECT_EQ(run.screenWidth, 300);
        EXPECT_EQ(run.screenHeight, 600);
        EXPECT_DOUBLE_EQ(run.mistakes, 0.25);
        EXPECT_EQ(run.dumpPath, "-");
    }
    // The options are copied out because the plan is a temporary that is gone after this
    // statement.
    const RunOptions defaults = Plan({"run"}, kDesktop).runOptions();
    EXPECT_EQ(defaults.fps, 60);
    EXPECT_EQ(defaults.screenWidth, 540);
    EXPECT_EQ(defaults.screenHeight, 960);
    // Unset is kept apart from 0, which is a real level: the first one.
    EXPECT_FALSE(defaults.level.has_value());
    EXPECT_FALSE(defaults.dumpAnalyticsRecords.has_value()) << "every record by default";
    EXPECT_FALSE(defaults.verbose);
}

TEST(LaunchPlan, TheDumpKeepsEveryAnalyticsRecordNoneOrTheLastFew) {
    // No value means no limit, and 0 means no records, so "all" and "none" cannot be mixed up. Any
    // other count is a limit, as 25 is here.
    const std::pair<std::string, std::optional<std::size_t>> cases[] = {
        {"all", std::nullopt}, {"none", 0}, {"25", 25}};
    for (const auto& [given, kept] : cases) {
        SCOPED_TRACE(given);
        // --dump is given too, because --dump-analytics without it is refused.
        LaunchPlan plan = Plan({"run", "--dump", "-", "--dump-analytics", given}, kDesktop);
        ASSERT_EQ(plan.mode(), Mode::Run) << plan.message();
        EXPECT_EQ(plan.runOptions().dumpAnalyticsRecords, kept);
    }
}

// Run, window and headless each have their own options, so the flag has to arrive in three places.
TEST(LaunchPlan, VerboseShowsTheDebugLogOnTheTerminalInEveryMode) {
    EXPECT_TRUE(Plan({"run", "--verbose"}, kDesktop).runOptions().verbose);
    EXPECT_TRUE(Plan({"--verbose"}, kDesktop).options().verbose);
    LaunchPlan headless = Plan({"--headless", "--verbose"}, kDesktop);
    EXPECT_EQ(headless.mode(), Mode::Headless) << headless.message();
    EXPECT_TRUE(headless.headlessOptions().verbose);
}

TEST(LaunchPlan, ABadRunCommandLineExitsWithTwoAndSaysWhy) {
    // The rows cover a size with a missing or zero side, numbers out of range (no frames per
    // second, a share of mistakes above 1, a negative count), a script that does not exist, an
    // unknown option, and an option without the one it depends on. The second part of a row is
    // text the message must hold, so that the user learns which option to change.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"run", "--screen", "12x"}, "--screen"},
        {{"run", "--screen", "0x100"}, "--screen"},
        {{"run", "--fps", "0"}, "--fps"},
        {{"run", "--mistakes", "1.5"}, "--mistakes"},
        {{"run", "--autoplay", "-1"}, "--autoplay"},
        {{"run", "--script", "/no/such/script.txt"}, "--script"},
        {{"run", "--no-such-option"}, "--no-such-option"},
        {{"run", "--dump", "-", "--dump-analytics", "some"}, "--dump-analytics"},
        {{"run", "--dump", "-", "--dump-analytics", "-3"}, "--dump-analytics"},
        {{"run", "--dump-analytics", "5"}, "--dump"},
    };
    for (const auto& [args, named] : cases) {
        // The last argument is enough as a label, and back() is allowed because each row holds at
        // least "run".
        SCOPED_TRACE(args.back());
        LaunchPlan plan = Plan(args, kDesktop);
        EXPECT_EQ(plan.mode(), Mode::Exit);
        EXPECT_EQ(plan.exitCode(), LaunchPlan::kUsageError);
        EXPECT_NE(plan.message().find(named), std::string::npos) << plan.message();
    }
}

// `beads replay FILE`: the window where there is one, headless when asked, for a GIF, or (saying
// so) without a display; the options each way cannot use are refused.
TEST(LaunchPlan, TheReplaySubcommandPlaysInTheWindowOrHeadless) {
    testing_support::TempDir folder;
    const std::string file = (folder / "a.beadsreplay").string();
    // One letter is enough: planning accepts the file without reading it as a replay, and leaves
    // that check to the playback.
    std::ofstream(file) << "x";
    // --gif leads to headless play without a notice even on a desktop, while a missing window or
    // display leads there with one. On a desktop --dump wants --headless spelled out, since the
    // window would otherwise be chosen. --speed is the reverse and is refused with --headless. A
    // speed of 4 is accepted and 17 is out of range.
    const std::vector<Case> cases = {
        {{"replay", file}, kDesktop, Mode::ReplayWindow, ""},
        {{"replay", file, "--speed", "4"}, kDesktop, Mode::ReplayWindow, ""},
        {{"replay", file, "--headless"}, kDesktop, Mode::Replay, ""},
        {{"replay", file, "--headless", "--dump", "-"}, kNoDisplay, Mode::Replay, ""},
        {{"replay", file, "--gif", "b.gif"}, kDesktop, Mode::Replay, ""},
        {{"replay", file}, kNoDisplay, Mode::Replay, "playing the replay headless"},
        {{"replay", file}, kNoWindowBuilt, Mode::Replay, "this build has no window"},
        {{"replay", file, "--dump", "d.json"}, kDesktop, Mode::Exit, "add --headless"},
        {{"replay", file, "--headless", "--speed", "4"}, kDesktop, Mode::Exit, "--speed needs the window"},
        {{"replay", file, "--speed", "17"}, kDesktop, Mode::Exit, "--speed"},
        {{"replay"}, kDesktop, Mode::Exit, "file"},
        {{"replay", (folder / "none").string()}, kDesktop, Mode::Exit, "none"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(CommandLine(row));
        const LaunchPlan plan = PlanAndCheckModeAndMessage(row);
        // A refused row may have no file at all, as with a bare "replay", so the path is compared
        // only where something will be played.
        if (row.mode != Mode::Exit) {
            EXPECT_EQ(plan.replayOptions().replayPath, file);
        }
    }
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST(LaunchPlan, ImportReadsItsPictureAndOptionsAndRefusesWhatItCannotMake) {
    testing_support::TempDir folder;
    const std::string picture = (folder / "cat.jpg").string();
    // The picture only has to exist at this point; it is not decoded while planning, so any
    // content will do.
    std::ofstream(picture) << "x";
    // The background is given in small letters on purpose: the name is matched whatever its case
    // and kept as "Sky Blue".
    LaunchPlan plan = Plan({"import", picture, "--size", "64", "--colours", "5", "--name", "Cat",
                            "--background", "sky blue", "--refuse-alike", "--data-dir", "/tmp/d"},
                           kNoDisplay);
    ASSERT_EQ(plan.mode(), Mode::Import) << plan.message();
    EXPECT_EQ(plan.message(), "");  // no display needed, nothing said about it
    // Refers to options of the plan above, so that plan must stay alive while they are read.
    const ImportOptions& options = plan.importOptions();
    EXPECT_EQ(options.picture, picture);
    EXPECT_EQ(options.size, 64);
    EXPECT_EQ(options.colours, 5);
    EXPECT_EQ(options.name, "Cat");
    EXPECT_EQ(options.background, "Sky Blue");
    EXPECT_TRUE(options.refuseAlike);
    EXPECT_EQ(options.dataDir, "/tmp/d");

    // With only a picture given, the size is 32 and the colours 8, and the empty background means
    // that none was chosen.
    const LaunchPlan defaults = Plan({"import", picture}, kDesktop);
    ASSERT_EQ(defaults.mode(), Mode::Import);
    EXPECT_EQ(defaults.importOptions().size, 32);
    EXPECT_EQ(defaults.importOptions().colours, 8);
    EXPECT_EQ(defaults.importOptions().background, "");
    EXPECT_FALSE(defaults.importOptions().refuseAlike);

    // Nine colours is one more than the default of 8, which is accepted, so 8 is the most. For the
    // size, 64 is accepted above while 0 and 129 fall outside the range. "Chartreuse" shows that
    // an unknown colour name is refused and not replaced by another.
    const std::vector<std::vector<std::string>> refused = {
        {"import"},
        {"import", (folder / "none.png").string()},
        {"import", picture, "--size", "129"},
        {"import", picture, "--size", "0"},
        {"import", picture, "--colours", "9"},
        {"import", picture, "--background", "Chartreuse"},
    };
    // Each refusal must be a usage error, so that a calling script can tell a wrong command line
    // from a finished import.
    for (const auto& args : refused) {
        const LaunchPlan bad = Plan(args, kDesktop);
        EXPECT_EQ(bad.mode(), Mode::Exit) << args.back();
        EXPECT_EQ(bad.exitCode(), LaunchPlan::kUsageError) << args.back();
    }
}

TEST(LaunchPlan, ThePatternSubcommandWritesWithoutAWindowAndWantsALevelAndAPdf) {
    // Writing a pattern needs no window, so the mode must be the same in all three places and no
    // fallback comes into play.
    for (Where where : {kDesktop, kNoDisplay, kNoWindowBuilt}) {
        LaunchPlan plan = Plan({"pattern", "7", "--pdf", "out.pdf", "--png", "out.png"}, where);
        ASSERT_EQ(plan.mode(), Mode::Pattern) << plan.message();
        EXPECT_TRUE(plan.isPattern());
        EXPECT_EQ(plan.patternOptions().level, 7);
        EXPECT_EQ(plan.patternOptions().pdfPath, "out.pdf");
        EXPECT_EQ(plan.patternOptions().pngPath, "out.png");
    }
    // The level and the PDF path are both required. The -2 row checks that a negative number is
    // refused as a level, with a message that names LEVEL and not an unknown option.
    const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
        {{"pattern", "--pdf", "out.pdf"}, "LEVEL"},
        {{"pattern", "3"}, "--pdf"},
        {{"pattern", "-2", "--pdf", "out.pdf"}, "LEVEL"},
    };
    for (const auto& [args, named] : bad) {
        LaunchPlan plan = Plan(args, kDesktop);
        EXPECT_EQ(plan.mode(), Mode::Exit);
        EXPECT_EQ(plan.exitCode(), LaunchPlan::kUsageError);
        EXPECT_NE(plan.message().find(named), std::string::npos) << plan.message();
    }
}

}  // namespace
}  // namespace app
