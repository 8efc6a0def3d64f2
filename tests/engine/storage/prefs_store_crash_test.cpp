// Kills a process that saves preferences in a loop at random moments and checks that the file
// always holds one whole save: the last one reported, or the one that was in flight.
//
// The kill moment never depends on how fast the machine is: it is drawn only once the child has
// said it opened the store, as a count of the child's own saves plus a random part of the time
// one of its saves takes, as measured on the child itself.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <string>

#include "engine/log/log.h"
#include "engine/storage/prefs_store.h"
#include "support/test_support.h"

extern char** environ;

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kRuns = 40;
constexpr int kKeyCount = 10;
constexpr int kMostSavesBeforeTheKill = 3;
constexpr double kLatestPartOfASave = 1.5;  // past 1: sometimes after the next save's report

// The child program, started on a database, with its output read as it comes.
class SavingChild {
public:
    explicit SavingChild(const std::string& database) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) {
            ADD_FAILURE() << "pipe failed";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
        std::string program = BEADS_TOOL_DIR "/prefs_crash_child";
        char* argv[] = {program.data(), const_cast<char*>(database.c_str()), nullptr};
        int spawned = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        fd_ = pipeFds[0];
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << program;
            pid_ = 0;
        }
    }
    ~SavingChild() {
        if (pid_ > 0) Kill();
        if (fd_ >= 0) ::close(fd_);
    }
    SavingChild(const SavingChild&) = delete;
    SavingChild& operator=(const SavingChild&) = delete;

    bool started() const { return pid_ > 0; }
    const std::string& output() const { return output_; }

    // Reads until the child has written `count` whole lines; false if it closed its output first.
    bool WaitForLines(long count) {
        while (std::count(output_.begin(), output_.end(), '\n') < count)
            if (!Read(-1)) return false;
        return true;
    }

    // Goes on reading until the moment, then kills the child; returns its wait status.
    int KillAt(Clock::time_point moment) {
        for (auto now = Clock::now(); now < moment && open_; now = Clock::now()) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(moment - now);
            Read(static_cast<int>(left.count()));
        }
        return Kill();
    }

private:
    // One read of what is there (waiting at most timeoutMs, or without end when negative).
    bool Read(int timeoutMs) {
        pollfd poller{fd_, POLLIN, 0};
        if (::poll(&poller, 1, timeoutMs) <= 0) return true;
        char buffer[4096];
        ssize_t count = ::read(fd_, buffer, sizeof buffer);
        if (count > 0) output_.append(buffer, static_cast<size_t>(count));
        open_ = count > 0;
        return open_;
    }
    int Kill() {
        int status = 0;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
        while (open_) Read(-1);
        return status;
    }

    pid_t pid_ = 0;
    int fd_ = -1;
    bool open_ = true;
    std::string output_;
};

struct Reports {
    int opened = -1;  // the counter the child found in the store
    int saved = 0;    // the last counter it reported saved
};

Reports ReadReports(const std::string& output, int before) {
    std::istringstream lines(output);
    std::string word;
    int counter = 0;
    Reports reports{-1, before};
    while (lines >> word >> counter) {
        if (word == "opened")
            reports.opened = counter;
        else if (word == "saved")
            reports.saved = counter;
        else
            ADD_FAILURE() << "unexpected line: " << word;
    }
    return reports;
}

TEST(PrefsStoreCrashTest, KillDuringSavesLeavesExactlyOneWholeSave) {
    testing_support::TempDir dir;
    const std::string database = (dir / "prefs.db").string();
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> savesBeforeTheKill(0, kMostSavesBeforeTheKill);
    std::uniform_real_distribution<double> partOfASave(0, kLatestPartOfASave);
    Seconds saveTime{0};  // how long one of the child's saves takes, measured on the child
    int verified = 0;

    for (int run = 0; run < kRuns; ++run) {
        SavingChild child(database);
        ASSERT_TRUE(child.started());
        ASSERT_TRUE(child.WaitForLines(1)) << "child ended before opening the store";
        Clock::time_point opened = Clock::now();
        // Drawn now, from the child's own pace. The first run waits for a save to measure it.
        int saves = run == 0 ? std::max(1, savesBeforeTheKill(random)) : savesBeforeTheKill(random);
        double part = partOfASave(random);
        ASSERT_TRUE(child.WaitForLines(1 + saves))
            << "run " << run << ": child ended before its save " << saves << ":\n"
            << child.output();
        if (saves > 0) saveTime = (Clock::now() - opened) / saves;
        int status = child.KillAt(Clock::now() +
                                  std::chrono::duration_cast<Clock::duration>(saveTime * part));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "child ended on its own, status " << status;
        Reports reports = ReadReports(child.output(), verified);
        ASSERT_EQ(reports.opened, verified) << "run " << run << ": the child read another save";

        auto log = LogCapture::Install();
        PrefsStore store = PrefsStore::Open(database);
        log->Uninstall();
        ASSERT_TRUE(log->Texts(LogLevel::Error).empty()) << log->Texts(LogLevel::Error)[0];
        int counter = store.GetInt("k0");
        for (int i = 1; i < kKeyCount; ++i)
            ASSERT_EQ(store.GetInt("k" + std::to_string(i)), counter) << "run " << run;
        ASSERT_EQ(store.GetString("text"),
                  counter == 0 ? "" : "counter " + std::to_string(counter));
        ASSERT_EQ(store.GetFloat("half"), counter / 2.f);
        ASSERT_TRUE(counter == reports.saved || counter == reports.saved + 1)
            << "run " << run << ": stored " << counter << ", last reported " << reports.saved;
        verified = counter;
    }
}

}  // namespace
}  // namespace engine
