#pragma once
// A power cut under SQLite, made the way SQLite's own crash tests make one. For its lifetime it
// is SQLite's default file layer, handing every call to the real one while it remembers, for
// each file, what the disk held at that file's last sync and which bytes were written since.
// A cut can be set to fall before the Nth write, truncation or sync: from then on the machine is
// off, and every call that would read or change the disk fails. Cut() then leaves each file as a
// disk may after losing power: what was synced stays; every piece (512 bytes at most) written
// since is kept, dropped or torn (its tail garbage) at random, each piece on its own, in no
// order; a size changed since the last sync may come back as it was. Only bytes that were
// written can change, as SQLite expects of a disk that does not damage its neighbours when it
// writes. Directory entries are taken as durable: a created or deleted file stays so.

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class PowerCutFiles {
public:
    // What a cut did to the pieces written since the last sync of their files.
    struct CutOutcome {
        int keptPieces = 0;
        int droppedPieces = 0;
        int tornPieces = 0;
        int sizesRestored = 0;  // files whose size went back to that of their last sync
    };

    PowerCutFiles();
    ~PowerCutFiles();
    PowerCutFiles(const PowerCutFiles&) = delete;
    PowerCutFiles& operator=(const PowerCutFiles&) = delete;

    // Writes, truncations and syncs so far (the places a cut can fall).
    std::int64_t Operations() const { return operations_; }
    // Syncs that completed so far, on one file (by the name SQLite opened it with).
    int SyncsOf(const std::string& path) const;
    // The power goes off just before operation number `operation` (1 is the first).
    void CutBefore(std::int64_t operation) { cutAt_ = operation; }
    bool IsOff() const { return off_; }

    // Leaves every file as after the cut (the power goes off now if it was still on), then puts
    // the power back: the files as they stand are their synced state and every call reaches the
    // disk again. Call it once every connection is closed.
    CutOutcome Cut(std::mt19937& random);

private:
    struct TrackedFile {
        std::string synced;  // the file's bytes at its last sync (or when first opened)
        std::vector<std::pair<std::int64_t, std::int64_t>> written;  // [begin, end) since then
        int syncs = 0;
    };

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags);
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir);
    static int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset);
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset);
    static int Truncate(sqlite3_file* file, sqlite3_int64 size);
    static int Sync(sqlite3_file* file, int flags);

    // Counts one operation; false once the power is off (it may go off at this one).
    bool PowerOnFor();
    void Track(const std::string& path);
    CutOutcome CutFile(const std::string& path, TrackedFile& tracked, std::mt19937& random) const;

    sqlite3_vfs wrapper_{};
    sqlite3_vfs* real_ = nullptr;
    std::map<std::string, TrackedFile> files_;
    std::int64_t operations_ = 0;
    std::optional<std::int64_t> cutAt_;
    bool off_ = false;
};

}  // namespace testing_support
