/*
 * Lets writes go through to the real file at once and works out the damage later, from two records
 * per path: the bytes at the last sync and the ranges changed since. Writes, truncations and syncs
 * pass through one counter that can switch the power off; reads, opens and deletions only look at
 * the switch. Cut() then compares each file's present bytes with its synced ones, draws a fate for
 * each changed piece and writes the result back. The callbacks find the layer through a global
 * pointer, so it must stay set while the layer is registered.
 */
#include "power_cut_files.h"

#include <algorithm>
#include <fstream>

#include "support/test_support.h"
#include "wrapped_sqlite_file.h"

namespace testing_support {

namespace {

// The one layer in place (tests install one at a time).
PowerCutFiles* current = nullptr;

// The most a disk is taken to write at once: a piece is kept, dropped or torn as a whole.
constexpr std::int64_t kPieceBytes = 512;

// A file opened through the layer; a temporary one (no path) is not tracked.
using LayerFile = WrappedSqliteFile;

LayerFile& Of(sqlite3_file* file) {
    return LayerFile::Of(file);
}

using Ranges = std::vector<std::pair<std::int64_t, std::int64_t>>;

// Joins ranges that overlap or touch, so that a byte written twice belongs to one piece and gets
// one fate: [0, 100), [50, 200) and [200, 300) become [0, 300). Sorting first means only the last
// merged range needs comparing.
Ranges Merged(Ranges ranges) {
    std::sort(ranges.begin(), ranges.end());
    Ranges merged;
    for (const auto& range : ranges) {
        if (!merged.empty() && range.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, range.second);
        else
            merged.push_back(range);
    }
    return merged;
}

// The written ranges cut at every piece boundary.
Ranges Pieces(const Ranges& written) {
    Ranges pieces;
    for (auto [begin, end] : Merged(written)) {
        while (begin < end) {
            // The next boundary strictly after begin, so the loop always advances. The range [700,
            // 1100) gives [700, 1024) and [1024, 1100); a begin of exactly 512 gives 1024.
            std::int64_t boundary = (begin / kPieceBytes + 1) * kPieceBytes;
            pieces.emplace_back(begin, std::min(end, boundary));
            begin = std::min(end, boundary);
        }
    }
    return pieces;
}

// Past the end the byte reads as 0, which lets files of different lengths be compared position by
// position.
char ByteAt(const std::string& bytes, std::int64_t at) {
    return at < static_cast<std::int64_t>(bytes.size()) ? bytes[static_cast<std::size_t>(at)] : 0;
}

}  // namespace

PowerCutFiles::PowerCutFiles() : real_(sqlite3_vfs_find(nullptr)) {
    current = this;
    LayerFile::Register(wrapper_, real_, "power-cut", &PowerCutFiles::Open, &PowerCutFiles::Delete);
}

PowerCutFiles::~PowerCutFiles() {
    LayerFile::Unregister(wrapper_, real_);
    current = nullptr;
}

int PowerCutFiles::SyncsOf(const std::string& path) const {
    auto it = files_.find(path);
    return it == files_.end() ? 0 : it->second.syncs;
}

bool PowerCutFiles::PowerOnFor() {
    if (off_) return false;
    ++operations_;
    // The operation that reaches the limit is counted but refused: with CutBefore(3) the third one
    // fails and the counter stays at 3. A limit already passed takes effect at the next operation.
    if (cutAt_ && operations_ >= *cutAt_) off_ = true;
    return !off_;
}

void PowerCutFiles::Track(const std::string& path) {
    // Only the first open takes a snapshot. Reopening a path must keep its record, or writes still
    // unsynced from an earlier connection would pass for synced.
    if (path.empty() || files_.count(path)) return;
    files_[path].synced = ReadAll(path);
}

PowerCutFiles::CutOutcome PowerCutFiles::Cut(std::mt19937& random) {
    off_ = true;
    CutOutcome total;
    for (auto& [path, tracked] : files_) {
        CutOutcome outcome = CutFile(path, tracked, random);
        total.keptPieces += outcome.keptPieces;
        total.droppedPieces += outcome.droppedPieces;
        total.tornPieces += outcome.tornPieces;
        total.sizesRestored += outcome.sizesRestored;
        tracked.synced = ReadAll(path);
        tracked.written.clear();
    }
    off_ = false;
    // The operation counter is not reset, so a later CutBefore() must still give a number counted
    // from the layer's creation.
    cutAt_.reset();
    return total;
}

PowerCutFiles::CutOutcome PowerCutFiles::CutFile(const std::string& path, TrackedFile& tracked,
                                                 std::mt19937& random) const {
    CutOutcome outcome;
    const std::string now = ReadAll(path);
    const std::string& synced = tracked.synced;
    std::string left = now;
    // The coin is tossed only when the sizes differ, so an unchanged size takes nothing from the
    // random sequence.
    if (now.size() != synced.size() && std::bernoulli_distribution(0.5)(random)) {
        left.resize(synced.size());
        // If the file had shrunk, the regained tail starts from its synced bytes. With 1024 synced
        // and 256 now, bytes 256 to 1023 are filled in here, and the pieces below may then change
        // them.
        for (std::size_t i = now.size(); i < synced.size(); ++i) left[i] = synced[i];
        ++outcome.sizesRestored;
    }
    const auto size = static_cast<std::int64_t>(left.size());
    std::uniform_int_distribution<int> fate(0, 3);  // kept twice as often as dropped or torn
    std::uniform_int_distribution<int> garbage(0, 255);
    for (auto [begin, end] : Pieces(tracked.written)) {
        // A piece wholly beyond the chosen size has no bytes left to decide on, and is not counted
        // in the outcome.
        if (begin >= size) continue;
        end = std::min(end, size);
        int drawn = fate(random);
        if (drawn <= 1) {
            ++outcome.keptPieces;
            for (std::int64_t i = begin; i < end; ++i) left[i] = ByteAt(now, i);
        } else if (drawn == 2) {
            ++outcome.droppedPieces;
            for (std::int64_t i = begin; i < end; ++i) left[i] = ByteAt(synced, i);
        } else {
            ++outcome.tornPieces;
            // The tear lies between begin and end - 1, so at least the last byte is garbage; a
            // tear at begin makes the whole piece garbage.
            std::int64_t tear = std::uniform_int_distribution<std::int64_t>(begin, end - 1)(random);
            for (std::int64_t i = begin; i < end; ++i)
                left[i] = i < tear ? ByteAt(now, i) : static_cast<char>(garbage(random));
        }
    }
    if (left != now) std::ofstream(path, std::ios::binary | std::ios::trunc) << left;
    return outcome;
}

int PowerCutFiles::Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                        int* outFlags) {
    PowerCutFiles* self = current;
    if (self->off_) {
        // SQLite calls xClose even after a failed xOpen unless pMethods is null, so it must be
        // cleared here.
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    int code = LayerFile::Open(self->real_, name, file, flags, outFlags);
    if (code != SQLITE_OK) return code;
    LayerFile& ours = Of(file);
    self->Track(ours.path);
    sqlite3_io_methods& methods = ours.methods;
    methods.xRead = &PowerCutFiles::Read;
    methods.xWrite = &PowerCutFiles::Write;
    methods.xTruncate = &PowerCutFiles::Truncate;
    methods.xSync = &PowerCutFiles::Sync;
    // The shared-memory index lives in memory and is rebuilt from the log after a cut.
    // Memory-mapped reads would bypass the cut: they are left out.
    if (methods.iVersion >= 3) {
        methods.xFetch = nullptr;
        methods.xUnfetch = nullptr;
        // SQLite looks at xFetch and xUnfetch only from version 3 on, so lowering the version
        // keeps it from using them.
        methods.iVersion = 2;
    }
    return SQLITE_OK;
}

int PowerCutFiles::Delete(sqlite3_vfs*, const char* name, int syncDir) {
    PowerCutFiles* self = current;
    if (self->off_) return SQLITE_IOERR_DELETE;
    int code = self->real_->xDelete(self->real_, name, syncDir);
    if (code == SQLITE_OK) self->files_.erase(name);
    return code;
}

int PowerCutFiles::Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    if (current->off_) return SQLITE_IOERR_READ;
    return Of(file).real->pMethods->xRead(Of(file).real, data, amount, offset);
}

int PowerCutFiles::Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    LayerFile& ours = Of(file);
    PowerCutFiles* self = current;
    if (!self->PowerOnFor()) return SQLITE_IOERR_WRITE;
    int code = ours.real->pMethods->xWrite(ours.real, data, amount, offset);
    // Recorded whatever the real write returned, since a failed write may still have changed part
    // of the range.
    if (!ours.path.empty()) self->files_[ours.path].written.emplace_back(offset, offset + amount);
    return code;
}

int PowerCutFiles::Truncate(sqlite3_file* file, sqlite3_int64 size) {
    LayerFile& ours = Of(file);
    PowerCutFiles* self = current;
    if (!self->PowerOnFor()) return SQLITE_IOERR_TRUNCATE;
    sqlite3_int64 before = 0;
    ours.real->pMethods->xFileSize(ours.real, &before);
    int code = ours.real->pMethods->xTruncate(ours.real, size);
    if (!ours.path.empty()) {
        TrackedFile& tracked = self->files_[ours.path];
        // Covers both the bytes being cut off and synced bytes lost to an earlier truncation, as
        // either may differ after the cut. With 1024 synced, 2048 before and a new size of 256,
        // the range is [256, 2048). Growing past both sizes adds no range.
        auto end = std::max<std::int64_t>(before, static_cast<std::int64_t>(tracked.synced.size()));
        if (end > size) tracked.written.emplace_back(size, end);
    }
    return code;
}

int PowerCutFiles::Sync(sqlite3_file* file, int flags) {
    LayerFile& ours = Of(file);
    PowerCutFiles* self = current;
    if (!self->PowerOnFor()) return SQLITE_IOERR_FSYNC;
    int code = ours.real->pMethods->xSync(ours.real, flags);
    // A failed sync leaves the old snapshot and the pending ranges in place, so those writes can
    // still be lost.
    if (code == SQLITE_OK && !ours.path.empty()) {
        TrackedFile& tracked = self->files_[ours.path];
        tracked.synced = ReadAll(ours.path);
        tracked.written.clear();
        ++tracked.syncs;
    }
    return code;
}

}  // namespace testing_support
