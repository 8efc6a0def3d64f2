/*
 * Keeps game preferences in memory and writes them to SQLite in batches. Reads are answered from
 * values_, while each change also goes into pending_, which Save hands to PrefsDatabase::Commit as
 * one transaction. Open decides what happens to a file it cannot use: a damaged one is renamed and
 * replaced, others are read without being changed and the store runs without a database. If such a
 * failure may pass, retryPath_ is set and a later Save tries the file again.
 */
#include "engine/storage/prefs_store.h"

#include <ctime>
#include <system_error>

#include "engine/log/log.h"
#include "engine/time/time_format.h"
#include "prefs_database.h"

namespace engine {

namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// UTC, so the name does not depend on the device's time zone: "20261223-012233".
std::string TimeStamp(std::chrono::system_clock::time_point when) {
    return FormatUtc(when, "%Y%m%d-%H%M%S");
}

// Does not follow links, so a dangling link counts as existing. So does a path whose status cannot
// be read, because that yields a type other than not_found.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    return std::filesystem::path(path.string() + suffix);
}

// Moves the file and its SQLite side files out of the way; returns the new name of the main file.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::chrono::system_clock::time_point now) {
    // A second file moved within the same second gets a number: ".corrupt-20261223-012233", then
    // ".corrupt-20261223-012233-2".
    std::string base = ".corrupt-" + TimeStamp(now);
    std::filesystem::path aside = WithSuffix(path, base);
    for (int attempt = 2; Exists(aside); ++attempt)
        aside = WithSuffix(path, base + "-" + std::to_string(attempt));

    // The main file goes first: if it cannot be renamed, its side files still lie beside it under
    // matching names.
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) return std::nullopt;
    // SQLite finds these files by the database's name plus the suffix, so they must follow the new
    // name. A "-wal" left behind would sit next to the fresh database made at the old path.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        if (!Exists(WithSuffix(path, side))) continue;
        std::filesystem::rename(WithSuffix(path, side), WithSuffix(aside, side), error);
    }
    return aside;
}

void LogKeptUntouched(const std::filesystem::path& path, PrefsDatabase::OpenFailure failure,
                      const std::string& error, std::size_t valuesRead) {
    std::string why;
    switch (failure) {
        case PrefsDatabase::OpenFailure::Busy:
            why = " is in use (";
            break;
        case PrefsDatabase::OpenFailure::NewerVersion:
            why = " was written by a newer version of the game (";
            break;
        case PrefsDatabase::OpenFailure::OtherLayout:
            why = " has a layout this version of the game does not know (";
            break;
        default:
            why = " cannot be opened for writing (";
            break;
    }
    Log::Error("Preferences file " + Quoted(path) + why + error + "); left it untouched, read " +
               std::to_string(valuesRead) + " stored values and keeping preferences in memory only");
}

// These failures can end while the game runs; the others come from what the file itself is.
bool MayPass(PrefsDatabase::OpenFailure failure) {
    return failure == PrefsDatabase::OpenFailure::Busy ||
           failure == PrefsDatabase::OpenFailure::Inaccessible;
}

}  // namespace

PrefsStore PrefsStore::Open(const std::filesystem::path& path, WallClock now) {
    PrefsDatabase::OpenResult opened = PrefsDatabase::Open(path);
    if (opened.database) return PrefsStore(std::move(opened.database), std::move(opened.values));
    if (opened.failure != PrefsDatabase::OpenFailure::Damaged) {
        PrefsValues values = PrefsDatabase::ReadUntouched(path);
        LogKeptUntouched(path, opened.failure, opened.error, values.size());
        // A lock, a read-only folder or a full disk may pass; another version's file stays ours
        // to leave alone, and so does a file none of whose values could be read, whose progress
        // the game's would replace.
        bool retry = MayPass(opened.failure) && (!values.empty() || !Exists(path));
        // Without a database the store still serves the values that were read.
        PrefsStore store(nullptr, std::move(values));
        // A missing file qualifies even with no values read, since there is nothing in it to
        // overwrite.
        if (retry) store.retryPath_ = path;
        return store;
    }

    std::optional<std::filesystem::path> aside;
    if (Exists(path)) aside = MoveAside(path, now());
    if (aside) {
        Log::Error("Preferences file " + Quoted(path) + " could not be used (" + opened.error +
                   "); moved it to " + Quoted(*aside) + " and started afresh");
        // The path is free now, so this creates a new, empty database. If that fails too,
        // opened.error below holds the second reason, not the first.
        opened = PrefsDatabase::Open(path);
        if (opened.database) return PrefsStore(std::move(opened.database));
    }
    Log::Error("Preferences file " + Quoted(path) + " cannot be opened (" + opened.error +
               "); keeping preferences in memory only");
    return InMemory();
}

PrefsStore PrefsStore::InMemory() {
    return PrefsStore(nullptr);
}

PrefsStore::PrefsStore(std::unique_ptr<PrefsDatabase> database, PrefsValues values)
    : values_(std::move(values)), database_(std::move(database)) {}

// Defaulted here because destroying the unique_ptr needs PrefsDatabase as a complete type.
PrefsStore::PrefsStore(PrefsStore&& other) noexcept = default;
PrefsStore& PrefsStore::operator=(PrefsStore&& other) noexcept = default;
PrefsStore::~PrefsStore() = default;

// No conversion between types: a key set to the int 3 gives GetFloat its default, just like a
// missing key.
template <typename T>
T PrefsStore::Get(std::string_view key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    return Get<int>(key, defaultValue);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue));
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PrefsStore::Set(std::string_view key, PrefsValue value) {
    // Copied here first, because the next line moves the value away.
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

bool PrefsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// An unknown key queues nothing. For a known one the empty optional replaces any unsaved value,
// and Commit turns it into a row deletion.
void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

// Earlier changes can be dropped because Commit empties the table before applying pending_. Values
// set after this call are queued anew and survive.
void PrefsStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    clearAllPending_ = true;
}

void PrefsStore::TryTheFileAgain() {
    // Does not wait on a lock, as this runs inside Save and would stall it for up to
    // kBusyTimeoutMs.
    PrefsDatabase::OpenResult opened = PrefsDatabase::Open(retryPath_, false);
    if (!opened.database) {
        // A failure that will not pass ends the retries, and the store stays in memory.
        if (!MayPass(opened.failure)) retryPath_.clear();
        return;
    }
    Log::Info("Preferences file " + Quoted(retryPath_) +
              " can be used again; saving every value the game holds to it");
    database_ = std::move(opened.database);
    retryPath_.clear();
    // The table is replaced as a whole by values_. Clearing it first also removes rows whose keys
    // were deleted while no database was open.
    clearAllPending_ = true;
    pending_.clear();
    for (const auto& [key, value] : values_) pending_.emplace(key, value);
}

bool PrefsStore::Save() {
    // Must precede the check for changes: a successful retry queues every value, even if nothing
    // changed since the last save.
    if (!database_ && !retryPath_.empty()) TryTheFileAgain();
    if (!HasUnsavedChanges()) return true;
    if (database_) {
        std::optional<std::string> error = database_->Commit(clearAllPending_, pending_);
        if (error) {
            // Said once: on a full disk every save of the session may fail until space returns.
            if (failedSaves_++ == 0)
                Log::Error("Saving preferences failed (" + *error +
                           "); progress could not be saved, changes kept for the next save");
            // pending_ and clearAllPending_ stay as they are, so the next save repeats the
            // rolled-back transaction together with any newer changes.
            return false;
        }
        if (failedSaves_ > 0)
            Log::Info("Saving preferences works again after " + std::to_string(failedSaves_) +
                      " failed saves; every kept change is saved");
        failedSaves_ = 0;
    }
    // Also reached without a database. Nothing is lost to a later retry, which rebuilds pending_
    // from values_.
    pending_.clear();
    clearAllPending_ = false;
    return true;
}

}  // namespace engine
