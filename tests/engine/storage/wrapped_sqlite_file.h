#pragma once
// A test file layer's part of an open file over SQLite's own files: SQLite's block for the file
// holds ours, then the real layer's own file after it. Every method goes straight to the real
// file until the layer sets its own over some; per file, as the real layer gives different files
// different methods (a read-only file has no shared memory).

#include <sqlite3.h>

#include <cstddef>
#include <new>
#include <string>

namespace testing_support {

struct WrappedSqliteFile {
    sqlite3_file base;  // first, so SQLite's pointer to the file is a pointer to this
    std::string path;   // empty for a temporary file
    sqlite3_file* real;
    sqlite3_io_methods methods;

    // Where the real file starts in SQLite's block.
    static constexpr int RealFileOffset() {
        return static_cast<int>((sizeof(WrappedSqliteFile) + alignof(std::max_align_t) - 1) /
                                alignof(std::max_align_t) * alignof(std::max_align_t));
    }

    static WrappedSqliteFile& Of(sqlite3_file* file) {
        return *reinterpret_cast<WrappedSqliteFile*>(file);
    }

    // Makes `wrapper` SQLite's default layer: the real one under `name`, with the layer's own
    // open and delete. The real layer's functions read their own state through pAppData, so the
    // copy keeps it.
    static void Register(sqlite3_vfs& wrapper, sqlite3_vfs* real, const char* name,
                         decltype(sqlite3_vfs::xOpen) open, decltype(sqlite3_vfs::xDelete) remove) {
        wrapper = *real;
        wrapper.zName = name;
        wrapper.szOsFile = RealFileOffset() + real->szOsFile;
        wrapper.xOpen = open;
        wrapper.xDelete = remove;
        sqlite3_vfs_register(&wrapper, 1);
    }
    static void Unregister(sqlite3_vfs& wrapper, sqlite3_vfs* real) {
        sqlite3_vfs_unregister(&wrapper);
        sqlite3_vfs_register(real, 1);
    }

    // Opens the real file behind ours, every method forwarded to it; on a failure nothing is
    // left open and the real layer's code is returned.
    static int Open(sqlite3_vfs* realLayer, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* ours = new (file) WrappedSqliteFile{{nullptr}, name ? name : "", nullptr, {}};
        ours->real =
            reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + RealFileOffset());
        int code = realLayer->xOpen(realLayer, name, ours->real, flags, outFlags);
        if (code != SQLITE_OK || !ours->real->pMethods) {
            // SQLite closes a file only when its methods are set, so ours go with the real ones.
            if (ours->real->pMethods) ours->real->pMethods->xClose(ours->real);
            ours->~WrappedSqliteFile();
            file->pMethods = nullptr;
            return code != SQLITE_OK ? code : SQLITE_CANTOPEN;
        }
        Forward(ours->methods, *ours->real->pMethods);
        file->pMethods = &ours->methods;
        return SQLITE_OK;
    }

private:
    static sqlite3_file* Real(sqlite3_file* f) { return Of(f).real; }

    static int Close(sqlite3_file* f) {
        WrappedSqliteFile& ours = Of(f);
        int code = ours.real->pMethods->xClose(ours.real);
        ours.~WrappedSqliteFile();
        return code;
    }

    static void Forward(sqlite3_io_methods& methods, const sqlite3_io_methods& real) {
        methods = real;
        methods.xClose = &WrappedSqliteFile::Close;
        methods.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
        };
        methods.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
        };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Real(f)->pMethods->xTruncate(Real(f), size);
        };
        methods.xSync = [](sqlite3_file* f, int flags) {
            return Real(f)->pMethods->xSync(Real(f), flags);
        };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Real(f)->pMethods->xFileSize(Real(f), size);
        };
        methods.xLock = [](sqlite3_file* f, int level) {
            return Real(f)->pMethods->xLock(Real(f), level);
        };
        methods.xUnlock = [](sqlite3_file* f, int level) {
            return Real(f)->pMethods->xUnlock(Real(f), level);
        };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        };
        methods.xSectorSize = [](sqlite3_file* f) {
            return Real(f)->pMethods->xSectorSize(Real(f));
        };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        if (real.iVersion >= 2 && real.xShmMap) {
            methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend,
                                 void volatile** out) {
                return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
            };
            methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
            };
            methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
            methods.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
                return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
            };
        }
        if (real.iVersion >= 3 && real.xFetch) {
            methods.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
            };
            methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
            };
        }
    }
};

}  // namespace testing_support
