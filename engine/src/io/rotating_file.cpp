/*
 * Appends bytes to a file that opens on first use and, when full, is renamed to a single ".1"
 * file, replacing the one before. Append drives the cycle through Open, Rotate and Close, with
 * size_ tracking the current file's length. There is no lock here, so callers must take turns.
 */
#include "engine/io/rotating_file.h"

#include <system_error>

namespace engine {

RotatingFile::RotatingFile(std::filesystem::path path, std::size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

RotatingFile::~RotatingFile() {
    Close();
}

std::filesystem::path RotatingFile::PreviousPath(const std::filesystem::path& path) {
    return std::filesystem::path(path.string() + ".1");
}

bool RotatingFile::Append(std::string_view bytes) {
    if (!Open()) return false;
    // With a limit of 100 and 90 bytes present, 10 more fit but 11 rotate first. An empty file
    // takes even an oversized write, since rotating would gain no room.
    if (size_ > 0 && size_ + bytes.size() > maxBytes_) {
        Rotate();
        if (!Open()) return false;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) return false;
    size_ += bytes.size();
    return true;
}

bool RotatingFile::Flush() {
    return file_ && std::fflush(file_) == 0;
}

bool RotatingFile::Open() {
    if (file_) return true;
    // One failed open is final for this object, so later appends return at once.
    if (failed_) return false;
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) {
        failed_ = true;
        return false;
    }
    // What earlier runs left counts towards the limit.
    std::uintmax_t existing = std::filesystem::file_size(path_, error);
    size_ = error ? 0 : static_cast<std::size_t>(existing);
    return true;
}

void RotatingFile::Rotate() {
    Close();
    std::error_code error;
    std::filesystem::rename(path_, PreviousPath(path_), error);
    // Where the rename fails, the current file is emptied instead, so it still cannot grow.
    if (error) std::filesystem::resize_file(path_, 0, error);
}

void RotatingFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    size_ = 0;
}

}  // namespace engine
