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

    enum class OpenFailure {
        None,
        Busy,      // another connection holds a lock: the file may be fine, leave it alone
        Unusable,  // cannot be opened, corrupt, or not our schema
    };

    struct OpenResult {
        std::unique_ptr<PrefsDatabase> database;
        PrefsValues values;
        OpenFailure failure = OpenFailure::None;
        std::string error;
    };

    static OpenResult Open(const std::filesystem::path& path);
    ~PrefsDatabase();

    // One transaction: optionally empties the table, then applies every change.
    // Returns an error text on failure (the transaction is rolled back).
    std::optional<std::string> Commit(bool clearFirst, const Changes& changes);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    explicit PrefsDatabase(sqlite3* db) : db_(db) {}

    std::optional<std::string> Configure();
    std::optional<std::string> CheckIntegrity();
    // Sets `empty` for a new file that still needs its table.
    std::optional<std::string> CheckSchema(bool& empty);
    std::optional<std::string> CheckColumns();
    std::optional<std::string> PrepareStatements();
    std::optional<std::string> LoadValues(PrefsValues& values);

    Statement Prepare(const char* sql, std::string& error);
    std::optional<std::string> Execute(const char* sql);
    std::optional<std::string> Write(const std::string& key, const PrefsValue& value);
    std::optional<std::string> Erase(const std::string& key);
    std::optional<std::string> Run(sqlite3_stmt* statement);
    // The current error text; also remembers its code for telling a busy file from a bad one.
    std::string LastError();
    void RollBack();

    sqlite3* db_;
    int lastCode_ = 0;
    Statement selectAll_;
    Statement upsert_;
    Statement deleteOne_;
    Statement deleteAll_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
};

}  // namespace engine
