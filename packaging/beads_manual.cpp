// Writes the manual page of `beads` (and `beads run`) from the program's own option
// definitions: beads_manual VERSION FILE

#include <fstream>
#include <iostream>

#include "app/common/launch_plan.h"

// Exits with 2 for a wrong call, 1 when the page cannot be written and 0 on success, so a
// packaging script can tell them apart. The version text is passed on unchecked.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: beads_manual VERSION FILE\n";
        return 2;
    }
    app::ManualPageText text;
    text.program = "beads";
    text.section = "6";
    text.version = argv[1];
    text.summary = "lay fuse beads on a pegboard, then iron the picture";
    // Adjacent literals join into one entry and only a comma starts the next, so a dropped comma
    // merges two entries without a compile error.
    text.description = {
        "A casual single-player game about fuse beads. Each level is a small pixel picture; "
        "every pixel is a pin on a pegboard. The dispenser walks the pins row by row while the "
        "player holds the button of the colour the next pin wants; a full board is scored by how "
        "many beads match the picture, then ironed.",
        "Without a command, beads opens its window where a display exists, and runs a short "
        "headless game (saying so) where none does.",
        "beads run plays headless: a script, a number of levels played by the autoplayer, and a "
        "dump of the final state as JSON. It never opens a window.",
        "beads replay FILE plays a level kept in the data folder's replays/ again, in the window "
        "or headless, and says whether it ended in exactly the state it was recorded in; "
        "headless it can write that state, or the board filling up as an animated GIF.",
    };
    text.files = {
        {"$XDG_DATA_HOME/beads/prefs.db",
         "Saved progress, settings and the board in progress (by default under "
         "~/.local/share/beads; --data-dir chooses another folder)."},
        {"$XDG_DATA_HOME/beads/beads.log", "The game's log."},
        {"$XDG_DATA_HOME/beads/replays/",
         "The replays of the last 20 levels played (one compressed file each), for beads replay."},
        {"/usr/share/beads",
         "The game's levels and configuration, read from share/beads beside the program's bin "
         "folder (here /usr/bin/beads; the source tree's assets when run from a build)."},
    };
    text.seeAlso = {"xvfb-run(1)"};
    // Opening empties an existing file before the page is made. Binary mode keeps line ends as
    // they were generated on any platform.
    std::ofstream out(argv[2], std::ios::binary);
    out << app::LaunchPlan::ManualPage(text);
    // Closing before the test flushes the buffered text, so a failed open, a failed write and a
    // disk that fills at the last moment all show up in the stream's state.
    out.close();
    if (!out) {
        std::cerr << "beads_manual: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
