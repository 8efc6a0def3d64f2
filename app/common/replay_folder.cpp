/*
 * Finds, names and prunes the numbered replays of one folder. The number at the start of a file's
 * name alone gives the order, so file times play no part. The directory is read afresh on each
 * call and nothing is cached, so a name handed out is not reserved until its file exists.
 */
#include "app/common/replay_folder.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

namespace app {

namespace {
// The number a replay's name starts with; none for a file of another name.
std::optional<unsigned long> NumberOf(const std::filesystem::path& file) {
    if (file.extension() != ReplayFolder::kExtension) return std::nullopt;
    const std::string name = file.filename().string();
    unsigned long number = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // Parsing "000042-level-3" stops at the dash with 42. No digits, a number too large, or
    // another character after the digits gives none.
    if (error != std::errc() || end == name.data() || *end != '-') return std::nullopt;
    return number;
}
}  // namespace

std::vector<std::filesystem::path> ReplayFolder::Files() const {
    std::vector<std::pair<unsigned long, std::filesystem::path>> numbered;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path_, error))
        if (auto number = NumberOf(entry.path()); number && entry.is_regular_file(error))
            numbered.emplace_back(*number, entry.path());
    // Sorting by number keeps 1000000 after 999999, where the six-digit padding no longer lines
    // the names up.
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::filesystem::path> files;
    for (auto& [number, file] : numbered) files.push_back(std::move(file));
    return files;
}

std::optional<std::filesystem::path> ReplayFolder::Latest() const {
    auto files = Files();
    if (files.empty()) return std::nullopt;
    return files.back();
}

std::filesystem::path ReplayFolder::NextFile(int levelIndex) const {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    auto files = Files();
    // Files lists only names NumberOf could read, so the dereference holds. Gaps are not filled:
    // with 3 and 7 present the next is 8.
    const unsigned long next = files.empty() ? 1 : *NumberOf(files.back()) + 1;
    char name[64];
    std::snprintf(name, sizeof name, "%06lu-level-%d%s", next, levelIndex, kExtension);
    return path_ / name;
}

void ReplayFolder::Trim() const {
    auto files = Files();
    std::error_code error;
    // The sum avoids an unsigned subtraction that would wrap below kKept files. With 23 files,
    // indices 0 to 2 go.
    for (std::size_t i = 0; i + kKept < files.size(); ++i) std::filesystem::remove(files[i], error);
}

}  // namespace app
