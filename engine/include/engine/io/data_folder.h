#pragma once
// The app's persistent data folder: the preferences database, downloaded files and logs.
//
// Chosen in this order: an explicit folder (the --data-dir option), $XDG_DATA_HOME/<app>,
// $HOME/.local/share/<app>. File names given to it are relative and may not leave the folder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/environment.h"

namespace engine {

class DataFolder {
public:
    // Resolves the folder and creates it when missing (a failure is logged; later file
    // operations on it then fail and log too).
    static DataFolder Resolve(std::string_view appName,
                              std::optional<std::filesystem::path> explicitFolder = std::nullopt,
                              const EnvironmentLookup& environment = ProcessEnvironment());

    const std::filesystem::path& Path() const { return path_; }

    // The full path of `name` inside the folder; empty (and logged) for an empty or absolute
    // name, or one that climbs out with "..".
    std::optional<std::filesystem::path> File(std::string_view name) const;

    // Writes to a temporary file beside the target and renames it over, so readers see the old
    // contents or the new, never a part. Missing subfolders are created.
    bool WriteFile(std::string_view name, std::string_view bytes) const;

    // Empty when the file does not exist or cannot be read.
    std::optional<std::string> ReadFile(std::string_view name) const;

private:
    explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}

    static std::filesystem::path Choose(std::string_view appName,
                                        const std::optional<std::filesystem::path>& explicitFolder,
                                        const EnvironmentLookup& environment);

    std::filesystem::path path_;
};

}  // namespace engine
