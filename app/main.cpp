// The game's entry point: the desktop window where a display exists, the headless runner otherwise.

#include <CLI/CLI.hpp>

#include "app/headless/headless_runner.h"

#ifdef BEADS_WITH_DESKTOP
#include "app/desktop/desktop_app.h"
#endif

int main(int argc, char** argv) {
    CLI::App cli{"Beads"};
    bool headless = false;
    app::HeadlessOptions options;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--frames", options.frames, "Frames to run headless")->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", options.dataDir, "Folder for saved progress and logs");
    CLI11_PARSE(cli, argc, argv);

#ifdef BEADS_WITH_DESKTOP
    if (!headless) return app::DesktopApp(options.dataDir).Run();
#endif
    return app::HeadlessRunner(options).Run();
}
