#pragma once
// What the command line asks for, and how the game runs here: in the window, or headless when
// asked (or, saying so, when there is no display). An option that cannot work in the chosen
// mode is an error with a message, never silently dropped.

#include <optional>
#include <string>
#include <vector>

#include "app/common/import_command.h"
#include "app/common/manual_page.h"
#include "app/headless/headless_runner.h"
#include "app/headless/replay_command.h"
#include "app/headless/pattern_command.h"
#include "app/headless/run_session.h"

namespace CLI {
class App;
}

namespace app {

// The options as given on the command line.
struct LaunchOptions {
    bool headless = false;
    std::optional<int> frames;  // run exactly this many frames, then quit
    std::string dataDir;
    std::string screenshotPath;
    std::optional<int> screenshotFrames;
    bool autoplay = false;
    // The window's size in points.
    int windowWidth = 540;
    int windowHeight = 960;
    bool sizeGiven = false;
    std::string frameLogPath;
    bool uncapped = false;
    std::string scriptPath;  // played in the window
    bool verbose = false;    // the debug log's information lines on the terminal too
    bool symbols = false;    // the colour-blind symbols on for this run
};

class LaunchPlan {
public:
    enum class Mode { Window, Headless, Run, Replay, ReplayWindow, Exit, Import, Pattern };

    // Reads the arguments (without the program's name). --help, or a malformed command line,
    // makes a plan that only exits (with the help text or the error as its message).
    static LaunchPlan Parse(const std::vector<std::string>& args);
    // The manual page of this command line (its options as --help lists them), around `text`.
    static std::string ManualPage(const ManualPageText& text);
    // Chooses the mode: windowBuilt says whether this build has the window front-end,
    // displayFound whether a real display is there.
    void Choose(bool windowBuilt, bool displayFound);

    Mode mode() const { return mode_; }
    int exitCode() const { return exitCode_; }
    // For standard output (help) and for standard error (errors and notices).
    const std::string& output() const { return output_; }
    const std::string& message() const { return message_; }
    const LaunchOptions& options() const { return options_; }

    HeadlessOptions headlessOptions() const;
    // The options of the `run` subcommand (mode Run).
    const RunOptions& runOptions() const { return runOptions_; }
    bool isRun() const { return runAsked_; }
    // The options of the `import` subcommand (mode Import).
    const ImportOptions& importOptions() const { return importOptions_; }
    bool isImport() const { return importAsked_; }
    // The options of the `replay` subcommand (modes Replay and ReplayWindow).
    const ReplayOptions& replayOptions() const { return replayOptions_; }
    bool isReplay() const { return replayAsked_; }
    // The options of the `pattern` subcommand (mode Pattern).
    const PatternOptions& patternOptions() const { return patternOptions_; }
    bool isPattern() const { return patternAsked_; }
    // The frame the window saves its screenshot at (counting from 1).
    int screenshotFrame() const;

    static constexpr int kUsageError = 2;

private:
    void DefineCommandLine(CLI::App& cli);
    void Fail(const std::string& message);
    std::optional<std::string> WindowOnlyOption() const;
    std::string ScriptHint() const;
    void ChooseReplay(bool windowBuilt, bool displayFound);

    Mode mode_ = Mode::Window;
    int exitCode_ = 0;
    std::string output_;
    std::string message_;
    LaunchOptions options_;
    RunOptions runOptions_;
    bool runAsked_ = false;
    ImportOptions importOptions_;
    bool importAsked_ = false;
    ReplayOptions replayOptions_;
    bool replayAsked_ = false;
    PatternOptions patternOptions_;
    bool patternAsked_ = false;
};

}  // namespace app
