// The game's entry point: the desktop window where a display exists, the headless runner otherwise.

#include <CLI/CLI.hpp>

#include "app/headless/headless_runner.h"

#ifdef BEADS_WITH_DESKTOP
#include "app/desktop/desktop_app.h"
#endif

int main(int argc, char** argv) {
    CLI::App cli{"Beads: lay the beads, iron the picture"};
    bool headless = false;
    app::HeadlessOptions headlessOptions;
    std::string dataDir, screenshot;
    int screenshotFrames = 90;
    bool autoplay = false;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--frames", headlessOptions.frames, "Frames to run headless")
        ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", dataDir, "Folder for saved progress, logs and analytics files");
    cli.add_option("--screenshot", screenshot,
                   "Save the window as a PNG after some frames, then quit");
    cli.add_option("--screenshot-frames", screenshotFrames, "Frames before the screenshot")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--autoplay", autoplay, "Let the scripted player play in the window");
    CLI11_PARSE(cli, argc, argv);
    headlessOptions.dataDir = dataDir;

#ifdef BEADS_WITH_DESKTOP
    if (!headless) {
        app::DesktopOptions options;
        options.session.dataDir = dataDir;
        options.screenshotPath = screenshot;
        options.screenshotFrames = screenshotFrames;
        options.autoplay = autoplay;
        return app::DesktopApp(options).Run();
    }
#endif
    return app::HeadlessRunner(headlessOptions).Run();
}
