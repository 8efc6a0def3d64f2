/*
 * Copies SQLite's default VFS, swaps in its own name and open function, and registers the copy as
 * default, so databases opened without naming a VFS pass through Open. Open refuses the call or
 * passes it, sometimes with changed flags, to the real layer. It finds its object through one
 * file-level pointer, so connections must live within that object's lifetime.
 */
#include "restricted_sqlite_files.h"

#include <unistd.h>

namespace testing_support {

namespace {

// Temporary files carry other type flags and stay unrestricted.
constexpr int kPersistentFiles = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL;

// The one restriction in place (tests install one at a time).
RestrictedSqliteFiles* current = nullptr;

}  // namespace

RestrictedSqliteFiles::RestrictedSqliteFiles(FileRestriction restriction)
    : real_(sqlite3_vfs_find(nullptr)), restriction_(restriction) {
    // The real layer's functions read their own state through pAppData, so the copy keeps it.
    wrapper_ = *real_;
    wrapper_.zName = "restricted";
    wrapper_.xOpen = &RestrictedSqliteFiles::Open;
    current = this;
    sqlite3_vfs_register(&wrapper_, 1);
}

RestrictedSqliteFiles::~RestrictedSqliteFiles() {
    sqlite3_vfs_unregister(&wrapper_);
    sqlite3_vfs_register(real_, 1);
    current = nullptr;
}

int RestrictedSqliteFiles::Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file,
                                int flags, int* outFlags) {
    RestrictedSqliteFiles* self = current;
    const bool persistent = name != nullptr && (flags & kPersistentFiles) != 0;
    if (persistent) {
        switch (self->restriction_) {
            case FileRestriction::NoAccess:
                if (flags & SQLITE_OPEN_MAIN_DB) return SQLITE_CANTOPEN;
                break;
            case FileRestriction::ReadOnlyFile:
                // SQLite expects either read-only or read-write, and create only with read-write,
                // so both bits are cleared first.
                flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) |
                        SQLITE_OPEN_READONLY;
                break;
            case FileRestriction::NoNewFiles:
                // F_OK tests existence alone, so the answer is meaningful for root too.
                if ((flags & SQLITE_OPEN_CREATE) && ::access(name, F_OK) != 0)
                    return SQLITE_CANTOPEN;
                break;
        }
    }
    return self->real_->xOpen(self->real_, name, file, flags, outFlags);
}

}  // namespace testing_support
