#pragma once
// Makes SQLite see its files the way an ordinary user on a locked-down device would, while the
// tests run as root (where chmod does not stop anything). For its lifetime it is SQLite's default
// file layer: it hands every call to the real one, except opens, which it restricts.

#include <sqlite3.h>

namespace testing_support {

enum class FileRestriction {
    NoAccess,     // the database file cannot be opened at all (chmod 000)
    ReadOnlyFile, // every file opens read-only (chmod 444, read-only media)
    NoNewFiles,   // existing files open as usual, none can be created (a read-only folder)
};

class RestrictedSqliteFiles {
public:
    explicit RestrictedSqliteFiles(FileRestriction restriction);
    ~RestrictedSqliteFiles();
    RestrictedSqliteFiles(const RestrictedSqliteFiles&) = delete;
    RestrictedSqliteFiles& operator=(const RestrictedSqliteFiles&) = delete;

private:
    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags);

    sqlite3_vfs wrapper_{};
    sqlite3_vfs* real_ = nullptr;
    FileRestriction restriction_;
};

}  // namespace testing_support
