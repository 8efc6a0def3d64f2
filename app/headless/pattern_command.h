#pragma once
// `beads pattern LEVEL --pdf OUT.pdf [--png OUT.png]`: the bead pattern of a catalogue level as
// designed (every pin in the colour the level wants), for making the picture with real beads.
// LEVEL is a level index, as `beads run --level` takes it (past the catalogue's end it wraps, as
// in play). Exit codes: 0 written, 1 any failure (said on standard error).

#include <filesystem>
#include <iosfwd>
#include <string>

namespace app {

struct PatternOptions {
    int level = 0;
    std::string pdfPath;
    std::string pngPath;
};

class PatternCommand {
public:
    static constexpr int kDone = 0;
    static constexpr int kFailure = 1;

    PatternCommand(PatternOptions options, std::filesystem::path levelsFolder)
        : options_(std::move(options)), levelsFolder_(std::move(levelsFolder)) {}
    // Reports what it wrote on `out`, what went wrong on `err`.
    int Run(std::ostream& out, std::ostream& err) const;

private:
    PatternOptions options_;
    std::filesystem::path levelsFolder_;
};

}  // namespace app
