/*
 * Fills a SQLite method table with functions that swap the layer's file for the real one and pass
 * the remaining arguments and the result through unchanged. A layer calls Fill first and then puts
 * its own functions over the entries it wants to watch or alter; xClose, xWrite and xTruncate get
 * no forwarder here and are the layer's to set.
 */
#pragma once
// The I/O methods of a test file layer over SQLite's own files: every method goes straight to
// the real file the layer wraps, until the layer sets its own. File is the layer's per-file
// struct: its sqlite3_file first, then `sqlite3_file* real`.

#include <sqlite3.h>

template <class File>
struct ForwardingSqliteMethods {
    // The cast relies on the sqlite3_file being the first member of File, so that both share one
    // address. The real pointer must be set before any forwarder runs.
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static void Fill(sqlite3_io_methods& methods, const sqlite3_io_methods& real) {
        // The copy also takes over iVersion, so SQLite sees the same set of optional methods as
        // the real file offers.
        methods = real;
        // The table holds plain function pointers, so the lambdas can capture nothing: the real
        // file and its own method table are looked up from f on each call.
        methods.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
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
        // Shared memory methods, which write-ahead logging uses, exist from version 2. Without
        // them the copied entries stay, so a null xShmMap remains null instead of becoming a
        // forwarder that calls it.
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
        // Memory-mapped reads came with version 3 and follow the same rule: a forwarder is set
        // only when there is something to call.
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
