#pragma once
// Persistent player preferences: int, float and string values by key.
//
// Every value lives in memory, so reads never touch the disk. Changes (sets and deletes) stay
// pending until Save(), which commits all of them in one SQLite transaction. Opening never fails:
// only a file SQLite reports damaged is moved aside and replaced by a fresh store; a file that is
// locked, read-only, unreadable, from a newer version of the game or of a schema version or table
// layout this game does not know is left untouched, what can be read of it is read, and the store
// runs in memory (said once in the log). A file that was locked or could not be written is tried
// again at every save; once it opens, that save writes every value the store holds. A row that cannot be read is skipped with an error line. A lock held by
// another program is waited on for up to 2 s. Main thread only.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The alternative's index is the kind stored next to each value in the database.
using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

class PrefsDatabase;

class PrefsStore {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    // Opens (or creates) the database at `path`. `now` stamps the name a broken file is moved to.
    static PrefsStore Open(
        const std::filesystem::path& path,
        WallClock now = [] { return std::chrono::system_clock::now(); });
    // A store that keeps everything in memory; Save() succeeds and writes nothing.
    static PrefsStore InMemory();

    PrefsStore(PrefsStore&& other) noexcept;
    PrefsStore& operator=(PrefsStore&& other) noexcept;
    ~PrefsStore();

    // A key stored with another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    // Every key with its value as the game sees it (saved or pending), for diagnostics.
    const PrefsValues& values() const { return values_; }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every change since the last successful save. On failure the changes stay pending
    // for the next call and false is returned; the error is logged at the first failure only,
    // until a save succeeds again. A full disk makes the file give back its log's space, so the
    // next save can go through.
    bool Save();

    bool HasUnsavedChanges() const { return clearAllPending_ || !pending_.empty(); }
    // False for InMemory() and for a store that fell back to memory because no file was usable.
    bool IsFileBacked() const { return database_ != nullptr; }

private:
    explicit PrefsStore(std::unique_ptr<PrefsDatabase> database, PrefsValues values = {});

    template <typename T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, PrefsValue value);
    // For a store in memory whose file may become usable: opens it if it now can be, and makes
    // every value pending, so the save that follows writes the whole state.
    void TryTheFileAgain();

    PrefsValues values_;
    // Keys changed since the last save; an empty optional marks a delete.
    std::map<std::string, std::optional<PrefsValue>, std::less<>> pending_;
    bool clearAllPending_ = false;
    // Saves failed since the last one that succeeded.
    int failedSaves_ = 0;
    std::unique_ptr<PrefsDatabase> database_;
    // The file a store in memory tries again at each save (empty: none).
    std::filesystem::path retryPath_;
};

}  // namespace engine
