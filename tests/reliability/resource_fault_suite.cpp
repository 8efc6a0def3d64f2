// The resource suite's driver: the game autoplays (going to the background every half second,
// so it saves) while its data folder meets one fault, which then goes away. It checks that the
// game kept playing, said once that it could not save, and that once the fault was gone the
// preferences file holds every value the game held. Prints its figures as markdown rows.
//
// Usage: resource_fault_suite --fault full|read-only|locked --dir DIR [--seconds T]
//   full:      DIR is on a small volume of its own; the driver fills it (and takes what the game
//              frees at every pause), then frees it
//   read-only: DIR and its files turn read-only (run as a user, not as root)
//   locked:    another program (python3's sqlite3) holds an exclusive lock on the prefs database
// The game relaunches once while the fault lasts. Exit codes: 0 every check passed, 1 a check
// failed, 3 the fault went away before its time (the run shows nothing; run it again).

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/run_session.h"
#include "engine/log/log.h"
#include "engine/storage/prefs_store.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kSaveFailed = "Saving preferences failed";
constexpr const char* kSavesAgain = "Saving preferences works again";
constexpr const char* kFileAgain = "can be used again; saving every value the game holds to it";
constexpr double kPauseEvery = 0.5;
constexpr double kLongestFrameMs = 4500;
// The exit code of a run whose fault went away before its time (the lock was let go).
constexpr int kFaultDidNotHold = 3;

struct Options {
    std::string fault;
    fs::path dir;
    double seconds = 40;
};

struct Phase {
    std::size_t levelsEnded = 0;
    int pauses = 0;
    double longestFrameMs = 0;
};

// Autoplays for `seconds` of game time, going to the background and back every half second
// (and calling `afterPause` then).
Phase Play(app::RunSession& run, double seconds, const std::function<void()>& afterPause = {}) {
    Phase phase;
    const std::size_t levelsBefore = run.playedCount();
    run.SetPlaying(true);
    const double end = run.elapsed() + seconds;
    double nextPause = run.elapsed() + kPauseEvery;
    while (run.elapsed() < end) {
        auto started = Clock::now();
        run.Step();
        if (run.elapsed() >= nextPause) {
            nextPause += kPauseEvery;
            ++phase.pauses;
            run.Pause(true);
            run.Step();
            run.Pause(false);
            if (afterPause) afterPause();
        }
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        phase.longestFrameMs = std::max(phase.longestFrameMs, ms);
    }
    phase.levelsEnded = run.playedCount() - levelsBefore;
    return phase;
}

// Another program holding an exclusive lock on the database until it is killed.
class LockingProgram {
public:
    explicit LockingProgram(const fs::path& database) {
        int fromChild[2];
        if (::pipe(fromChild) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        posix_spawn_file_actions_addclose(&actions, fromChild[1]);
        std::string program = "python3";
        std::string code =
            "import signal, sqlite3, sys\n"
            "for s in (signal.SIGINT, signal.SIGHUP, signal.SIGTERM, signal.SIGPIPE):\n"
            "    signal.signal(s, signal.SIG_IGN)\n"
            "c = sqlite3.connect(sys.argv[1], isolation_level=None, timeout=10)\n"
            "c.execute('BEGIN EXCLUSIVE')\n"
            "print('locked', flush=True)\n"
            "while True:\n"
            "    signal.pause()\n";
        std::string path = database.string();
        std::string dashC = "-c";
        char* argv[] = {program.data(), dashC.data(), code.data(), path.data(), nullptr};
        if (::posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fromChild[1]);
        char buffer[16] = {};
        ssize_t got = pid_ > 0 ? ::read(fromChild[0], buffer, sizeof buffer - 1) : 0;
        locked_ = got > 0 && std::string(buffer).rfind("locked", 0) == 0;
        ::close(fromChild[0]);
    }
    ~LockingProgram() { Release(); }
    bool locked() const { return locked_; }
    // Whether it is still running (holding its lock).
    bool running() {
        if (pid_ <= 0) return false;
        if (::waitpid(pid_, &status_, WNOHANG) == 0) return true;
        pid_ = 0;
        return false;
    }
    // How it ended, once it has.
    std::string Ending() const {
        if (WIFSIGNALED(status_)) return "killed by signal " + std::to_string(WTERMSIG(status_));
        return "exited with " + std::to_string(WEXITSTATUS(status_));
    }
    void Release() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    int status_ = 0;
    bool locked_ = false;
};

// Whether a write on the database has to wait for somebody else's lock, asked through a
// connection of our own.
bool WritingMustWait(const fs::path& database) {
    sqlite3* probe = nullptr;
    int code = sqlite3_open_v2(database.c_str(), &probe, SQLITE_OPEN_READWRITE, nullptr);
    if (code == SQLITE_OK) code = sqlite3_exec(probe, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_exec(probe, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(probe);
    return code == SQLITE_BUSY;
}

// Fills the volume with one file, or grows it to take whatever was freed since; returns the
// bytes written.
std::uintmax_t FillTheVolume(const fs::path& filler) {
    int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return 0;
    std::vector<char> block(4096, 'f');
    std::uintmax_t written = 0;
    for (;;) {
        ssize_t wrote = ::write(fd, block.data(), block.size());
        if (wrote <= 0) break;
        written += static_cast<std::uintmax_t>(wrote);
    }
    ::close(fd);
    return written;
}

void SetWritable(const fs::path& folder, bool writable) {
    using fs::perms;
    const perms file = writable ? perms::owner_read | perms::owner_write : perms::owner_read;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) fs::permissions(entry.path(), file);
    const perms dir =
        perms::owner_read | perms::owner_exec | (writable ? perms::owner_write : perms::none);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_directory()) fs::permissions(entry.path(), dir);
    fs::permissions(folder, dir);
}

struct Report {
    std::vector<std::string> rows;
    bool failed = false;
    void Check(bool ok, const std::string& what) {
        rows.push_back(std::string(ok ? "ok" : "FAILED") + ": " + what);
        failed = failed || !ok;
    }
};

int Count(const std::vector<engine::LogLine>& lines, std::size_t from, const char* text) {
    int count = 0;
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].text.find(text) != std::string::npos) ++count;
    return count;
}

// The error lines logged since `from`, each with how often it came, the data folder written
// "DATA".
std::string ErrorsSince(const std::vector<engine::LogLine>& lines, std::size_t from,
                        const std::string& folder) {
    std::map<std::string, int> counts;
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].level != engine::LogLevel::Error) continue;
        std::string text = lines[i].text;
        for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
            text.replace(at, folder.size(), "DATA");
        ++counts[text];
    }
    std::ostringstream text;
    for (const auto& [line, count] : counts)
        text << (text.tellp() ? "; " : "") << count << " x \"" << line << "\"";
    return counts.empty() ? "none" : text.str();
}

int Run(const Options& options) {
    const fs::path prefs = options.dir / "prefs.db";
    app::RunOptions runOptions;
    runOptions.dataDir = options.dir.string();
    runOptions.mistakes = 0.05;
    runOptions.dumpPath = "kept";  // keeps the run's log lines; nothing is written
    Report report;
    app::RunSession run(runOptions);
    Play(run, 3);

    std::size_t faultFrom = run.logLines().size();
    Phase during, relaunched;
    std::uintmax_t filled = 0;
    std::unique_ptr<LockingProgram> lock;
    // The fault comes...
    if (options.fault == "full") {
        filled = FillTheVolume(options.dir / "filler");
        report.Check(filled > 0, "the volume filled up (" + std::to_string(filled / 1024) +
                                     " KB of other files)");
    } else if (options.fault == "read-only") {
        SetWritable(options.dir, false);
    } else {
        lock = std::make_unique<LockingProgram>(prefs);
        report.Check(lock->locked() && WritingMustWait(prefs),
                     "another program took an exclusive lock on prefs.db");
    }
    // Other programs take whatever space the game frees while the volume is full.
    std::function<void()> afterPause;
    if (options.fault == "full")
        afterPause = [&] { filled += FillTheVolume(options.dir / "filler"); };
    during = Play(run, options.seconds, afterPause);
    const bool lockLost = lock && !(lock->running() && WritingMustWait(prefs));
    if (lock)
        report.Check(!lockLost,
                     "the other program still held its lock when the game relaunched" +
                         (lock->running() ? std::string() : " (it " + lock->Ending() + ")"));
    run.Relaunch();
    relaunched = Play(run, options.seconds / 4, afterPause);
    std::vector<engine::LogLine> lines = run.logLines();
    const int failedLines = Count(lines, faultFrom, kSaveFailed);
    const std::string errors = ErrorsSince(lines, faultFrom, options.dir.string());

    // ... and goes.
    std::size_t clearedFrom = lines.size();
    if (options.fault == "full")
        fs::remove(options.dir / "filler");
    else if (options.fault == "read-only")
        SetWritable(options.dir, true);
    else
        lock->Release();
    Phase after = Play(run, 2);
    lines = run.logLines();
    const int againLines = Count(lines, clearedFrom, kSavesAgain);
    const int fileAgainLines = Count(lines, clearedFrom, kFileAgain);

    run.session()->Quit();
    engine::PrefsValues held = run.session()->scene().prefs().values();
    run.Quit();
    engine::PrefsValues stored = engine::PrefsStore::Open(prefs).values();

    report.Check(
        during.levelsEnded + relaunched.levelsEnded > 0,
        "the game kept playing: " + std::to_string(during.levelsEnded + relaunched.levelsEnded) +
            " levels ended and " + std::to_string(during.pauses + relaunched.pauses) +
            " pauses during the fault, and a relaunch");
    report.Check(failedLines <= 2, "\"" + std::string(kSaveFailed) + "\" logged " +
                                       std::to_string(failedLines) +
                                       " times during the fault (once a launch at most)");
    report.Check(stored == held, "after the fault the file holds every value the game held (" +
                                     std::to_string(held.size()) + " keys, " +
                                     std::to_string(stored.size()) + " in the file)");
    // One save that meets a lock waits it out for 2 s; more would be the game frozen.
    const double longest = std::max(during.longestFrameMs, relaunched.longestFrameMs);
    report.Check(longest < kLongestFrameMs, "no frame during the fault took longer than " +
                                                std::to_string(static_cast<int>(kLongestFrameMs)) +
                                                " ms of wall time");
    report.rows.push_back("error lines during the fault: " + errors);
    report.rows.push_back("\"" + std::string(kSavesAgain) + "\" logged " +
                          std::to_string(againLines) + " times once the fault was gone; \"" +
                          kFileAgain + "\" " + std::to_string(fileAgainLines) + " times");
    report.rows.push_back(
        "longest frame (wall time) during the fault: " +
        std::to_string(
            static_cast<int>(std::max(during.longestFrameMs, relaunched.longestFrameMs))) +
        " ms; after it: " + std::to_string(static_cast<int>(after.longestFrameMs)) + " ms");
    for (const std::string& row : report.rows) std::cout << "  - " << row << "\n";
    if (lockLost) return kFaultDidNotHold;
    return report.failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i], value = argv[i + 1];
        if (name == "--fault")
            options.fault = value;
        else if (name == "--dir")
            options.dir = value;
        else if (name == "--seconds")
            options.seconds = std::stod(value);
    }
    if ((options.fault != "full" && options.fault != "read-only" && options.fault != "locked") ||
        options.dir.empty() || argc % 2 == 0) {
        std::cerr << "usage: resource_fault_suite --fault full|read-only|locked --dir DIR "
                     "[--seconds T]\n";
        return 2;
    }
    return Run(options);
}
