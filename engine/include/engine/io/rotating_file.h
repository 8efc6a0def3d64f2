#pragma once
// An append-only file that rotates by size, for logs that are written across many runs: when a
// write would take the file past its limit, the file becomes "<name>.1" (replacing the one before)
// and a fresh file starts. So at most the current and one previous file exist, each about the
// limit in size. Writes are buffered; Flush() hands them to the system. Not thread-safe: callers
// that share one lock it.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace engine {

class RotatingFile {
public:
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{4} << 20;

    explicit RotatingFile(std::filesystem::path path, std::size_t maxBytes = kDefaultMaxBytes);
    ~RotatingFile();
    RotatingFile(const RotatingFile&) = delete;
    RotatingFile& operator=(const RotatingFile&) = delete;

    // Opens the file on first use (making its folder); false when it cannot be opened or written.
    // A single write longer than the limit is kept whole in a file of its own.
    bool Append(std::string_view bytes);
    bool Flush();

    const std::filesystem::path& path() const { return path_; }
    // Where the previous file is kept: the name with ".1" added.
    static std::filesystem::path PreviousPath(const std::filesystem::path& path);

private:
    bool Open();
    void Rotate();
    void Close();

    std::filesystem::path path_;
    std::size_t maxBytes_;
    std::FILE* file_ = nullptr;
    std::size_t size_ = 0;
    bool failed_ = false;
};

}  // namespace engine
