// The power-cut file layer itself: what survives a cut and what may not.

#include "power_cut_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace testing_support {
namespace {

// Must equal the layer's own piece size, which its header does not export: the offsets and piece
// counts below depend on it.
constexpr int kPiece = 512;

// A file opened through the default layer (the power-cut one while it is installed).
class LayerFile {
public:
    // Looks up the default layer at construction, so a PowerCutFiles must already exist for the
    // calls to go through it.
    explicit LayerFile(const std::string& path) : vfs_(sqlite3_vfs_find(nullptr)) {
        // SQLite has the caller provide the memory for a file object: sqlite3_file is only its
        // head, and szOsFile is the full size the layer needs. The block must not be resized while
        // the file is open.
        block_.resize(static_cast<std::size_t>(vfs_->szOsFile));
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_DB;
        int code = vfs_->xOpen(vfs_, path.c_str(), file(), flags, &flags);
        EXPECT_EQ(code, SQLITE_OK);
    }
    ~LayerFile() {
        // A null pMethods means there is nothing to close, either because the open failed or
        // because Close() already ran.
        if (file()->pMethods) file()->pMethods->xClose(file());
    }
    int Write(const std::string& bytes, sqlite3_int64 offset) {
        return file()->pMethods->xWrite(file(), bytes.data(), static_cast<int>(bytes.size()),
                                        offset);
    }
    int Truncate(sqlite3_int64 size) { return file()->pMethods->xTruncate(file(), size); }
    int Sync() { return file()->pMethods->xSync(file(), SQLITE_SYNC_NORMAL); }
    void Close() {
        file()->pMethods->xClose(file());
        file()->pMethods = nullptr;
    }

private:
    sqlite3_file* file() { return reinterpret_cast<sqlite3_file*>(block_.data()); }
    sqlite3_vfs* vfs_;
    std::vector<char> block_;
};

class PowerCutFilesTest : public ::testing::Test {
protected:
    TempDir dir_;
    // Built from dir_, so it must be declared after it.
    std::string path_ = (dir_ / "file.db").string();
};

// Synced bytes survive every cut; bytes written since are kept, dropped or torn piece by piece,
// and over many cuts each fate is seen; bytes never written keep their synced value.
TEST_F(PowerCutFilesTest, OnlyWhatWasWrittenSinceTheLastSyncCanBeLost) {
    const std::string synced(4 * kPiece, 's');
    const std::string fresh(2 * kPiece, 'n');
    PowerCutFiles::CutOutcome seen;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::ofstream(path_, std::ios::trunc) << "";
        PowerCutFiles layer;
        LayerFile file(path_);
        ASSERT_EQ(file.Write(synced, 0), SQLITE_OK);
        ASSERT_EQ(file.Sync(), SQLITE_OK);
        // Overwrites bytes 512 to 1535 of 2048. The size stays the same, so the cut tosses no coin
        // for it and only these two pieces are at stake.
        ASSERT_EQ(file.Write(fresh, kPiece), SQLITE_OK);  // pieces 1 and 2, never synced
        file.Close();
        // A fixed seed per round makes a failure repeatable; the checks print it.
        std::mt19937 random(seed);
        PowerCutFiles::CutOutcome outcome = layer.Cut(random);
        EXPECT_EQ(outcome.keptPieces + outcome.droppedPieces + outcome.tornPieces, 2);
        seen.keptPieces += outcome.keptPieces;
        seen.droppedPieces += outcome.droppedPieces;
        seen.tornPieces += outcome.tornPieces;

        std::string left = ReadAll(path_);
        ASSERT_EQ(left.size(), synced.size());
        EXPECT_EQ(left.substr(0, kPiece), synced.substr(0, kPiece)) << seed;
        EXPECT_EQ(left.substr(3 * kPiece), synced.substr(3 * kPiece)) << seed;
        for (int piece = 1; piece <= 2; ++piece) {
            std::string bytes = left.substr(piece * kPiece, kPiece);
            // A kept piece is all 'n' and a dropped one all 's'.
            bool whole = bytes == fresh.substr(0, kPiece) || bytes == synced.substr(0, kPiece);
            // A torn piece has fresh bytes up to the tear and garbage after it, so it begins with
            // 'n' unless the tear fell on its first byte.
            bool tornAfterAFreshStart = bytes[0] == 'n' || bytes.find('n') == std::string::npos;
            EXPECT_TRUE(whole || tornAfterAFreshStart) << seed;
        }
    }
    // Summed over 40 seeds with two pieces each, 80 draws in all.
    EXPECT_GT(seen.keptPieces, 0);
    EXPECT_GT(seen.droppedPieces, 0);
    EXPECT_GT(seen.tornPieces, 0);
}

// From the cut on, nothing reaches the disk, and the calls say so.
TEST_F(PowerCutFilesTest, AfterTheCutNothingReachesTheDisk) {
    PowerCutFiles layer;
    LayerFile file(path_);
    ASSERT_EQ(file.Write("synced", 0), SQLITE_OK);
    ASSERT_EQ(file.Sync(), SQLITE_OK);
    EXPECT_EQ(layer.Operations(), 2);
    EXPECT_EQ(layer.SyncsOf(path_), 1);
    // The write and the sync were operations 1 and 2, opening not being counted, so the next write
    // is the one that fails.
    layer.CutBefore(3);
    EXPECT_EQ(file.Write("LOST!!", 0), SQLITE_IOERR_WRITE);
    EXPECT_TRUE(layer.IsOff());
    EXPECT_EQ(file.Truncate(0), SQLITE_IOERR_TRUNCATE);
    EXPECT_EQ(file.Sync(), SQLITE_IOERR_FSYNC);
    EXPECT_EQ(layer.Operations(), 3) << "counting stops with the power";
    file.Close();
    std::mt19937 random(7);
    // The refused write returned before its range was recorded, so the cut finds no pending pieces
    // and leaves the file alone.
    layer.Cut(random);
    EXPECT_EQ(ReadAll(path_), "synced");
    EXPECT_FALSE(layer.IsOff()) << "the power is back";
}

// A file shortened or grown since its last sync may come back at its synced size, with its
// synced bytes; a size that was synced always stays.
TEST_F(PowerCutFilesTest, AnUnsyncedSizeChangeMayBeUndone) {
    struct Case {
        const char* name;
        // A negative value means no truncation. The first case cuts 1024 bytes to 256, the second
        // appends 5 bytes at 1024.
        sqlite3_int64 truncateTo;
        std::string appended;
    };
    const std::string synced(2 * kPiece, 's');
    for (const Case& c : {Case{"shortened", kPiece / 2, ""}, Case{"grown", -1, "grown"}}) {
        int restored = 0;
        for (unsigned seed = 1; seed <= 20; ++seed) {
            std::ofstream(path_, std::ios::trunc) << "";
            PowerCutFiles layer;
            LayerFile file(path_);
            ASSERT_EQ(file.Write(synced, 0), SQLITE_OK);
            ASSERT_EQ(file.Sync(), SQLITE_OK);
            if (c.truncateTo >= 0) {
                ASSERT_EQ(file.Truncate(c.truncateTo), SQLITE_OK);
            }
            if (!c.appended.empty()) {
                ASSERT_EQ(file.Write(c.appended, static_cast<sqlite3_int64>(synced.size())),
                          SQLITE_OK);
            }
            file.Close();
            std::mt19937 random(seed);
            // Only one file is tracked, so each round adds 0 or 1 and the sum counts the rounds
            // whose size went back.
            restored += layer.Cut(random).sizesRestored;
            std::string left = ReadAll(path_);
            if (left.size() == synced.size()) {
                // The first 256 bytes lie outside the changed range in both cases, so they must
                // match. After a shortening, the bytes behind them may be kept, dropped or torn.
                EXPECT_EQ(left.substr(0, kPiece / 2), synced.substr(0, kPiece / 2)) << c.name;
            } else if (c.truncateTo >= 0) {
                EXPECT_EQ(left.size(), static_cast<std::size_t>(c.truncateTo)) << c.name;
            } else {
                // The size stayed at 1029 here. The 5 appended bytes may have met any fate, so
                // only the synced part is compared.
                EXPECT_EQ(left.substr(0, synced.size()), synced) << c.name;
            }
        }
        // The size goes back on an even coin toss, so 20 rounds should show both outcomes: at
        // least one size restored and at least one left changed.
        EXPECT_GT(restored, 0) << c.name;
        EXPECT_LT(restored, 20) << c.name;
    }
}

}  // namespace
}  // namespace testing_support
