/*
 * Exercises a key-value store kept in one SQLite file: round trips of values, saves that meet
 * locks, and opening files that are damaged, out of reach or of an unknown layout. A typical test
 * prepares the file, opens a store on it, changes and saves values, then reopens the file to see
 * what reached the disk. A damaged file is renamed and replaced by a fresh one, a damaged row is
 * skipped, and a file that is locked, restricted or of unknown layout stays in place while the
 * store works from memory. The fixture supplies a temporary folder, a fixed clock and a log
 * capture, so error lines can be counted exactly.
 */
#include "engine/storage/prefs_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <atomic>
#include <thread>

#include "engine/log/log.h"
#include "engine/src/storage/prefs_database.h"
#include "restricted_sqlite_files.h"
#include "support/test_support.h"

namespace engine {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

// A fixed UTC time handed to the store as its clock, so that the name given to a damaged file is
// known in advance.
const system_clock::time_point kCorruptionTime =
    sys_days{2026y / December / 23} + hours{1} + minutes{22} + seconds{33};
// Must agree with kCorruptionTime: 2026-12-23 at 01:22:33 becomes 20261223-012233. Changing one
// without the other breaks the tests that look for the moved file.
const char* const kAsideName = "prefs.db.corrupt-20261223-012233";

// Reads in binary mode so that two results can be compared byte for byte. A file that cannot be
// opened gives an empty string, not a failure.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces the whole file, as ofstream truncates by default. The length comes from the string, so
// nul bytes are written too.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on the file through a connection of its own, as another program would.
void RunSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // sqlite3_exec runs the statements separated by semicolons in turn and stops at the first that
    // fails.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closing before returning matters: callers go on to read the file's bytes or open a store on
    // it, and an open connection could still hold locks or changes kept in a write-ahead log.
    sqlite3_close(db);
}

// With a write-ahead log, BEGIN EXCLUSIVE alone still lets other connections read. The exclusive
// locking mode, set before the file is first touched, shuts out readers as well, so a store cannot
// even load its values. BEGIN IMMEDIATE, used elsewhere, blocks just writers.
const char* const kExclusiveLock = "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;";

// Opens the file through a connection of its own, as another program would, and takes the lock
// `sql` asks for; the caller closes `other`.
void LockAsAnotherProgram(const fs::path& path, const char* sql, sqlite3*& other) {
    // A failed ASSERT leaves this helper but not the test that called it, which is why callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
}

// Gives each test its own folder and log capture. Tests call Clear on the log after their
// preparation, so that a count of one error refers to the opening or saving under test.
class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { log_ = LogCapture::Install(); }
    void TearDown() override { log_->Uninstall(); }

    // Passes the fixed clock, so a file moved aside during this open gets the name kAsideName. The
    // store is returned by value and closes its file when the caller's object goes away.
    PrefsStore OpenStore() const {
        return PrefsStore::Open(path_, [] { return kCorruptionTime; });
    }
    std::vector<std::string> Errors() const { return log_->Texts(LogLevel::Error); }
    // A file holding "kept" = 1, saved by a store since closed.
    void SaveKept() const {
        // The store is local, so its connection is closed on return and another program can then
        // take an exclusive lock.
        PrefsStore store = OpenStore();
        store.SetInt("kept", 1);
        ASSERT_TRUE(store.Save());
    }

    // Declared before path_, which is built from it; members are initialized in the order of
    // declaration.
    testing_support::TempDir dir_;
    fs::path path_ = dir_ / "prefs.db";
    std::shared_ptr<LogCapture> log_;
};

TEST_F(PrefsStoreTest, ReopenReturnsExactlyTheSavedValuesOfEveryType) {
    using namespace std::string_literals;
    // The s suffix keeps the text after the embedded nul, which a plain C string would cut off.
    // Quotes and SQL in the text show whether keys and values are bound as data, not pasted into a
    // statement.
    const std::string awkward = "quote ' \" ; DROP TABLE prefs; -- nul\0end \xc4\xb1"s;
    {
        PrefsStore store = OpenStore();
        store.SetInt("Level", 12);
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetInt("max", std::numeric_limits<int>::max());
        store.SetFloat("volume", 0.1f);
        // The smallest positive float and the infinity below must come back exactly; the
        // comparisons after reopening allow no tolerance.
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.SetFloat("huge", -std::numeric_limits<float>::infinity());
        // SQLite turns a NaN bound as a real number into NULL, so this value would be lost if it
        // were stored that way.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString("ActiveHama", "Pin");
        store.SetString("empty", "");
        store.SetString(awkward, awkward);
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    PrefsStore store = OpenStore();
    EXPECT_TRUE(store.IsFileBacked());
    EXPECT_EQ(store.GetInt("Level"), 12);
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetFloat("huge"), -std::numeric_limits<float>::infinity());
    // NaN compares unequal to itself, hence isnan. The default of 1 is an ordinary number, so a
    // missing value cannot pass for the stored one.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.f)));
    EXPECT_EQ(store.GetString("ActiveHama"), "Pin");
    // An empty string is a stored value, distinct from a missing key: reading it must give the
    // empty string and not the default.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsStoreTest, ReopenReflectsSavedDeletesAndTypeChanges) {
    {
        PrefsStore store = OpenStore();
        store.SetInt("gone", 1);
        store.SetInt("retyped", 2);
        store.SetInt("kept", 3);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("gone");
        store.SetString("retyped", "two");
        // Deleting a key that was never stored must not make the save fail.
        store.DeleteKey("never-set");
        ASSERT_TRUE(store.Save());
    }
    PrefsStore store = OpenStore();
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetString("retyped"), "two");
    // The row was replaced, not joined by a second one of another type, so reading the old type
    // gives the default.
    EXPECT_EQ(store.GetInt("retyped", -1), -1);
    EXPECT_EQ(store.GetInt("kept"), 3);
}

TEST_F(PrefsStoreTest, DeleteAllThenSetsSavesOnlyTheNewKeys) {
    {
        PrefsStore store = OpenStore();
        store.SetInt("old", 1);
        store.SetString("also-old", "x");
        ASSERT_TRUE(store.Save());
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("old"));
        store.SetInt("new", 2);
        // The key is on disk as 1, is cleared by DeleteAll, set to 5 and deleted again, with no
        // save between. The last change must win, and the earlier row must not come back.
        store.SetInt("old", 5);
        store.DeleteKey("old");
        ASSERT_TRUE(store.Save());
    }
    PrefsStore store = OpenStore();
    EXPECT_FALSE(store.HasKey("old"));
    EXPECT_FALSE(store.HasKey("also-old"));
    EXPECT_EQ(store.GetInt("new"), 2);
}

TEST_F(PrefsStoreTest, UnsavedChangesAreReadableButNotOnDisk) {
    {
        PrefsStore store = OpenStore();
        store.SetInt("a", 1);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
        // An overwrite, a new key and a delete are left pending when the block ends. Reads see
        // them at once, but destroying the store does not save them.
        store.SetInt("a", 2);
        store.SetFloat("b", 2.5f);
        store.DeleteKey("c");
        EXPECT_EQ(store.GetInt("a"), 2);
        EXPECT_EQ(store.GetFloat("b"), 2.5f);
        EXPECT_FALSE(store.HasKey("c"));
        EXPECT_TRUE(store.HasUnsavedChanges());
    }
    PrefsStore store = OpenStore();
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("c"), 3);

    // Assigning a newly opened store drops the old one along with its pending DeleteAll, so the
    // rows on disk survive.
    store.DeleteAll();
    store = OpenStore();
    EXPECT_TRUE(store.HasKey("a"));
}

TEST_F(PrefsStoreTest, ReadingWithAnotherTypeGivesTheDefault) {
    PrefsStore store = PrefsStore::InMemory();
    store.SetInt("int", 7);
    store.SetFloat("float", 1.5f);
    store.SetString("string", "7");

    EXPECT_EQ(store.GetFloat("int", -1.f), -1.f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetString("float"), "");
    // The string holds the digit 7, yet reading it as an int gives the default 0: values are not
    // converted between types.
    EXPECT_EQ(store.GetInt("string"), 0);
    EXPECT_EQ(store.GetFloat("string", 2.f), 2.f);
    EXPECT_EQ(store.GetInt("missing", 3), 3);
    EXPECT_TRUE(store.HasKey("string"));
}

TEST_F(PrefsStoreTest, InMemoryStoreSavesWithoutAFile) {
    PrefsStore store = PrefsStore::InMemory();
    store.SetInt("x", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("x"), 1);
    EXPECT_FALSE(store.IsFileBacked());
    EXPECT_TRUE(fs::is_empty(dir_.path()));
}

TEST_F(PrefsStoreTest, FailedSaveKeepsChangesForTheNextSave) {
    PrefsStore store = OpenStore();
    store.SetInt("first", 1);
    ASSERT_TRUE(store.Save());

    sqlite3* other = nullptr;
    // The other connection holds the write lock and does not let go during the save, so the save
    // fails once its wait has run out.
    ASSERT_NO_FATAL_FAILURE(LockAsAnotherProgram(path_, "BEGIN IMMEDIATE", other));
    store.SetInt("second", 2);
    store.DeleteKey("first");
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("Saving preferences failed"), std::string::npos);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Neither change is repeated here: the new key and the delete both come from what the store
    // kept after the failed save.
    EXPECT_TRUE(store.Save());
    store = OpenStore();
    EXPECT_EQ(store.GetInt("second"), 2);
    EXPECT_FALSE(store.HasKey("first"));
}

// The game saves several times at each pause: only the first save that meets a lock waits it
// out; the next ones fail at once while it lasts, and the wait comes back with the first save
// that goes through.
TEST_F(PrefsStoreTest, OnlyTheFirstSaveThatMeetsALockWaitsForIt) {
    // Works on the database class directly, because the current busy timeout is what shows whether
    // a save would wait.
    PrefsDatabase::OpenResult opened = PrefsDatabase::Open(path_);
    ASSERT_TRUE(opened.database) << opened.error;
    PrefsDatabase& database = *opened.database;
    const PrefsDatabase::Changes changes{{"level", PrefsValue(3)}};
    sqlite3* other = nullptr;
    ASSERT_NO_FATAL_FAILURE(LockAsAnotherProgram(path_, "BEGIN IMMEDIATE", other));

    // Commit returns an optional error, so has_value() means that it failed. This first attempt
    // waits, then sets the timeout to 0, which makes the second one fail at once.
    EXPECT_TRUE(database.Commit(false, changes).has_value());
    EXPECT_EQ(database.BusyTimeoutMs(), 0);
    EXPECT_TRUE(database.Commit(false, changes).has_value());
    EXPECT_EQ(database.BusyTimeoutMs(), 0);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(database.Commit(false, changes).has_value());
    // One successful commit restores the full wait, so a later lock is waited out again.
    EXPECT_EQ(database.BusyTimeoutMs(), PrefsDatabase::kBusyTimeoutMs);
}

TEST_F(PrefsStoreTest, FileLockedByAnotherProgramIsLeftAloneAndMemoryIsUsed) {
    ASSERT_NO_FATAL_FAILURE(SaveKept());
    sqlite3* other = nullptr;
    ASSERT_NO_FATAL_FAILURE(LockAsAnotherProgram(path_, kExclusiveLock, other));
    {
        PrefsStore store = OpenStore();
        EXPECT_FALSE(store.IsFileBacked());
        EXPECT_EQ(Errors().size(), 1u);
        // A locked file says nothing about damage, so it must not be renamed while another program
        // is using it.
        EXPECT_FALSE(fs::exists(dir_ / kAsideName));
    }
    sqlite3_close(other);
    EXPECT_EQ(OpenStore().GetInt("kept"), 1);
}

// A store that found its file locked at launch saves to it once the lock is released, without
// waiting on the lock at every save meanwhile.
TEST_F(PrefsStoreTest, AStoreThatFoundItsFileLockedSavesToItOnceTheLockIsReleased) {
    ASSERT_NO_FATAL_FAILURE(SaveKept());
    sqlite3* other = nullptr;
    ASSERT_NO_FATAL_FAILURE(LockAsAnotherProgram(path_, kExclusiveLock, other));
    PrefsStore store = OpenStore();
    ASSERT_FALSE(store.IsFileBacked());
    store.SetInt("during", 2);
    // Save reports success although nothing reaches the file, since the store is running in
    // memory. IsFileBacked tells the two situations apart.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.IsFileBacked());

    sqlite3_close(other);
    store.SetInt("after", 3);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.IsFileBacked());
    PrefsStore reopened = OpenStore();
    // This key was on disk but could not be read at launch. It survives because the late save adds
    // the store's values to the file and does not replace what is there.
    EXPECT_EQ(reopened.GetInt("kept"), 1);
    EXPECT_EQ(reopened.GetInt("during"), 2);
    EXPECT_EQ(reopened.GetInt("after"), 3);
}

// SQLite creates a missing file but not a missing folder, so the open fails and the store goes on
// in memory, with one error line for both the open and the save.
TEST_F(PrefsStoreTest, MissingFolderFallsBackToMemory) {
    PrefsStore store = PrefsStore::Open(dir_ / "no-such-folder" / "prefs.db");
    EXPECT_FALSE(store.IsFileBacked());
    store.SetInt("x", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Errors().size(), 1u);
}

// One way to spoil the file. The function builds it at the given path, starting from nothing or
// from a saved store.
struct BadFileCase {
    const char* name;
    void (*make)(const fs::path& path);
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name;
}

void MakeSavedStore(const fs::path& path) {
    PrefsStore store = PrefsStore::Open(path);
    // 300 values of 100 bytes are about 30,000 bytes, far more than one 4096-byte page, so cutting
    // the file to one page really loses rows. Other tests also rely on the count of 300 and on the
    // keys key0 to key299.
    for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(store.Save());
}

const BadFileCase kBadFiles[] = {
    {"Garbage", [](const fs::path& p) { WriteBytes(p, std::string(5000, '\x5a')); }},
    {"EmptyHeaderOnly", [](const fs::path& p) { WriteBytes(p, "SQLite format 3"); }},
    {"TruncatedToOnePage",
     [](const fs::path& p) {
         MakeSavedStore(p);
         // 4096 bytes is SQLite's default page size: the header stays whole and still describes a
         // larger database.
         fs::resize_file(p, 4096);
     }},
    {"TruncatedInsideHeader",
     [](const fs::path& p) {
         MakeSavedStore(p);
         // The SQLite header takes 100 bytes, so 60 cuts it in the middle.
         fs::resize_file(p, 60);
     }},
    {"Directory", [](const fs::path& p) { fs::create_directory(p); }},
    {"FailsItsIntegrityCheck",
     [](const fs::path& p) {
         // A row that breaks a NOT NULL rule: SQLite reads the file, its check reports damage.
         MakeSavedStore(p);
         // Editing the stored table definition drops the NOT NULL rule on kind without touching
         // any row, so that the next step can insert a NULL there.
         const char* relax =
             "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE prefs "
             "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER, value)' WHERE name = 'prefs';";
         // Three calls mean three connections, each reading the definition afresh. On a single
         // connection the insert could still be checked against the old definition already in
         // memory. The last call puts the rule back, and the row then violates it.
         RunSql(p, relax);
         RunSql(p, "INSERT INTO prefs VALUES ('odd', NULL, 1);");
         RunSql(p, "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE "
                   "prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)' "
                   "WHERE name = 'prefs';");
     }},
};

class PrefsStoreBadFileTest : public PrefsStoreTest,
                              public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(PrefsStoreBadFileTest, IsMovedAsideAndAFreshStoreOpens) {
    GetParam().make(path_);
    bool wasDirectory = fs::is_directory(path_);
    // A directory has no bytes to compare, so for that case the test checks just that the moved
    // entry is still a directory.
    std::string original = wasDirectory ? "" : ReadBytes(path_);
    log_->Clear();

    PrefsStore store = OpenStore();
    EXPECT_TRUE(store.IsFileBacked());
    // Nothing is salvaged from a damaged file, even where some rows might still be readable; its
    // content stays in the moved file.
    EXPECT_FALSE(store.HasKey("key0"));
    EXPECT_FALSE(store.HasKey("odd"));

    fs::path aside = dir_ / kAsideName;
    ASSERT_TRUE(fs::exists(aside));
    if (wasDirectory)
        EXPECT_TRUE(fs::is_directory(aside));
    else
        EXPECT_TRUE(ReadBytes(aside) == original) << "moved file differs from the bad one";
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find(kAsideName), std::string::npos) << Errors()[0];

    store.SetInt("fresh", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(OpenStore().GetInt("fresh"), 1);
    // The count stays at one after another open, which shows that the replacement file is itself
    // sound.
    EXPECT_EQ(Errors().size(), 1u);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsStoreBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, SecondBadFileInTheSameSecondGetsItsOwnName) {
    WriteBytes(path_, "garbage one, long enough to be more than a header of sorts");
    // The temporary store is destroyed at the end of the statement, which closes the fresh file
    // before the next line removes it.
    OpenStore();
    fs::remove(path_);
    WriteBytes(path_, "garbage two, long enough to be more than a header of sorts");
    OpenStore();
    EXPECT_EQ(ReadBytes(dir_ / kAsideName).substr(0, 11), "garbage one");
    // Both opens see the same clock, so the second file would get the same name; the suffix keeps
    // it from overwriting the first.
    EXPECT_EQ(ReadBytes(dir_ / (std::string(kAsideName) + "-2")).substr(0, 11), "garbage two");
}

struct BadRowCase {
    const char* name;
    const char* sql;
};

void PrintTo(const BadRowCase& c, std::ostream* out) {
    *out << c.name;
}

// Each row is accepted by the table but breaks what the store expects of it. For example,
// 4294967296 is 2 to the power 32, which fits SQLite's 64-bit integer but not an int, and would
// become 0 if it were cut to 32 bits. A key given as a blob stays a blob in a TEXT column.
const BadRowCase kBadRows[] = {
    {"UnknownKind", "INSERT INTO prefs VALUES ('odd', 9, 1);"},
    {"IntOfTheWrongType", "INSERT INTO prefs VALUES ('odd', 0, 'not a number');"},
    {"IntOutOfRange", "INSERT INTO prefs VALUES ('odd', 0, 4294967296);"},
    {"StringThatIsANumber", "INSERT INTO prefs VALUES ('odd', 2, 5);"},
    {"KindThatIsText", "INSERT INTO prefs VALUES ('odd', 'int', 5);"},
    {"KeyThatIsNoText", "INSERT INTO prefs VALUES (x'6f6464', 0, 5);"},
};

class PrefsStoreBadRowTest : public PrefsStoreTest,
                             public ::testing::WithParamInterface<BadRowCase> {};

TEST_P(PrefsStoreBadRowTest, IsSkippedWithAnErrorLineAndTheRestIsKept) {
    MakeSavedStore(path_);
    RunSql(path_, GetParam().sql);
    log_->Clear();

    PrefsStore store = OpenStore();
    EXPECT_TRUE(store.IsFileBacked());
    EXPECT_EQ(store.GetString("key0"), std::string(100, 'v'));
    EXPECT_EQ(store.GetString("key299"), std::string(100, 'v'));
    EXPECT_FALSE(store.HasKey("odd"));
    // One bad row is not treated as damage to the file, so the file stays in use and is not moved.
    EXPECT_FALSE(fs::exists(dir_ / kAsideName));
    ASSERT_EQ(Errors().size(), 1u);
    // Searching backwards from position 0 can match just at the start, so this tests that the line
    // begins with the text.
    EXPECT_EQ(Errors()[0].rfind("Preferences: skipped a stored row (", 0), 0u) << Errors()[0];

    store.SetInt("later", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(OpenStore().GetInt("later"), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsStoreBadRowTest, ::testing::ValuesIn(kBadRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, NewerVersionIsLeftUntouchedAndReadIntoMemory) {
    MakeSavedStore(path_);
    RunSql(path_, "PRAGMA user_version = 7;");
    std::string original = ReadBytes(path_);
    log_->Clear();

    PrefsStore store = OpenStore();
    EXPECT_FALSE(store.IsFileBacked());
    EXPECT_EQ(store.GetString("key0"), std::string(100, 'v'));
    store.SetInt("fresh", 1);
    // The save succeeds in memory alone; the byte comparison below shows that it did not reach the
    // newer file.
    EXPECT_TRUE(store.Save());

    EXPECT_FALSE(fs::exists(dir_ / kAsideName));
    EXPECT_TRUE(ReadBytes(path_) == original) << "the newer file was changed";
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("newer version"), std::string::npos) << Errors()[0];
}

struct LayoutCase {
    const char* name;
    const char* sql;  // run on a saved store
    // Whether the stored values can still be loaded: true where the expected columns are present,
    // even with an extra one beside them.
    bool valuesReadable;
    // A piece of the error line that names the reason, so that each case is refused for its own
    // cause and not for another.
    const char* said;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

const LayoutCase kUnknownLayouts[] = {
    {"NegativeVersion", "PRAGMA user_version = -1;", true, "unknown schema version -1"},
    {"VersionZeroWithTheTable", "PRAGMA user_version = 0;", true, "already holds tables"},
    {"ExtraColumn", "ALTER TABLE prefs ADD COLUMN note TEXT;", true, "other columns"},
    {"NewerVersion", "PRAGMA user_version = 7;", true, "newer version"},
    {"OtherColumns",
     "DROP TABLE prefs; CREATE TABLE prefs (name TEXT, data BLOB);", false, "other columns"},
    {"OtherTablesWithoutVersion",
     "DROP TABLE prefs; CREATE TABLE scores (points INTEGER); PRAGMA user_version = 0;", false,
     "already holds tables"},
};

class PrefsStoreLayoutTest : public PrefsStoreTest,
                             public ::testing::WithParamInterface<LayoutCase> {};

// Only damage moves a file aside: a version or layout this game does not know may be somebody's
// data (a later or earlier game, another program), so it is kept as it is and read where it can.
TEST_P(PrefsStoreLayoutTest, IsLeftUntouchedAndWhatCanBeReadIsKeptInMemory) {
    MakeSavedStore(path_);
    RunSql(path_, GetParam().sql);
    std::string original = ReadBytes(path_);
    log_->Clear();
    {
        PrefsStore store = OpenStore();
        EXPECT_FALSE(store.IsFileBacked());
        // Compares two truths, so it also fails when values turn up in a case that should yield
        // none.
        EXPECT_EQ(store.GetString("key299") == std::string(100, 'v'), GetParam().valuesReadable);
        // The count rules out a partial load: either the 300 saved values are there or the store
        // is empty.
        EXPECT_EQ(store.values().size(), GetParam().valuesReadable ? 300u : 0u);
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(store.GetInt("fresh"), 1);
    }
    EXPECT_FALSE(fs::exists(dir_ / kAsideName));
    EXPECT_TRUE(ReadBytes(path_) == original) << "the file was changed";
    ASSERT_EQ(Errors().size(), 1u) << "said once";
    EXPECT_NE(Errors()[0].find("left it untouched"), std::string::npos) << Errors()[0];
    EXPECT_NE(Errors()[0].find(GetParam().said), std::string::npos) << Errors()[0];
    // Opening again logs another error line, so this has to come after the count above.
    EXPECT_EQ(OpenStore().HasKey("key0"), GetParam().valuesReadable) << "the same on a relaunch";
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsStoreLayoutTest, ::testing::ValuesIn(kUnknownLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// Pairs a restriction on SQLite's file access with whether the saved values can still be read
// under it.
struct RestrictedCase {
    const char* name;
    testing_support::FileRestriction restriction;
    bool valuesReadable;
};

void PrintTo(const RestrictedCase& c, std::ostream* out) {
    *out << c.name;
}

const RestrictedCase kRestrictedCases[] = {
    {"NoAccess", testing_support::FileRestriction::NoAccess, false},
    {"ReadOnlyFile", testing_support::FileRestriction::ReadOnlyFile, true},
    {"ReadOnlyFolder", testing_support::FileRestriction::NoNewFiles, true},
};

class PrefsStoreRestrictedTest : public PrefsStoreTest,
                                 public ::testing::WithParamInterface<RestrictedCase> {};

TEST_P(PrefsStoreRestrictedTest, SavedFileIsLeftUntouchedAndTheStoreRunsInMemory) {
    MakeSavedStore(path_);
    std::string original = ReadBytes(path_);
    log_->Clear();
    {
        // Declared before the store, so it is destroyed after it: the store also closes its file
        // under the restriction.
        testing_support::RestrictedSqliteFiles restricted(GetParam().restriction);
        PrefsStore store = OpenStore();
        EXPECT_FALSE(store.IsFileBacked());
        EXPECT_EQ(store.HasKey("key0"), GetParam().valuesReadable);
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Save());
        // A second save must not repeat the complaint; the count below still expects one line.
        EXPECT_TRUE(store.Save());
    }
    EXPECT_TRUE(ReadBytes(path_) == original) << "the saved file was changed";
    EXPECT_FALSE(fs::exists(dir_ / kAsideName));
    ASSERT_EQ(Errors().size(), 1u) << "said once";
    EXPECT_NE(Errors()[0].find("left it untouched"), std::string::npos) << Errors()[0];
    EXPECT_EQ(OpenStore().GetString("key0"), std::string(100, 'v'));
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsStoreRestrictedTest, ::testing::ValuesIn(kRestrictedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same faults, gone again while the game runs (write access restored): the next save opens
// the file and writes everything the store holds: what was read of it and every change since.
// A file none of whose values could be read is left alone, as its progress would be lost.
TEST_P(PrefsStoreRestrictedTest, OnceTheFileCanBeWrittenAgainTheNextSaveWritesEverything) {
    MakeSavedStore(path_);
    // Held by pointer so that the restriction can be lifted in the middle of the test while the
    // store stays open.
    auto restricted =
        std::make_unique<testing_support::RestrictedSqliteFiles>(GetParam().restriction);
    PrefsStore store = OpenStore();
    ASSERT_FALSE(store.IsFileBacked());
    store.SetInt("during", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.IsFileBacked());

    restricted.reset();
    store.SetInt("after", 2);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Errors().size(), 1u) << "said once";
    PrefsStore reopened = OpenStore();
    EXPECT_EQ(reopened.GetString("key0"), std::string(100, 'v'));
    // The file was never read here, so the store stays in memory even though the file is
    // accessible again, and its changes do not reach the disk.
    if (!GetParam().valuesReadable) {
        EXPECT_FALSE(store.IsFileBacked());
        EXPECT_FALSE(reopened.HasKey("during"));
        return;
    }
    EXPECT_TRUE(store.IsFileBacked());
    EXPECT_TRUE(log_->Contains("Preferences file \"" + path_.string() +
                               "\" can be used again; saving every value the game holds to it"));
    // Comparing whole maps shows that the 300 values read at launch and both later changes are in
    // the file, with nothing extra.
    EXPECT_EQ(reopened.values(), store.values());
    EXPECT_EQ(reopened.GetInt("during"), 1);
    EXPECT_EQ(reopened.GetInt("after"), 2);
}

TEST_F(PrefsStoreTest, ReadOnlyFolderWithoutAFileRunsInMemoryAndCreatesNothing) {
    testing_support::RestrictedSqliteFiles restricted(testing_support::FileRestriction::NoNewFiles);
    PrefsStore store = OpenStore();
    EXPECT_FALSE(store.IsFileBacked());
    // SQLite could otherwise leave an empty database behind as a side effect of the open.
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_EQ(Errors().size(), 1u);
}

// Damage is what leads to a file being moved aside, so a full disk, a refused permission or a lock
// must not be classified as such. Extended codes count like their primary code, held in the low
// byte: SQLITE_CORRUPT_INDEX is 11 + 3 * 256 = 779, and 779 modulo 256 is 11, SQLITE_CORRUPT. A
// directory's code is Inaccessible here, yet the bad-file test expects a directory to be moved, so
// that decision cannot rest on this code alone.
TEST(PrefsDatabaseTest, OnlyDamageReportedBySqliteCountsAsDamage) {
    using Failure = PrefsDatabase::OpenFailure;
    struct Case {
        int code;
        Failure expected;
    };
    // The first element names its type so that the list's type can be deduced; the other pairs are
    // converted to it.
    for (const Case& c : {Case{SQLITE_CORRUPT, Failure::Damaged},
                          {SQLITE_NOTADB, Failure::Damaged},
                          {SQLITE_CORRUPT_INDEX, Failure::Damaged},
                          {SQLITE_CANTOPEN, Failure::Inaccessible},
                          {SQLITE_CANTOPEN_ISDIR, Failure::Inaccessible},
                          {SQLITE_PERM, Failure::Inaccessible},
                          {SQLITE_READONLY, Failure::Inaccessible},
                          {SQLITE_READONLY_DBMOVED, Failure::Inaccessible},
                          {SQLITE_AUTH, Failure::Inaccessible},
                          {SQLITE_IOERR_READ, Failure::Inaccessible},
                          {SQLITE_FULL, Failure::Inaccessible},
                          {SQLITE_BUSY, Failure::Busy},
                          {SQLITE_BUSY_SNAPSHOT, Failure::Busy},
                          {SQLITE_LOCKED, Failure::Busy}})
        EXPECT_EQ(PrefsDatabase::Classify(c.code), c.expected) << sqlite3_errstr(c.code);
}

TEST_F(PrefsStoreTest, ConnectionWaitsOnLocksForAboutTwoSeconds) {
    PrefsDatabase::OpenResult opened = PrefsDatabase::Open(path_);
    ASSERT_TRUE(opened.database) << opened.error;
    // The literal pins the length of the wait, which the test comparing against kBusyTimeoutMs
    // would not notice changing.
    EXPECT_EQ(opened.database->BusyTimeoutMs(), 2000);
}

TEST_F(PrefsStoreTest, SaveDuringAnotherProgramsShortWriteSucceeds) {
    PrefsStore store = OpenStore();
    store.SetInt("first", 1);
    ASSERT_TRUE(store.Save());

    sqlite3* other = nullptr;
    ASSERT_NO_FATAL_FAILURE(LockAsAnotherProgram(path_, "BEGIN IMMEDIATE", other));
    // Raised just before the save, so the lock is held until then. The save succeeds whether the
    // commit comes before it reaches the lock or while it waits, as long as that is within the two
    // seconds.
    std::atomic<bool> saving = false;
    // The other program ends its write as soon as the save has started.
    std::thread writer([&] {
        while (!saving) std::this_thread::yield();
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    store.SetInt("second", 2);
    saving = true;
    EXPECT_TRUE(store.Save());
    // The thread uses the other connection, so it must finish before that connection is closed.
    writer.join();
    sqlite3_close(other);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(OpenStore().GetInt("second"), 2);
}

}  // namespace
}  // namespace engine
