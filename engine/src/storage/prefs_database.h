#pragma once
// The SQLite file behind a PrefsStore: opening with checks, loading, committing changes.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/prefs_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsDatabase {
public:
    using Changes = std::map<std::string, std::optional<PrefsValue>, std::less<>>;

    // Only Damaged files may be moved aside; every other failure leaves the file as it is.
    enum class OpenFailure {
        None,
        Busy,          // another connection holds a lock: the file may be fine
        Inaccessible,  // permissions, read-only media or folder, I/O trouble
        NewerVersion,  // written by a later version of the game (the player downgraded)
        OtherLayout,   // a version or table layout this game does not know: not ours to move
        Damaged,       // SQLite reports it corrupt or not a database, or its integrity check fails
    };

    // Waited on a lock held by another program before a read or save gives up.
    static constexpr int kBusyTimeoutMs = 2000;

    struct OpenResult {
        std::unique_ptr<PrefsDatabase> database;
        PrefsValues values;
        OpenFailure failure = OpenFailure::None;
        std::string error;
    };

    // `waitOnLocks` false: a lock held by another program fails the open at once (the
    // connection waits on locks as usual once it is open).
    static OpenResult Open(const std::filesystem::path& path, bool waitOnLocks = true);
    // The values of a file that cannot be opened for writing, read without changing it from a
    // "prefs" table that has at least our three columns; empty when nothing can be read.
    static PrefsValues ReadUntouched(const std::filesystem::path& path);
    // What an SQLite result code (extended or primary) says about the file.
    static OpenFailure Classify(int code);
    ~PrefsDatabase();

    // The lock wait this connection uses, as SQLite reports it.
    int BusyTimeoutMs();

    // One transaction: optionally empties the table, then applies every change.
    // Returns an error text on failure (the transaction is rolled back). When the disk is full,
    // the write-ahead log is checkpointed and truncated, so the next commit finds its space, and
    // so it is after every later commit. After a save that found the file locked, later saves
    // do not wait on the lock until one goes through.
    std::optional<std::string> Commit(bool clearFirst, const Changes& changes);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    explicit PrefsDatabase(sqlite3* db) : db_(db) {}

    static std::unique_ptr<PrefsDatabase> OpenConnection(const std::string& name, int flags,
                                                         int& code, bool waitOnLocks = true);
    std::optional<std::string> Configure();
    std::optional<std::string> CheckIntegrity();
    // Sets `empty` for a new file that still needs its table.
    std::optional<std::string> CheckSchema(bool& empty, OpenFailure& failure);
    std::optional<std::string> CheckColumns();
    // Version 0 is a new file only while it holds no table at all.
    std::optional<std::string> CheckNoTables();
    std::optional<std::string> PrepareStatements();
    // Rows that cannot be read are skipped with an error line.
    std::optional<std::string> LoadValues(PrefsValues& values);
    static void LoadRow(sqlite3_stmt* row, PrefsValues& values);

    Statement Prepare(const char* sql, std::string& error);
    std::optional<std::string> Execute(const char* sql);
    std::optional<std::string> Write(const std::string& key, const PrefsValue& value);
    std::optional<std::string> Erase(const std::string& key);
    std::optional<std::string> Run(sqlite3_stmt* statement);
    // The current error text; also remembers its code for telling a busy file from a bad one.
    std::string LastError();
    void RollBack();
    void EmptyTheLog();
    void WaitOnLocks(bool wait);

    sqlite3* db_;
    int lastCode_ = 0;
    // Set by a save that found the disk full; from then on the log is emptied after every save.
    bool diskTight_ = false;
    Statement selectAll_;
    Statement upsert_;
    Statement deleteOne_;
    Statement deleteAll_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
};

}  // namespace engine
