// Committing changed preferences to a file-backed store, beside SQLite's own commit of the same
// statements on a database set up the same way (write-ahead log, synchronous NORMAL), in the same
// run: the store's own cost is the difference.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/prefs_store.h"

namespace {

// Gives each call of a benchmark function a new directory, so no run starts with another's
// database. The benchmarks declare it before the store or database, which is therefore destroyed
// first, while its files still exist.
class TempFolder {
public:
    TempFolder() : path_((std::filesystem::temp_directory_path() / "beads-bench-XXXXXX").string()) {
        // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer. An
        // empty path marks failure: good() turns false and the destructor removes nothing.
        if (!::mkdtemp(path_.data())) path_.clear();
    }
    ~TempFolder() {
        // The error_code overload reports a failed removal here instead of throwing out of a
        // destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    bool good() const { return !path_.empty(); }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The preferences table as the store keeps it, written with plain prepared statements.
class PlainSqlite {
public:
    // A failed open returns with the three statements still null, which is how good() learns of
    // it; the results of the Exec calls are not looked at.
    explicit PlainSqlite(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) return;
        Exec("PRAGMA journal_mode = WAL");
        Exec("PRAGMA synchronous = NORMAL");
        // The store's own log policy: the log is checkpointed every 16 pages, so that it can
        // never fill a nearly full disk.
        Exec("PRAGMA wal_autocheckpoint = 16");
        // The table has to exist before the upsert is prepared, since preparing resolves its name
        // and columns. The value column has no declared type, so integers and text are both stored
        // unconverted.
        Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        // IMMEDIATE takes the write lock at the start of the transaction, not at its first write.
        sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr);
        sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr);
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)",
                           -1, &upsert_, nullptr);
    }
    // Statements go before the connection, because sqlite3_close refuses to close while any is
    // left. Finalizing a null statement does nothing, so a half-built object can be destroyed too.
    ~PlainSqlite() {
        sqlite3_finalize(begin_);
        sqlite3_finalize(commit_);
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    bool good() const { return begin_ && commit_ && upsert_; }
    // One transaction per call; the chain stops at the first step that fails. Integers are stored
    // with kind 0, text with kind 2.
    bool CommitInt(const std::string& key, int value) {
        return Run(begin_) && Upsert(key, 0, [&] { sqlite3_bind_int(upsert_, 3, value); }) &&
               Run(commit_);
    }
    bool CommitText(const std::string& key, const std::string& text) {
        return Run(begin_) && Upsert(key, 2, [&] {
                   // SQLITE_STATIC makes no copy, so the caller's text must stay alive until the
                   // statement has run, which happens before Upsert returns.
                   sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()),
                                     SQLITE_STATIC);
               }) &&
               Run(commit_);
    }

private:
    void Exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    // For statements that return no rows, where SQLITE_DONE means success. The step's code is kept
    // before the reset, which readies the statement for its next use.
    static bool Run(sqlite3_stmt* statement) {
        int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        return code == SQLITE_DONE;
    }
    // Binds key and kind itself and leaves parameter 3 to bindValue, so both value types share one
    // statement.
    template <class BindValue>
    bool Upsert(const std::string& key, int kind, BindValue bindValue) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, kind);
        bindValue();
        bool done = Run(upsert_);
        // A reset keeps the bindings, so they are cleared here, lest the statement hold pointers
        // to strings the caller is about to free.
        sqlite3_clear_bindings(upsert_);
        return done;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

// A level record of about the size a 128 x 128 board with 1,000 wrong beads saves.
std::string LevelRecordText() {
    std::string text = "{\"levelIndex\":60,\"itemCount\":16384,\"wrongItems\":{";
    // The keys step by 16: k = 0 gives "0", k = 1 gives "16" after a comma, and k = 999 gives
    // "15984", still below the itemCount of 16384.
    for (int k = 0; k < 1000; ++k) text += (k ? ",\"" : "\"") + std::to_string(k * 16) + "\":\"FF1000\"";
    return text + "},\"followerPercent\":0.0}";
}

void BM_PrefsStoreSaveOneChangedKey(benchmark::State& state) {
    TempFolder folder;
    if (!folder.good()) return state.SkipWithError("cannot create a temp folder");
    engine::PrefsStore store = engine::PrefsStore::Open(folder.File("prefs.db"));
    // Twenty other keys are saved before the timing starts, so each timed save has one changed key
    // among 21.
    for (int i = 0; i < 20; ++i) store.SetInt("other" + std::to_string(i), i);
    store.Save();
    int counter = 0;
    for (auto _ : state) {
        store.SetInt("Level", ++counter);
        if (!store.Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_PrefsStoreSaveOneChangedKey)->Unit(benchmark::kMicrosecond);

void BM_SqliteCommitOneChangedKey(benchmark::State& state) {
    TempFolder folder;
    if (!folder.good()) return state.SkipWithError("cannot create a temp folder");
    PlainSqlite db(folder.File("plain.db"));
    if (!db.good()) return state.SkipWithError("cannot open the database");
    // The same twenty rows as in the store's benchmark, here each in its own commit, also untimed.
    for (int i = 0; i < 20; ++i) db.CommitInt("other" + std::to_string(i), i);
    int counter = 0;
    for (auto _ : state)
        if (!db.CommitInt("Level", ++counter)) state.SkipWithError("commit failed");
}
BENCHMARK(BM_SqliteCommitOneChangedKey)->Unit(benchmark::kMicrosecond);

void BM_PrefsStoreSaveLevelRecord(benchmark::State& state) {
    TempFolder folder;
    if (!folder.good()) return state.SkipWithError("cannot create a temp folder");
    engine::PrefsStore store = engine::PrefsStore::Open(folder.File("prefs.db"));
    std::string text = LevelRecordText();
    // Its parity decides the trailing space: count 1 adds one, count 2 none, so consecutive
    // records always differ, by a single byte in length.
    int counter = 0;
    for (auto _ : state) {
        // A changed value each time, as each pause saves the board as it then stands.
        store.SetString("LevelState", text + std::string(++counter % 2, ' '));
        if (!store.Save()) state.SkipWithError("save failed");
    }
    state.counters["record bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_PrefsStoreSaveLevelRecord)->Unit(benchmark::kMicrosecond);

// The record is built inside the timed loop, as in the store's benchmark, so that copy weighs on
// both sides alike.
void BM_SqliteCommitLevelRecord(benchmark::State& state) {
    TempFolder folder;
    if (!folder.good()) return state.SkipWithError("cannot create a temp folder");
    PlainSqlite db(folder.File("plain.db"));
    if (!db.good()) return state.SkipWithError("cannot open the database");
    std::string text = LevelRecordText();
    int counter = 0;
    for (auto _ : state)
        if (!db.CommitText("LevelState", text + std::string(++counter % 2, ' ')))
            state.SkipWithError("commit failed");
    state.counters["record bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SqliteCommitLevelRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
