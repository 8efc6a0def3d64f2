// The power-loss suite's driver. It records the game's own saves (the transactions the
// preferences store commits while the game autoplays with pauses, mistakes, quits and
// relaunches), then replays them through the real preferences store on a file layer that cuts
// the power at a random write, truncation or sync, drops or tears what was written since the
// last sync, and checks what the store holds after reopening: an intact database, holding
// exactly the state of one save between the last one known synced and the one in flight, which
// the game itself reads without an error line. Prints its figures as a markdown section.
//
// Usage: power_cut_suite [--cuts N] [--seconds T] [--seed S] [--script FILE]

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/run_script.h"
#include "app/headless/run_session.h"
#include "app/headless/script_runner.h"
#include "engine/log/log.h"
#include "engine/storage/power_cut_files.h"
#include "engine/storage/prefs_store.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefsValue;
using engine::PrefsValues;
using testing_support::PowerCutFiles;

// Turns one autoplayed session into a list of save steps and the running state after each save,
// then replays that list once per power cut in a fresh folder. States are indexed by the number of
// saves made, so the values found after a cut can be placed by index against the counts the replay
// kept. The recorder is a process-wide singleton fed by SQLite callbacks; it must start before the
// game opens its store and stop before the replays, whose connections would otherwise add steps.
// The tallies gathered over the cuts become the printed section, and the failure list decides the
// exit code.
struct Options {
    int cuts = 300;
    // Counted in game time, as the session's elapsed() gives it, not in wall time.
    double seconds = 40;
    std::uint32_t seed = 1;
    std::string script;  // played before the autoplay, for the saves autoplay does not make
};

// One step of the game's save sequence: a committed transaction, or a quit and relaunch.
struct SaveStep {
    bool relaunch = false;
    // Keyed by name, so a key written twice in one transaction keeps only its last value.
    std::map<std::string, std::optional<PrefsValue>> changes;  // an empty optional: deleted
};

// ---- Recording the game's transactions ----------------------------------------------------

// Collects every transaction committed on the "prefs" table by any connection in this process,
// through SQLite's own hooks on each connection as it opens.
class TransactionRecorder {
public:
    // SQLite passes no context pointer to an auto extension, so OnOpen can reach the recorder only
    // through a single shared instance.
    static TransactionRecorder& Instance() {
        static TransactionRecorder recorder;
        return recorder;
    }
    void Start() {
        recording_ = true;
        // Takes effect for connections opened from here on; a store opened earlier would go
        // unrecorded.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&TransactionRecorder::OnOpen));
    }
    void Stop() {
        recording_ = false;
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&TransactionRecorder::OnOpen));
    }
    const std::vector<SaveStep>& steps() const { return steps_; }
    // The store's settings as its last connection reports them.
    const std::string& synchronous() const { return synchronous_; }
    const std::string& journalMode() const { return journalMode_; }
    const std::string& checkpointPages() const { return checkpointPages_; }
    // Reads them off the last connection opened (once the store has set it up).
    void ReadSettings() {
        if (!last_) return;
        static const char* const kSynchronousNames[] = {"OFF", "NORMAL", "FULL", "EXTRA"};
        std::string level = Pragma("PRAGMA synchronous");
        int number = level.empty() ? -1 : std::atoi(level.c_str());
        synchronous_ = number >= 0 && number <= 3 ? kSynchronousNames[number] : level;
        checkpointPages_ = Pragma("PRAGMA wal_autocheckpoint");
        journalMode_ = Pragma("PRAGMA journal_mode");
    }

private:
    static int OnOpen(sqlite3* db, const char**, const sqlite3_api_routines*) {
        TransactionRecorder& self = Instance();
        if (!self.recording_) return SQLITE_OK;
        // The first connection finds no steps and adds no marker. A later one means the game
        // closed its store and opened it again, so the replay must do the same at this point in
        // the sequence.
        if (!self.steps_.empty()) self.steps_.push_back(SaveStep{true, {}});
        self.last_ = db;
        // The preupdate hook is used because it can read the row's column values; SQLite's plain
        // update hook gives only the rowid.
        sqlite3_preupdate_hook(db, &TransactionRecorder::OnChange, &self);
        sqlite3_commit_hook(db, &TransactionRecorder::OnCommit, &self);
        sqlite3_rollback_hook(db, &TransactionRecorder::OnRollback, &self);
        return SQLITE_OK;
    }
    static void OnChange(void* context, sqlite3* db, int op, const char*, const char* table,
                         sqlite3_int64, sqlite3_int64) {
        auto& self = *static_cast<TransactionRecorder*>(context);
        if (std::string(table) != "prefs") return;
        sqlite3_value* key = nullptr;
        // A deleted row has old values but no new ones, so its key must be read from the old side.
        if (op == SQLITE_DELETE) {
            sqlite3_preupdate_old(db, 0, &key);
            self.open_[Text(key)] = std::nullopt;
            return;
        }
        sqlite3_value *kind = nullptr, *value = nullptr;
        // Inserts and updates both carry new values: column 0 is the key, column 1 the kind and
        // column 2 the value.
        sqlite3_preupdate_new(db, 0, &key);
        sqlite3_preupdate_new(db, 1, &kind);
        sqlite3_preupdate_new(db, 2, &value);
        switch (sqlite3_value_int(kind)) {
            case 0:
                self.open_[Text(key)] = PrefsValue(sqlite3_value_int(value));
                break;
            case 1:
                // SQLite keeps reals as doubles; narrowing restores the float type, which the
                // replay uses to choose SetFloat.
                self.open_[Text(key)] = PrefsValue(static_cast<float>(sqlite3_value_double(value)));
                break;
            default:
                self.open_[Text(key)] = PrefsValue(Text(value));
                break;
        }
    }
    static int OnCommit(void* context) {
        auto& self = *static_cast<TransactionRecorder*>(context);
        // A transaction that touched no prefs row adds no step, so the steps without a relaunch
        // mark match the game's saves one for one.
        if (!self.open_.empty()) self.steps_.push_back(SaveStep{false, std::move(self.open_)});
        // A moved-from map has unspecified contents, so it is emptied explicitly before the next
        // transaction.
        self.open_.clear();
        // Zero lets the commit go ahead; any other value would make SQLite roll it back.
        return 0;
    }
    static void OnRollback(void* context) {
        // Without this, changes that were undone would be credited to the next transaction that
        // commits.
        static_cast<TransactionRecorder*>(context)->open_.clear();
    }
    static std::string Text(sqlite3_value* value) {
        const unsigned char* text = sqlite3_value_text(value);
        // The length comes from SQLite rather than from a terminator, so text with embedded zero
        // bytes is kept whole. A NULL value gives an empty string.
        return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_value_bytes(value))
                    : std::string();
    }
    // Returns the first column of the first row, or an empty string if the statement fails or has
    // no rows. Finalizing a null statement does nothing, so the failure path needs no branch.
    std::string Pragma(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        std::string answer;
        if (sqlite3_prepare_v2(last_, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            answer = Text(sqlite3_column_value(statement, 0));
        sqlite3_finalize(statement);
        return answer;
    }

    bool recording_ = false;
    sqlite3* last_ = nullptr;
    // Changes of the transaction now in progress: moved into a step on commit, dropped on
    // rollback.
    std::map<std::string, std::optional<PrefsValue>> open_;
    std::vector<SaveStep> steps_;
    std::string synchronous_, journalMode_, checkpointPages_;
};

struct Recording {
    std::vector<SaveStep> steps;
    std::vector<PrefsValues> states;  // states[i]: after the first i transactions
    std::size_t levels = 0;
    int pauses = 0;
    int relaunches = 0;
    std::set<std::string> keys;
    std::string synchronous, journalMode, checkpointPages;
};

// The game autoplays for `seconds` of game time with a wrong bead now and then, goes to the
// background every fraction of a second and quits and relaunches every few pauses.
Recording RecordTheGame(const Options& options, const fs::path& folder) {
    TransactionRecorder& recorder = TransactionRecorder::Instance();
    // Must come before the session is built, since building it opens the store.
    recorder.Start();
    Recording recording;
    std::mt19937 random(options.seed);
    std::uniform_real_distribution<double> pauseGap(0.2, 0.8);
    {
        app::RunOptions runOptions;
        runOptions.dataDir = folder.string();
        runOptions.seed = options.seed;
        runOptions.mistakes = 0.08;
        app::RunSession run(runOptions);
        // Read while the first session's connection is open; after a relaunch or the end of the
        // block that handle would be gone.
        recorder.ReadSettings();
        if (!options.script.empty())
            app::ScriptRunner(run, app::RunScript::Load(options.script)).Run();
        run.SetPlaying(true);
        double nextPause = run.elapsed() + pauseGap(random);
        while (run.elapsed() < options.seconds) {
            run.Step();
            if (run.elapsed() < nextPause) continue;
            nextPause = run.elapsed() + pauseGap(random);
            // Every twelfth pause is a quit and relaunch instead of a trip to the background, and
            // it counts as a pause too: 36 pauses include 3 relaunches.
            if (++recording.pauses % 12 == 0) {
                run.Relaunch();
                // Autoplay is switched on again for the relaunched game.
                run.SetPlaying(true);
                ++recording.relaunches;
                continue;
            }
            run.Pause(true);
            run.Step();
            run.Pause(false);
        }
        recording.levels = run.playedCount();
    }
    // The session has been destroyed by now, so a save made while it closes is still recorded.
    recorder.Stop();
    recording.steps = recorder.steps();
    recording.synchronous = recorder.synchronous();
    recording.journalMode = recorder.journalMode();
    recording.checkpointPages = recorder.checkpointPages();
    PrefsValues state;
    // The empty store comes first, which makes the index equal to the number of saves made. Saves
    // {a=1} and {a=2} with a relaunch between them give three states: {}, {a=1}, {a=2}.
    recording.states.push_back(state);
    for (const SaveStep& step : recording.steps) {
        // A relaunch changes no values; a state pushed for it would shift the later indexes away
        // from the save count.
        if (step.relaunch) continue;
        for (const auto& [key, value] : step.changes) {
            recording.keys.insert(key);
            if (value)
                state.insert_or_assign(key, *value);
            else
                state.erase(key);
        }
        recording.states.push_back(state);
    }
    return recording;
}

// ---- Replaying under power cuts -----------------------------------------------------------

struct Replay {
    int completed = 0;      // saves that returned
    int durable = 0;        // saves known synced to the disk before the cut
    bool inFlight = false;  // a save had begun when the power went
    bool failedWithPowerOn = false;
};

// Plays the sequence on a store at `path` until the power goes (or to its end).
Replay PlayUntilTheCut(const std::vector<SaveStep>& steps, const fs::path& path,
                       PowerCutFiles& layer) {
    Replay replay;
    // SQLite names the write-ahead log after the database with "-wal" added. Syncs are asked for
    // by path, so the callers pass a path in a canonical folder.
    const std::string db = path.string(), wal = db + "-wal";
    auto store = std::make_unique<engine::PrefsStore>(engine::PrefsStore::Open(path));
    for (const SaveStep& step : steps) {
        // When the power went between saves, the loop ends here with inFlight still false.
        if (layer.IsOff()) break;
        if (step.relaunch) {
            // Closed before the next open, as in a real quit; assigning the new store directly
            // would open it while the old one was still open.
            store.reset();
            // A quit that went through folded the log into the synced database.
            if (!layer.IsOff()) replay.durable = replay.completed;
            store = std::make_unique<engine::PrefsStore>(engine::PrefsStore::Open(path));
            continue;
        }
        for (const auto& [key, value] : step.changes) {
            if (!value)
                store->DeleteKey(key);
            else if (const int* number = std::get_if<int>(&*value))
                store->SetInt(key, *number);
            else if (const float* real = std::get_if<float>(&*value))
                store->SetFloat(key, *real);
            else
                store->SetString(key, std::get<std::string>(*value));
        }
        // Taken just before the save, so a higher count afterwards shows which file this save
        // synced.
        int dbSyncs = layer.SyncsOf(db), walSyncs = layer.SyncsOf(wal);
        // Cleared only when the save returns true, so a save cut short leaves it set and its state
        // still counts as a possible outcome.
        replay.inFlight = true;
        if (!store->Save()) {
            // A failed save is expected once the power is off; with the power on it is reported as
            // a failed check.
            replay.failedWithPowerOn = !layer.IsOff();
            break;
        }
        replay.inFlight = false;
        // Say this is the ninth save. If the database was synced, durable becomes 9; if only the
        // log was, it becomes 8, unless it already stood higher; with no sync it stays as it was.
        ++replay.completed;
        // A checkpoint syncs the log, then the database: a synced database holds this save;
        // a synced log alone may have been the header of a log begun for it.
        if (layer.SyncsOf(db) > dbSyncs)
            replay.durable = replay.completed;
        else if (layer.SyncsOf(wal) > walSyncs)
            replay.durable = std::max(replay.durable, replay.completed - 1);
    }
    // Closes the store while the caller's file layer still exists, so the writes and syncs of
    // closing belong to the sequence and a cut can fall among them.
    store.reset();
    return replay;
}

std::string IntegrityCheck(const fs::path& path) {
    sqlite3* db = nullptr;
    // Also the answer when the database opens but the check cannot be prepared or gives no row.
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(path.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    // The handle is closed after a failed open as well, because SQLite usually allocates one even
    // then.
    sqlite3_close(db);
    return verdict;
}

bool MovedAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

// The game launched on the folder: the error lines it logged while reading its keys and
// playing a few seconds.
std::vector<std::string> GameErrorsOn(const fs::path& folder) {
    app::RunOptions runOptions;
    runOptions.dataDir = folder.string();
    runOptions.dumpPath = "kept";  // keeps the log lines; nothing is written
    std::vector<std::string> errors;
    {
        app::RunSession run(runOptions);
        run.SetPlaying(true);
        while (run.elapsed() < 3) run.Step();
        for (const engine::LogLine& line : run.logLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
}

struct Figures {
    int cuts = 0;
    // These three split the cuts whose values matched a saved state; together with notASave they
    // add up to cuts.
    int lastSave = 0, inFlightSave = 0, earlierSave = 0;
    int mostSavesLost = 0;
    // A cut counted in tooOld is also counted in one of the three above, since it did match a
    // state.
    int notASave = 0, tooOld = 0, damaged = 0, movedAside = 0, failedWithPowerOn = 0;
    int gameErrors = 0, statesLaunched = 0;
    std::int64_t operations = 0;
    PowerCutFiles::CutOutcome pieces;
    std::vector<std::string> failures;
};

void Fail(Figures& figures, int cut, const std::string& what) {
    // Only the first 20 messages are kept; the counters go on, and the exit code only asks whether
    // the list is empty.
    if (figures.failures.size() < 20)
        figures.failures.push_back("cut " + std::to_string(cut) + ": " + what);
}

void RunCuts(const Options& options, const Recording& recording, Figures& figures) {
    // How many places the sequence gives a cut, counted on one whole run.
    {
        testing_support::TempDir dry;
        PowerCutFiles layer;
        // No cut is set on this layer, so the whole sequence runs, including the final close.
        PlayUntilTheCut(recording.steps, fs::canonical(dry.path()) / "prefs.db", layer);
        figures.operations = layer.Operations();
    }
    // Derived from the seed so that the cuts do not repeat the random stream that spaced the
    // pauses; seed 1 gives 7936.
    std::mt19937 random(options.seed * 7919u + 17u);
    // The upper end lies one past the last operation. With 500 operations, 1 cuts before the first
    // and 501 lets the whole sequence through.
    std::uniform_int_distribution<std::int64_t> place(1, figures.operations + 1);
    std::set<int> launched;
    for (int cut = 1; cut <= options.cuts; ++cut) {
        // A fresh folder for each cut, so nothing left by an earlier one can be mistaken for a
        // saved state.
        testing_support::TempDir dir;
        const fs::path folder = fs::canonical(dir.path());
        const fs::path path = folder / "prefs.db";
        Replay replay;
        {
            PowerCutFiles layer;
            layer.CutBefore(place(random));
            replay = PlayUntilTheCut(recording.steps, path, layer);
            // Decides what survives of the unsynced writes, so it must follow the replay, which
            // has closed its store by then.
            PowerCutFiles::CutOutcome outcome = layer.Cut(random);
            figures.pieces.keptPieces += outcome.keptPieces;
            figures.pieces.droppedPieces += outcome.droppedPieces;
            figures.pieces.tornPieces += outcome.tornPieces;
            figures.pieces.sizesRestored += outcome.sizesRestored;
        }
        ++figures.cuts;
        if (replay.failedWithPowerOn) {
            ++figures.failedWithPowerOn;
            Fail(figures, cut, "a save failed with the power on");
        }
        PrefsValues values;
        bool fileBacked;
        {
            // The block closes this store before the integrity check opens the same database.
            engine::PrefsStore store = engine::PrefsStore::Open(path);
            values = store.values();
            fileBacked = store.IsFileBacked();
        }
        if (!fileBacked) Fail(figures, cut, "the reopened store runs in memory");
        if (MovedAside(folder)) ++figures.movedAside;
        std::string verdict = IntegrityCheck(path);
        if (verdict != "ok") {
            ++figures.damaged;
            Fail(figures, cut, "integrity check: " + verdict);
        }
        // A save in flight may have reached the disk although it never returned, so its state is
        // allowed too: 7 completed and one in flight make 8 the newest.
        const int newest = replay.completed + (replay.inFlight ? 1 : 0);
        int found = -1;
        // Searches from the newest state down, so when two saves left equal values the later one
        // is taken and no loss is counted that cannot be seen.
        for (int i = std::min<int>(newest, int(recording.states.size()) - 1); i >= 0 && found < 0;
             --i)
            if (recording.states[i] == values) found = i;
        if (found < 0) {
            ++figures.notASave;
            Fail(figures, cut,
                 "the store holds no state the game saved (" + std::to_string(values.size()) +
                     " keys)");
            // With no matching state there is no index to compare, and the game is not launched on
            // this folder.
            continue;
        }
        // With 10 saves completed and 8 known synced, coming back with 8 is an allowed loss of
        // two, while 7 fails this check.
        if (found < replay.durable) {
            ++figures.tooOld;
            Fail(figures, cut,
                 "save " + std::to_string(found) + " came back, but save " +
                     std::to_string(replay.durable) + " had been synced");
        }
        if (found == replay.completed)
            ++figures.lastSave;
        else if (found > replay.completed)
            ++figures.inFlightSave;
        else {
            ++figures.earlierSave;
            figures.mostSavesLost = std::max(figures.mostSavesLost, replay.completed - found);
        }
        // Each state the store came back with is read once by the game itself.
        if (launched.insert(found).second) {
            ++figures.statesLaunched;
            // Runs last for the cut, because the launched game plays on in this folder and may
            // change the values and files checked above.
            for (const std::string& error : GameErrorsOn(folder)) {
                ++figures.gameErrors;
                Fail(figures, cut,
                     "the game read save " + std::to_string(found) + " with an error: " + error);
            }
        }
    }
}

void PrintSection(const Options& options, const Recording& recording, const Figures& figures) {
    // One less than the states, as the first is the empty store from before any save.
    int transactions = int(recording.states.size()) - 1;
    std::ostringstream keys;
    for (const std::string& key : recording.keys)
        keys << (keys.tellp() ? ", " : "") << '"' << key << '"';
    // The sentence saying that nothing worse happened is printed only when tooOld, notASave and
    // damaged are all zero; otherwise the text points to the failed checks.
    std::cout << "## Power loss\n\n"
              << "The game's own saves were recorded from " << options.seconds << " s of play ("
              << (options.script.empty()
                      ? ""
                      : "a script's purchase, unlocked level and daily reward, then autoplay: ")
              << recording.levels << " levels ended, " << recording.pauses << " pauses, "
              << recording.relaunches << " quits and relaunches): " << transactions
              << " transactions over the keys " << keys.str() << ". "
              << "They were replayed through the preferences store on a test file layer that "
                 "cut the power before a random one of the sequence's "
              << figures.operations << " writes, truncations and syncs (seed " << options.seed
              << "); at each cut every piece written since its file's last sync was kept, "
                 "dropped or torn at random, and a size changed since then could come back. "
                 "The store was reopened, its database checked with `PRAGMA integrity_check`, "
                 "its values compared with every state the game saved, and the game launched on "
                 "each state it came back with.\n\n"
              << "**What a power cut can cost.** The store runs SQLite with `journal_mode="
              << recording.journalMode << "` and `synchronous=" << recording.synchronous
              << "` (as its connection reports them). A save is one transaction, written to the "
                 "log without waiting for the disk; the log is synced only when it is folded "
                 "into the database, which happens once it holds "
              << recording.checkpointPages
              << " pages and when the game quits. A power cut (or a crash of the whole system) "
                 "can therefore lose the saves made since the last fold (in these cuts, at "
                 "most the last "
              << figures.mostSavesLost << ")."
              << (figures.tooOld + figures.notASave + figures.damaged == 0
                      ? " It never lost part of a save, never brought back a save older than the "
                        "last fold, and never damaged the file (the figures below)."
                      : " In these cuts the store did worse: see the failed checks below.")
              << " A crash or kill of the game alone loses no finished save.\n\n"
              << "| power cuts | " << figures.cuts << " |\n|---|---|\n"
              << "| came back with the last completed save | " << figures.lastSave << " |\n"
              << "| came back with the save in flight at the cut | " << figures.inFlightSave
              << " |\n"
              << "| came back with an earlier save (saves since the last sync lost) | "
              << figures.earlierSave << " (at most " << figures.mostSavesLost << " saves) |\n"
              << "| came back older than the last synced save | " << figures.tooOld << " |\n"
              << "| came back with a mix of saves, or none the game made | " << figures.notASave
              << " |\n"
              << "| failed the integrity check | " << figures.damaged << " |\n"
              << "| moved aside as damaged and started afresh | " << figures.movedAside << " |\n"
              << "| pieces written since the last sync: kept / dropped / torn | "
              << figures.pieces.keptPieces << " / " << figures.pieces.droppedPieces << " / "
              << figures.pieces.tornPieces << " |\n"
              << "| files that came back at their last synced size | "
              << figures.pieces.sizesRestored << " |\n"
              << "| states the game relaunched on / error lines it logged | "
              << figures.statesLaunched << " / " << figures.gameErrors << " |\n\n";
    if (figures.failures.empty()) {
        std::cout << "Every cut passed.\n";
    } else {
        std::cout << "Failed checks:\n\n";
        for (const std::string& failure : figures.failures) std::cout << "- " << failure << "\n";
    }
}

bool Parse(int argc, char** argv, Options& options) {
    // Reads names and values in pairs and stops before a name without a value; the parity test at
    // the end then rejects it. "--cuts 50" makes argc 3 and passes, "--cuts" alone makes it 2 and
    // fails.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i], value = argv[i + 1];
        if (name == "--cuts")
            options.cuts = std::stoi(value);
        else if (name == "--seconds")
            options.seconds = std::stod(value);
        else if (name == "--seed")
            options.seed = static_cast<std::uint32_t>(std::stoul(value));
        else if (name == "--script")
            options.script = value;
        else
            return false;
    }
    return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr << "usage: power_cut_suite [--cuts N] [--seconds T] [--seed S] [--script FILE]\n";
        return 2;
    }
    // Used for the recording only; each replay makes a folder of its own.
    testing_support::TempDir recordingDir;
    Recording recording = RecordTheGame(options, recordingDir.path());
    // Keeps the store's log lines off the terminal while the power fails under it.
    auto quiet = engine::LogCapture::Install();
    Figures figures;
    RunCuts(options, recording, figures);
    quiet->Uninstall();
    PrintSection(options, recording, figures);
    // Exits with 0 when every check passed and 1 when at least one failed; wrong arguments have
    // already returned 2.
    return figures.failures.empty() ? 0 : 1;
}
