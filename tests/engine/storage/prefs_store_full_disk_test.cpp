// Saving on a nearly full disk, on a small volume that SQLite's files share (a test file layer,
// so no mount is needed): a save that finds the disk full must not stop every later one, and
// nothing the game holds in memory may be lost while the disk stays full.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "engine/storage/prefs_store.h"
#include "limited_sqlite_volume.h"
#include "support/test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr sqlite3_int64 kVolumeBytes = 160 * 1024;
// About what the game writes at a pause: a level record and a few small values.
const std::string kRecord(600, 'r');

class PrefsStoreFullDiskTest : public ::testing::Test {
protected:
    void SetUp() override { log_ = LogCapture::Install(); }
    void TearDown() override { log_->Uninstall(); }

    std::vector<std::string> Errors() const { return log_->Texts(LogLevel::Error); }
public:
    // One pause's worth of changes, different every time.
    static void ChangeProgress(PrefsStore& store, int level) {
        store.SetInt("Level", level);
        store.SetString("LevelState", kRecord + std::to_string(level));
        store.SetString("Economy", "[0,0," + std::to_string(level * 7) + ",1]");
    }
    static void ExpectProgress(const PrefsStore& store, int level) {
        EXPECT_EQ(store.GetInt("Level", -1), level);
        EXPECT_EQ(store.GetString("LevelState"), kRecord + std::to_string(level));
        EXPECT_EQ(store.GetString("Economy"), "[0,0," + std::to_string(level * 7) + ",1]");
    }

protected:
    testing_support::TempDir dir_;
    fs::path path_ = dir_ / "prefs.db";
    std::shared_ptr<LogCapture> log_;
};

// Saves the progress of `saves` pauses; returns how many saves failed, and the longest run of
// failures in `mostInARow`.
int FailedSaves(PrefsStore& store, int firstLevel, int saves, int* mostInARow) {
    int failed = 0;
    int inARow = 0;
    *mostInARow = 0;
    for (int level = firstLevel; level < firstLevel + saves; ++level) {
        PrefsStoreFullDiskTest::ChangeProgress(store, level);
        bool saved = store.Save();
        failed += saved ? 0 : 1;
        inARow = saved ? 0 : inARow + 1;
        *mostInARow = std::max(*mostInARow, inARow);
    }
    return failed;
}

// A new store on a small volume: its log is folded into the database long before it could fill
// the volume, so every save goes through.
TEST_F(PrefsStoreFullDiskTest, TheLogNeverFillsASmallVolume) {
    testing_support::LimitedSqliteVolume volume(kVolumeBytes);
    PrefsStore store = PrefsStore::Open(path_);
    ASSERT_TRUE(store.IsFileBacked());
    sqlite3_int64 largestLog = 0;
    for (int level = 1; level <= 100; ++level) {
        ChangeProgress(store, level);
        ASSERT_TRUE(store.Save()) << "save " << level << " with " << volume.UsedBytes()
                                  << " bytes used";
        largestLog = std::max(largestLog, volume.FileBytes(path_.string() + "-wal"));
    }
    EXPECT_EQ(volume.RefusedWrites(), 0);
    EXPECT_LE(largestLog, 100 * 1024);
    EXPECT_TRUE(Errors().empty());
    ExpectProgress(PrefsStore::Open(path_), 100);
}

// A store on a volume that other files have nearly filled: the log fills the rest, one save
// fails, and the store gives the log's space back and keeps it empty, so every later save goes
// through and nothing is lost.
TEST_F(PrefsStoreFullDiskTest, AFullDiskCostsOneSaveAndTheNextSavesGoThrough) {
    {
        PrefsStore store = PrefsStore::Open(path_);
        ChangeProgress(store, 0);
        ASSERT_TRUE(store.Save());
    }
    testing_support::LimitedSqliteVolume volume(kVolumeBytes);
    PrefsStore store = PrefsStore::Open(path_);
    ASSERT_TRUE(store.IsFileBacked());
    volume.Resize(volume.UsedBytes() + 24 * 1024);  // other files take the rest
    log_->Clear();

    int mostInARow = 0;
    int failed = FailedSaves(store, 1, 100, &mostInARow);
    EXPECT_GT(volume.RefusedWrites(), 0) << "the volume never filled: the test shows nothing";
    EXPECT_EQ(failed, 1);
    EXPECT_LE(mostInARow, 1);
    EXPECT_FALSE(store.HasUnsavedChanges());
    ASSERT_EQ(Errors().size(), 1u) << "said once";
    EXPECT_NE(Errors()[0].find("database or disk is full"), std::string::npos) << Errors()[0];
    EXPECT_TRUE(log_->Contains(
        "Saving preferences works again after 1 failed saves; every kept change is saved"));
    ExpectProgress(PrefsStore::Open(path_), 100);
}

// While no space at all is left every save fails, said once; the game goes on from memory, and
// once space comes back the next save writes everything that changed meanwhile.
TEST_F(PrefsStoreFullDiskTest, WhenSpaceReturnsEverythingKeptInMemoryIsSaved) {
    testing_support::LimitedSqliteVolume volume(kVolumeBytes);
    {
        PrefsStore store = PrefsStore::Open(path_);
        store.SetInt("gone", 1);
        ChangeProgress(store, 1);
        ASSERT_TRUE(store.Save());
    }
    PrefsStore store = PrefsStore::Open(path_);
    ASSERT_TRUE(store.IsFileBacked());
    log_->Clear();

    for (int level = 2; level <= 30; ++level) {
        volume.Resize(volume.UsedBytes());  // other apps take whatever is freed
        ChangeProgress(store, level);
        if (level == 10) store.DeleteKey("gone");
        EXPECT_FALSE(store.Save()) << level;
        ExpectProgress(store, level);
    }
    ASSERT_EQ(Errors().size(), 1u) << "said once";
    EXPECT_NE(Errors()[0].find("database or disk is full"), std::string::npos) << Errors()[0];
    EXPECT_NE(Errors()[0].find("could not be saved"), std::string::npos) << Errors()[0];

    volume.Resize(kVolumeBytes);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_TRUE(log_->Contains(
        "Saving preferences works again after 29 failed saves; every kept change is saved"));

    PrefsStore reopened = PrefsStore::Open(path_);
    ExpectProgress(reopened, 30);
    EXPECT_FALSE(reopened.HasKey("gone"));

    // A later full disk is a new trouble, and said again.
    log_->Clear();
    volume.Resize(volume.UsedBytes());
    ChangeProgress(store, 31);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace engine
