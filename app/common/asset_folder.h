#pragma once
// Where the game's shipped data (config/game.json and levels/) is read from. An installed game
// reads it beside its program: <prefix>/bin/beads reads <prefix>/share/beads, wherever the
// prefix was unpacked. A program run from its build tree falls back to the source tree's assets/.

#include <filesystem>
#include <vector>

namespace app {

class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // The folder for this running program (found from /proc/self/exe).
    static AssetFolder ForThisProgram();
    // The folder for the program at `executable`: the first candidate holding the game's config,
    // else the last candidate (whose missing files are then reported by whoever reads them).
    static AssetFolder ForProgram(const std::filesystem::path& executable);
    // The folders tried for the program at `executable`, in order: beside it as installed, the
    // configured install folder, the source tree.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& executable);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path configFile() const { return root_ / "config" / "game.json"; }
    std::filesystem::path levelsFolder() const { return root_ / "levels"; }

private:
    std::filesystem::path root_;
};

}  // namespace app
