#pragma once
// The data folder's replays/: one file a level ended, numbered in the order they were made
// ("000042-level-3.beadsreplay"), the last kKept of them kept.

#include <filesystem>
#include <optional>
#include <vector>

namespace app {

class ReplayFolder {
public:
    static constexpr std::size_t kKept = 20;
    static constexpr const char* kFolderName = "replays";
    static constexpr const char* kExtension = ".beadsreplay";

    explicit ReplayFolder(std::filesystem::path dataFolder)
        : path_(std::move(dataFolder) / kFolderName) {}

    const std::filesystem::path& path() const { return path_; }
    // The files kept, the oldest first.
    std::vector<std::filesystem::path> Files() const;
    std::optional<std::filesystem::path> Latest() const;
    // The name the next replay of this level takes (the folder made when missing).
    std::filesystem::path NextFile(int levelIndex) const;
    // Removes all but the last kKept.
    void Trim() const;

private:
    std::filesystem::path path_;
};

}  // namespace app
