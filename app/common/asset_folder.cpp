/*
 * Picks the data folder by testing an ordered list of candidates for the config file, starting
 * from the program's own path. Nothing beyond that one file is checked, so a folder that holds the
 * config but no levels still wins.
 */
#include "app/common/asset_folder.h"

#include <system_error>

// BEADS_INSTALLED_DATA_DIR (where `cmake --install` puts the data) and BEADS_DATA_DIR_FROM_BIN
// (the same, relative to where it puts the program) come from the build.

namespace app {

namespace {
bool HoldsConfig(const std::filesystem::path& folder) {
    // The error_code overload answers false for a path that cannot be examined, so the search
    // moves on to the next candidate instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(AssetFolder(folder).configFile(), error);
}
}  // namespace

std::vector<std::filesystem::path> AssetFolder::Candidates(
    const std::filesystem::path& executable) {
    std::vector<std::filesystem::path> candidates;
    if (!executable.empty())
        candidates.push_back(
            (executable.parent_path() / BEADS_DATA_DIR_FROM_BIN).lexically_normal());
    // These two are added unconditionally, so the list is never empty and ForProgram may take
    // back().
    candidates.emplace_back(BEADS_INSTALLED_DATA_DIR);
    candidates.emplace_back(BEADS_ASSET_DIR);
    return candidates;
}

AssetFolder AssetFolder::ForProgram(const std::filesystem::path& executable) {
    std::vector<std::filesystem::path> candidates = Candidates(executable);
    for (const std::filesystem::path& candidate : candidates)
        if (HoldsConfig(candidate)) return AssetFolder(candidate);
    return AssetFolder(candidates.back());
}

AssetFolder AssetFolder::ForThisProgram() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // An unreadable link becomes an empty path, which drops the candidate beside the program.
    return ForProgram(error ? std::filesystem::path() : executable);
}

}  // namespace app
