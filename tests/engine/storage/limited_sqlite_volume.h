#pragma once
// Puts SQLite's files on a volume of a given size, as on a nearly full phone: for its lifetime it
// is SQLite's default file layer, handing every call to the real one, except that a write or a
// resize that would make the files opened through it larger in total than the volume fails with
// SQLITE_FULL ("database or disk is full"), as the real layer does when the disk says ENOSPC.
// Shrinking a file (a truncated log) frees its space; the volume can be resized at any time (space
// coming back). Files that exist before it opens them count with their size at that moment.

#include <sqlite3.h>

#include <map>
#include <string>

namespace testing_support {

class LimitedSqliteVolume {
public:
    explicit LimitedSqliteVolume(sqlite3_int64 sizeBytes);
    ~LimitedSqliteVolume();
    LimitedSqliteVolume(const LimitedSqliteVolume&) = delete;
    LimitedSqliteVolume& operator=(const LimitedSqliteVolume&) = delete;

    void Resize(sqlite3_int64 sizeBytes) { size_ = sizeBytes; }
    sqlite3_int64 UsedBytes() const;
    // The size of one file as the volume counts it; 0 when it holds no such file.
    sqlite3_int64 FileBytes(const std::string& path) const;
    // Writes and resizes refused for want of space so far.
    int RefusedWrites() const { return refused_; }

private:
    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags);
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir);
    // Whether the file may grow to `end` bytes; counts a refusal when it may not.
    bool MayGrow(const std::string& path, sqlite3_int64 end);

    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset);
    static int Truncate(sqlite3_file* file, sqlite3_int64 size);

    sqlite3_vfs wrapper_{};
    sqlite3_vfs* real_ = nullptr;
    sqlite3_int64 size_;
    int refused_ = 0;
    std::map<std::string, sqlite3_int64> files_;
};

}  // namespace testing_support
