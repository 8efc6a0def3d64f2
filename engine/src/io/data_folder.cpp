/*
 * Picks a per-application folder and reads and writes whole files inside it. Resolve chooses the
 * path once, from an explicit folder or the environment, and creates it; the object then carries
 * only that path. Reads and writes both turn a name into a path through File, which refuses names
 * that could lead outside the folder. Failures are logged or returned as false or nullopt.
 */
#include "engine/io/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log/log.h"

namespace engine {

namespace {

// A variable set to an empty string counts as unset, so the next choice is tried.
std::optional<std::string> NonEmpty(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    return value;
}

// Accepts relative names such as "saves/slot.json". Any ".." part is refused, even in "a/../b",
// which would normalise to a name inside the folder. "saves/" and "." are refused because they
// name no file.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    std::filesystem::path path{std::string(name)};
    if (path.is_absolute() || path.has_root_path()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    std::filesystem::path normal = path.lexically_normal();
    return !normal.empty() && normal != "." && normal.has_filename();
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal can interrupt the write before any byte is taken, so it is tried again; a short
        // write just loops with the rest.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

// A folder that cannot be created is only logged. The object is still returned, and WriteFile
// tries to create the directories again.
DataFolder DataFolder::Resolve(std::string_view appName,
                               std::optional<std::filesystem::path> explicitFolder,
                               const EnvironmentLookup& environment) {
    DataFolder folder(Choose(appName, explicitFolder, environment));
    std::error_code error;
    std::filesystem::create_directories(folder.path_, error);
    if (error)
        Log::Error("Data folder \"" + folder.path_.string() + "\" could not be created (" +
                   error.message() + ")");
    return folder;
}

std::filesystem::path DataFolder::Choose(std::string_view appName,
                                         const std::optional<std::filesystem::path>& explicitFolder,
                                         const EnvironmentLookup& environment) {
    std::error_code error;
    if (explicitFolder && !explicitFolder->empty())
        return std::filesystem::absolute(*explicitFolder, error).lexically_normal();
    // A relative XDG_DATA_HOME is invalid and ignored.
    std::optional<std::string> dataHome = NonEmpty(environment("XDG_DATA_HOME"));
    if (dataHome && std::filesystem::path(*dataHome).is_absolute())
        return std::filesystem::path(*dataHome) / appName;
    if (std::optional<std::string> home = NonEmpty(environment("HOME")))
        return std::filesystem::path(*home) / ".local" / "share" / appName;
    std::filesystem::path fallback = std::filesystem::current_path(error) / appName;
    Log::Warning("Neither XDG_DATA_HOME nor HOME is set; data folder is \"" + fallback.string() +
                 "\"");
    return fallback;
}

std::optional<std::filesystem::path> DataFolder::File(std::string_view name) const {
    if (!IsSafeName(name)) {
        Log::Error("Data folder: refused file name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    return path_ / std::filesystem::path(std::string(name)).lexically_normal();
}

bool DataFolder::WriteFile(std::string_view name, std::string_view bytes) const {
    std::optional<std::filesystem::path> target = File(name);
    if (!target) return false;
    std::error_code error;
    std::filesystem::create_directories(target->parent_path(), error);

    // The temporary file sits beside the target so that the rename stays on one file system and
    // replaces the target in one step: a reader finds the old contents or the new, not half of
    // them.
    std::string temp = target->string() + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::Error("Data folder: cannot write \"" + target->string() + "\" (" +
                   std::strerror(errno) + ")");
        return false;
    }
    // The bytes are synced before the rename; otherwise a power cut could leave the final name on
    // data that never reached the disk.
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now because close and unlink may overwrite errno before the message is built.
    int writeErrno = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        writeErrno = errno;
    }
    if (written) std::filesystem::rename(temp, *target, error);
    if (!written || error) {
        ::unlink(temp.c_str());
        Log::Error("Data folder: cannot write \"" + target->string() + "\" (" +
                   (error ? error.message() : std::string(std::strerror(writeErrno))) + ")");
        return false;
    }
    return true;
}

std::optional<std::string> DataFolder::ReadFile(std::string_view name) const {
    std::optional<std::filesystem::path> target = File(name);
    std::error_code error;
    if (!target || !std::filesystem::is_regular_file(*target, error)) return std::nullopt;
    std::ifstream in(*target, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    // Only the input stream is checked: an empty file sets the fail bit on contents, yet is a
    // valid read that gives an empty string.
    if (in.bad()) return std::nullopt;
    return std::move(contents).str();
}

}  // namespace engine
