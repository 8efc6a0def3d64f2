#include "prefs_database.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/log/log.h"

namespace engine {

namespace {

// Must equal the user_version number written out in kCreateSchema, or a newly created file would
// be rejected the next time it is opened.
constexpr int kSchemaVersion = 1;
// Table and version are set in one transaction, so an interrupted creation leaves version 0 and no
// table, which CheckSchema again takes for a new file. The value column has no declared type on
// purpose of storage: SQLite then keeps the bound type, and a float 2.0 comes back as
// SQLITE_FLOAT, as LoadRow expects.
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
    "PRAGMA user_version = 1;"
    "COMMIT;";

constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";

// The log is folded into the database once it holds this many pages (64 KB), after a commit.
constexpr const char* kLogCheckpointPages = "PRAGMA wal_autocheckpoint = 16";

// Saved in the kind column. Write takes the number from PrefsValue's index(), so this order has to
// match the variant's alternatives, and changing it would misread existing rows.
enum Kind { kIntKind = 0, kFloatKind = 1, kStringKind = 2 };

void SkipRow(const std::string& why) {
    Log::Error("Preferences: skipped a stored row (" + why + "); the other values are kept");
}

// The text is fetched before its size because fetching may convert the value and change the byte
// count. Using that count keeps text with embedded zero bytes whole; a NULL column gives an empty
// string.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       sqlite3_column_bytes(statement, column));
}

}  // namespace

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsDatabase::OpenFailure PrefsDatabase::Classify(int code) {
    // Extended codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and
    // 517 & 0xff is 5, SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_OK:
            return OpenFailure::None;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return OpenFailure::Busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return OpenFailure::Damaged;
        default:  // CANTOPEN, PERM, READONLY, AUTH, IOERR, FULL, NOMEM, ...
            return OpenFailure::Inaccessible;
    }
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenConnection(const std::string& name, int flags,
                                                             int& code, bool waitOnLocks) {
    sqlite3* raw = nullptr;
    code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(raw));
    if (raw) {
        sqlite3_extended_result_codes(raw, 1);
        database->WaitOnLocks(waitOnLocks);
    }
    return database;
}

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::filesystem::path& path,
                                              bool waitOnLocks) {
    OpenResult result;
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        result.failure = OpenFailure::Damaged;
        result.error = "a folder, not a database";
        return result;
    }
    int code = SQLITE_OK;
    std::unique_ptr<PrefsDatabase> database =
        OpenConnection(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, code,
                       waitOnLocks);
    if (code != SQLITE_OK) {
        result.failure = Classify(code);
        result.error = database->db_ ? database->LastError() : sqlite3_errstr(code);
        return result;
    }
    // SQLite quietly opens a file it may not write read-only; saves would then fail every time.
    if (sqlite3_db_readonly(database->db_, "main") == 1) {
        result.failure = OpenFailure::Inaccessible;
        result.error = "the file is read-only";
        return result;
    }

    // A file that turns out not to be ours is checked before anything is written to it.
    bool empty = false;
    OpenFailure schemaFailure = OpenFailure::None;
    std::optional<std::string> error = database->CheckIntegrity();
    if (!error) error = database->CheckSchema(empty, schemaFailure);
    if (!error) error = database->Configure();
    if (!error && empty) error = database->Execute(kCreateSchema);
    if (!error) error = database->PrepareStatements();
    if (!error) error = database->LoadValues(result.values);
    if (error) {
        // lastCode_ is 0 when SQLite itself had no complaint: past the schema check that leaves
        // the integrity check's verdict, which is damage.
        result.failure = schemaFailure != OpenFailure::None ? schemaFailure
                         : database->lastCode_ == SQLITE_OK ? OpenFailure::Damaged
                                                            : Classify(database->lastCode_);
        result.error = *error;
        result.values.clear();
        return result;
    }
    if (!waitOnLocks) database->WaitOnLocks(true);
    result.database = std::move(database);
    return result;
}

PrefsValues PrefsDatabase::ReadUntouched(const std::filesystem::path& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return {};
    // Read-only first, so rows still in the write-ahead log are seen; where even that needs a
    // write (no shared-memory file can be made), read the main file as it stands.
    for (const char* options : {"?mode=ro", "?immutable=1"}) {
        std::string uri = "file:" + path.string() + options;
        int code = SQLITE_OK;
        std::unique_ptr<PrefsDatabase> database =
            OpenConnection(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, code);
        if (code != SQLITE_OK) continue;
        std::string prepareError;
        PrefsValues values;
        std::optional<std::string> error = database->CheckIntegrity();
        if (!error && !(database->selectAll_ = database->Prepare(kSelectAll, prepareError)))
            error = prepareError;
        if (!error) error = database->LoadValues(values);
        if (!error) return values;
    }
    return {};
}

int PrefsDatabase::BusyTimeoutMs() {
    std::string error;
    Statement timeout = Prepare("PRAGMA busy_timeout", error);
    if (!timeout || sqlite3_step(timeout.get()) != SQLITE_ROW) return -1;
    return sqlite3_column_int(timeout.get(), 0);
}

// The statements go first because sqlite3_close refuses to close a connection that still has one;
// as members they would otherwise be finalized only after this body.
PrefsDatabase::~PrefsDatabase() {
    selectAll_.reset();
    upsert_.reset();
    deleteOne_.reset();
    deleteAll_.reset();
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    sqlite3_close(db_);
}

std::optional<std::string> PrefsDatabase::Commit(bool clearFirst, const Changes& changes) {
    std::optional<std::string> error = Run(begin_.get());
    if (!error && clearFirst) error = Run(deleteAll_.get());
    for (auto it = changes.begin(); !error && it != changes.end(); ++it)
        error = it->second ? Write(it->first, *it->second) : Erase(it->first);
    if (!error) error = Run(commit_.get());
    if (error) {
        bool diskFull = (lastCode_ & 0xff) == SQLITE_FULL;
        bool locked = Classify(lastCode_) == OpenFailure::Busy;
        RollBack();
        // A game saves several times at every pause: waiting out the lock at each would freeze
        // it for seconds every time. Once a lock has been waited out, later saves try without
        // waiting, until one goes through.
        if (locked) WaitOnLocks(false);
        if (diskFull) {
            // The disk is nearly full: the log gives its space back now, should this fail the
            // next failed save tries again, and after every save from now on it is emptied.
            diskTight_ = true;
            EmptyTheLog();
        }
    } else {
        WaitOnLocks(true);
        if (diskTight_) EmptyTheLog();
    }
    return error;
}

void PrefsDatabase::WaitOnLocks(bool wait) {
    sqlite3_busy_timeout(db_, wait ? kBusyTimeoutMs : 0);
}

void PrefsDatabase::EmptyTheLog() {
    // Folds the log into the database and truncates it to nothing.
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::optional<std::string> PrefsDatabase::Configure() {
    std::string error;
    Statement journal = Prepare("PRAGMA journal_mode = WAL", error);
    if (!journal) return error;
    if (sqlite3_step(journal.get()) != SQLITE_ROW) return LastError();
    std::string mode = ColumnText(journal.get(), 0);
    if (mode != "wal") {
        // WAL needs files beside the database; a folder that refuses them is not damage.
        lastCode_ = SQLITE_CANTOPEN;
        return "journal mode stays \"" + mode + "\"";
    }
    // With WAL, NORMAL loses no committed transaction when the process dies, only on power loss.
    if (std::optional<std::string> synchronousError = Execute("PRAGMA synchronous = NORMAL"))
        return synchronousError;
    // SQLite's own default lets the log grow to a thousand pages (4 MB) before it is folded into
    // the database, more than a small disk may hold for it; and a log that filled the disk could
    // not be folded in where that needs the database file to grow.
    return Execute(kLogCheckpointPages);
}

// A bad verdict is no SQLite error, so lastCode_ stays 0 and Open reports Damaged. A failing step
// does set the code, which keeps a locked file Busy.
std::optional<std::string> PrefsDatabase::CheckIntegrity() {
    std::string error;
    Statement check = Prepare("PRAGMA quick_check", error);
    if (!check) return error;
    if (sqlite3_step(check.get()) != SQLITE_ROW) return LastError();
    std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") return "integrity check failed: " + verdict;
    return std::nullopt;
}

std::optional<std::string> PrefsDatabase::CheckSchema(bool& empty, OpenFailure& failure) {
    std::string error;
    Statement version = Prepare("PRAGMA user_version", error);
    if (!version) return error;
    if (sqlite3_step(version.get()) != SQLITE_ROW) return LastError();
    int userVersion = sqlite3_column_int(version.get(), 0);
    if (userVersion > kSchemaVersion) {
        failure = OpenFailure::NewerVersion;
        return "schema version " + std::to_string(userVersion) + " is newer than " +
               std::to_string(kSchemaVersion);
    }
    std::optional<std::string> layoutError;
    if (userVersion == kSchemaVersion)
        layoutError = CheckColumns();
    else if (userVersion != 0)
        layoutError = "unknown schema version " + std::to_string(userVersion);
    else
        layoutError = CheckNoTables();
    empty = !layoutError && userVersion == 0;
    // A layout we do not know is somebody's data, so it is left as it is; a complaint of SQLite's
    // own while looking is judged by its code.
    if (layoutError && lastCode_ == SQLITE_OK) failure = OpenFailure::OtherLayout;
    return layoutError;
}

std::optional<std::string> PrefsDatabase::CheckNoTables() {
    std::string error;
    Statement tables = Prepare("SELECT count(*) FROM sqlite_master", error);
    if (!tables) return error;
    if (sqlite3_step(tables.get()) != SQLITE_ROW) return LastError();
    if (sqlite3_column_int(tables.get(), 0) != 0)
        return "schema version 0, but the file already holds tables";
    return std::nullopt;
}

std::optional<std::string> PrefsDatabase::CheckColumns() {
    std::string error;
    // A missing table gives no rows and no error, so it fails the comparison below, just like
    // extra, renamed or reordered columns.
    Statement info = Prepare("SELECT name FROM pragma_table_info('prefs') ORDER BY cid", error);
    if (!info) return error;
    std::vector<std::string> columns;
    int code;
    while ((code = sqlite3_step(info.get())) == SQLITE_ROW)
        columns.push_back(ColumnText(info.get(), 0));
    if (code != SQLITE_DONE) return LastError();
    if (columns != std::vector<std::string>{"key", "kind", "value"})
        return "table \"prefs\" is missing or has other columns";
    return std::nullopt;
}

// The chain stops at the first statement that cannot be prepared, and error then holds its text.
std::optional<std::string> PrefsDatabase::PrepareStatements() {
    std::string error;
    if (!(selectAll_ = Prepare(kSelectAll, error)) ||
        !(upsert_ = Prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)",
                            error)) ||
        !(deleteOne_ = Prepare("DELETE FROM prefs WHERE key = ?1", error)) ||
        !(deleteAll_ = Prepare("DELETE FROM prefs", error)) ||
        !(begin_ = Prepare("BEGIN IMMEDIATE", error)) || !(commit_ = Prepare("COMMIT", error)) ||
        !(rollback_ = Prepare("ROLLBACK", error)))
        return error;
    return std::nullopt;
}

std::optional<std::string> PrefsDatabase::LoadValues(PrefsValues& values) {
    sqlite3_stmt* row = selectAll_.get();
    int code;
    while ((code = sqlite3_step(row)) == SQLITE_ROW) LoadRow(row, values);
    // Makes the statement ready for another run. After a failed step, sqlite3_reset reports the
    // same error again, so LastError still finds it.
    sqlite3_reset(row);
    if (code != SQLITE_DONE) return LastError();
    return std::nullopt;
}

// SQLite does not hold a cell to its column's declared type, and its column functions convert
// silently. Each cell's real type is therefore checked before reading, and a mismatch skips just
// this row.
void PrefsDatabase::LoadRow(sqlite3_stmt* row, PrefsValues& values) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
        SkipRow("a key that is not text");
        return;
    }
    std::string key = ColumnText(row, 0);
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        SkipRow("no kind for \"" + key + "\"");
        return;
    }
    sqlite3_int64 kind = sqlite3_column_int64(row, 1);
    int type = sqlite3_column_type(row, 2);
    if (kind == kIntKind && type == SQLITE_INTEGER) {
        sqlite3_int64 number = sqlite3_column_int64(row, 2);
        // SQLite integers have 64 bits: with a 32-bit int, a stored 3000000000 is above 2147483647
        // and is skipped, not cut down to a wrong number.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            SkipRow("int value out of range for \"" + key + "\"");
        else
            values.insert_or_assign(std::move(key), static_cast<int>(number));
    } else if (kind == kFloatKind && (type == SQLITE_FLOAT || type == SQLITE_NULL)) {
        // SQLite stores a NaN as NULL.
        float number = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                           : static_cast<float>(sqlite3_column_double(row, 2));
        values.insert_or_assign(std::move(key), number);
    } else if (kind == kStringKind && type == SQLITE_TEXT) {
        values.insert_or_assign(std::move(key), ColumnText(row, 2));
    } else {
        SkipRow("unexpected value type for \"" + key + "\"");
    }
}

// On failure the returned Statement is empty and error is set; on success error is left alone.
PrefsDatabase::Statement PrefsDatabase::Prepare(const char* sql, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) error = LastError();
    return Statement(statement);
}

// Runs several statements in a row and stops at the first failure. If kCreateSchema stops halfway,
// Open drops the connection, and closing it rolls the open transaction back.
std::optional<std::string> PrefsDatabase::Execute(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return LastError();
    return std::nullopt;
}

// SQLITE_STATIC makes SQLite use the caller's bytes without copying, so key and value must stay
// alive until Run has stepped the statement and cleared its bindings. A float widens to double
// exactly and so reads back unchanged.
std::optional<std::string> PrefsDatabase::Write(const std::string& key, const PrefsValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 3, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return Run(statement);
}

// Deleting a key that has no row counts as success.
std::optional<std::string> PrefsDatabase::Erase(const std::string& key) {
    sqlite3_stmt* statement = deleteOne_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Run(statement);
}

// For statements that return no rows, so anything but SQLITE_DONE is an error. The error is read
// before the reset; clearing the bindings then drops the pointers to the caller's strings.
std::optional<std::string> PrefsDatabase::Run(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    std::optional<std::string> error;
    if (code != SQLITE_DONE) error = LastError();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return error;
}

// Call it right after the failure, as the next SQLite call on this connection may overwrite both
// code and text.
std::string PrefsDatabase::LastError() {
    lastCode_ = sqlite3_extended_errcode(db_);
    return sqlite3_errmsg(db_);
}

void PrefsDatabase::RollBack() {
    // SQLite ends the transaction itself after some errors, such as a full disk. Autocommit is
    // then on again, and another ROLLBACK would only fail.
    if (sqlite3_get_autocommit(db_) == 0) Run(rollback_.get());
}

}  // namespace engine
