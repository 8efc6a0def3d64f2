/*
 * Enforces a byte budget by shadow accounting: the real file layer keeps the data, while a map
 * from path to size decides whether a file may get larger. Opening a file records its size, writes
 * and truncations ask the budget first and update the map after the real call succeeds, and
 * deletion drops the entry. SQLite's callbacks are plain functions, so they reach the object
 * through a global pointer, which must be set as long as the layer is registered.
 */
#include "limited_sqlite_volume.h"

#include <algorithm>

#include "wrapped_sqlite_file.h"

namespace testing_support {

namespace {

// The one volume in place (tests install one at a time).
LimitedSqliteVolume* current = nullptr;

// A file of the volume; a temporary one (no path) is not counted.
using VolumeFile = WrappedSqliteFile;

VolumeFile& Of(sqlite3_file* file) {
    return VolumeFile::Of(file);
}

}  // namespace

LimitedSqliteVolume::LimitedSqliteVolume(sqlite3_int64 sizeBytes)
    : real_(sqlite3_vfs_find(nullptr)), size_(sizeBytes) {
    // Set before registering, because Open and Delete use this pointer without checking it; the
    // destructor clears it only after unregistering.
    current = this;
    VolumeFile::Register(wrapper_, real_, "limited-volume", &LimitedSqliteVolume::Open,
                         &LimitedSqliteVolume::Delete);
}

LimitedSqliteVolume::~LimitedSqliteVolume() {
    VolumeFile::Unregister(wrapper_, real_);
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
    // Only bytes past the counted end cost space. With a volume of 1000, 900 used and this file at
    // 400, an end of 500 just fits, while 501 is refused.
    sqlite3_int64 growth = std::max<sqlite3_int64>(0, end - files_[path]);
    if (UsedBytes() + growth <= size_) return true;
    ++refused_;
    return false;
}

int LimitedSqliteVolume::Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                              int* outFlags) {
    LimitedSqliteVolume* self = current;
    int code = VolumeFile::Open(self->real_, name, file, flags, outFlags);
    if (code != SQLITE_OK) return code;
    VolumeFile& ours = Of(file);
    if (!ours.path.empty()) {
        sqlite3_int64 bytes = 0;
        ours.real->pMethods->xFileSize(ours.real, &bytes);
        // Assigned rather than added, so a second open of the same path does not count it twice.
        self->files_[ours.path] = bytes;
    }
    // Every method but the two that change sizes goes straight to the real file.
    ours.methods.xWrite = &LimitedSqliteVolume::Write;
    ours.methods.xTruncate = &LimitedSqliteVolume::Truncate;
    return SQLITE_OK;
}

int LimitedSqliteVolume::Delete(sqlite3_vfs*, const char* name, int syncDir) {
    LimitedSqliteVolume* self = current;
    int code = self->real_->xDelete(self->real_, name, syncDir);
    if (code == SQLITE_OK) self->files_.erase(name);
    return code;
}

int LimitedSqliteVolume::Write(sqlite3_file* file, const void* data, int amount,
                               sqlite3_int64 offset) {
    VolumeFile& ours = Of(file);
    LimitedSqliteVolume* self = current;
    if (!self->MayGrow(ours.path, offset + amount)) return SQLITE_FULL;
    int code = ours.real->pMethods->xWrite(ours.real, data, amount, offset);
    // A write inside the file leaves its size alone: 100 bytes at offset 0 of a 400-byte file
    // still count as 400.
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
