#include "limited_sqlite_volume.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "forwarding_sqlite_methods.h"

namespace testing_support {

namespace {

// The one volume in place (tests install one at a time).
LimitedSqliteVolume* current = nullptr;

// Our part of an open file; the real layer's own file follows it in the same block.
struct VolumeFile {
    sqlite3_file base;  // first, so SQLite's pointer to the file is a pointer to this
    std::string path;   // empty for a temporary file, which the volume does not count
    sqlite3_file* real;
    // The real file's methods but for the three that change sizes; per file, as the real layer
    // gives different files different methods (a read-only file has no shared memory).
    sqlite3_io_methods methods;
};

constexpr int kRealFileOffset =
    static_cast<int>((sizeof(VolumeFile) + alignof(std::max_align_t) - 1) /
                     alignof(std::max_align_t) * alignof(std::max_align_t));

VolumeFile& Of(sqlite3_file* file) {
    return *reinterpret_cast<VolumeFile*>(file);
}

}  // namespace

LimitedSqliteVolume::LimitedSqliteVolume(sqlite3_int64 sizeBytes)
    : real_(sqlite3_vfs_find(nullptr)), size_(sizeBytes) {
    // The real layer's functions read their own state through pAppData, so the copy keeps it.
    wrapper_ = *real_;
    wrapper_.zName = "limited-volume";
    wrapper_.szOsFile = kRealFileOffset + real_->szOsFile;
    wrapper_.xOpen = &LimitedSqliteVolume::Open;
    wrapper_.xDelete = &LimitedSqliteVolume::Delete;
    current = this;
    sqlite3_vfs_register(&wrapper_, 1);
}

LimitedSqliteVolume::~LimitedSqliteVolume() {
    sqlite3_vfs_unregister(&wrapper_);
    sqlite3_vfs_register(real_, 1);
    current = nullptr;
}

sqlite3_int64 LimitedSqliteVolume::UsedBytes() const {
    sqlite3_int64 used = 0;
    for (const auto& [path, bytes] : files_) used += bytes;
    return used;
}

sqlite3_int64 LimitedSqliteVolume::FileBytes(const std::string& path) const {
    auto it = files_.find(path);
    return it == files_.end() ? 0 : it->second;
}

bool LimitedSqliteVolume::MayGrow(const std::string& path, sqlite3_int64 end) {
    if (path.empty()) return true;
    sqlite3_int64 growth = std::max<sqlite3_int64>(0, end - files_[path]);
    if (UsedBytes() + growth <= size_) return true;
    ++refused_;
    return false;
}

int LimitedSqliteVolume::Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                              int* outFlags) {
    LimitedSqliteVolume* self = current;
    VolumeFile* ours = new (file) VolumeFile{{nullptr}, name ? name : "", nullptr, {}};
    ours->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealFileOffset);
    int code = self->real_->xOpen(self->real_, name, ours->real, flags, outFlags);
    if (code != SQLITE_OK || !ours->real->pMethods) {
        // SQLite closes a file only when its methods are set, so ours go with the real ones.
        if (ours->real->pMethods) ours->real->pMethods->xClose(ours->real);
        ours->~VolumeFile();
        file->pMethods = nullptr;
        return code != SQLITE_OK ? code : SQLITE_CANTOPEN;
    }
    if (!ours->path.empty()) {
        sqlite3_int64 bytes = 0;
        ours->real->pMethods->xFileSize(ours->real, &bytes);
        self->files_[ours->path] = bytes;
    }
    // Every method but the three that change sizes goes straight to the real file.
    sqlite3_io_methods& methods = ours->methods;
    ForwardingSqliteMethods<VolumeFile>::Fill(methods, *ours->real->pMethods);
    methods.xClose = &LimitedSqliteVolume::Close;
    methods.xWrite = &LimitedSqliteVolume::Write;
    methods.xTruncate = &LimitedSqliteVolume::Truncate;
    file->pMethods = &methods;
    return SQLITE_OK;
}

int LimitedSqliteVolume::Delete(sqlite3_vfs*, const char* name, int syncDir) {
    LimitedSqliteVolume* self = current;
    int code = self->real_->xDelete(self->real_, name, syncDir);
    if (code == SQLITE_OK) self->files_.erase(name);
    return code;
}

int LimitedSqliteVolume::Close(sqlite3_file* file) {
    VolumeFile& ours = Of(file);
    int code = ours.real->pMethods->xClose(ours.real);
    ours.~VolumeFile();
    return code;
}

int LimitedSqliteVolume::Write(sqlite3_file* file, const void* data, int amount,
                               sqlite3_int64 offset) {
    VolumeFile& ours = Of(file);
    LimitedSqliteVolume* self = current;
    if (!self->MayGrow(ours.path, offset + amount)) return SQLITE_FULL;
    int code = ours.real->pMethods->xWrite(ours.real, data, amount, offset);
    if (code == SQLITE_OK && !ours.path.empty())
        self->files_[ours.path] = std::max(self->files_[ours.path], offset + amount);
    return code;
}

int LimitedSqliteVolume::Truncate(sqlite3_file* file, sqlite3_int64 size) {
    VolumeFile& ours = Of(file);
    LimitedSqliteVolume* self = current;
    if (!self->MayGrow(ours.path, size)) return SQLITE_FULL;
    int code = ours.real->pMethods->xTruncate(ours.real, size);
    if (code == SQLITE_OK && !ours.path.empty()) self->files_[ours.path] = size;
    return code;
}

}  // namespace testing_support
