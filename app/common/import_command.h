#pragma once
// `beads import PICTURE`: a PNG or JPEG made a level of the player's own, saved in the data
// folder, played after the shipped levels. Prints what it made (and every colour merged or
// swapped) on standard output, or why it made nothing on standard error.

#include <string>

namespace app {

struct ImportOptions {
    std::string picture;
    std::string dataDir;  // empty: the XDG data folder, as the game uses
    int size = 32;        // pins on the board's longer side
    int colours = 8;
    std::string name;        // the level's title; empty: the file's name
    std::string background;  // a palette colour's name: the background becomes it
    bool refuseAlike = false;  // refuse a pair colour-blind players cannot tell apart
};

class ImportCommand {
public:
    static constexpr int kNotImported = 1;

    explicit ImportCommand(ImportOptions options) : options_(std::move(options)) {}
    int Run();

private:
    ImportOptions options_;
};

}  // namespace app
