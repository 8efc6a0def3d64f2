// Kills a process that saves preferences in a loop at random moments and checks that the file
// always holds one whole save: the last one reported, or the one that was in flight.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

constexpr int kRuns = 40;
constexpr int kKeyCount = 10;

struct ChildRun {
    std::string output;
    int status = 0;
};

void ReadAvailable(int fd, std::string& output, int timeoutMs) {
    pollfd poller{fd, POLLIN, 0};
    if (::poll(&poller, 1, timeoutMs) <= 0) return;
    char buffer[4096];
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count > 0) output.append(buffer, static_cast<size_t>(count));
}

// Starts the child on `database`, collects its output for `lifetime`, then kills it.
ChildRun RunAndKill(const std::string& database, std::chrono::microseconds lifetime) {
    ChildRun run;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) ADD_FAILURE() << "pipe failed";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::string program = std::string(BEADS_TOOL_DIR) + "/prefs_crash_child";
    char* argv[] = {program.data(), const_cast<char*>(database.c_str()), nullptr};
    pid_t pid = 0;
    int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    EXPECT_EQ(spawned, 0) << "cannot start " << program;
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return run;
    }

    // The child runs on real time; only the moment of the kill is chosen by the test.
    auto deadline = std::chrono::steady_clock::now() + lifetime;
    for (auto now = std::chrono::steady_clock::now(); now < deadline;
         now = std::chrono::steady_clock::now()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        ReadAvailable(pipeFds[0], run.output, static_cast<int>(left.count()));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &run.status, 0);
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, static_cast<size_t>(count));
    ::close(pipeFds[0]);
    return run;
}

int LastReportedCounter(const std::string& output, int before) {
    std::istringstream lines(output);
    std::string word;
    int counter = before;
    while (lines >> word >> counter) EXPECT_EQ(word, "saved");
    return counter;
}

TEST(PrefsStoreCrashTest, KillDuringSavesLeavesExactlyOneWholeSave) {
    testing_support::TempDir dir;
    const std::string database = (dir / "prefs.db").string();
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> lifetimeUs(0, 40'000);
    int verified = 0;
    int runsThatSaved = 0;

    for (int run = 0; run < kRuns; ++run) {
        ChildRun child = RunAndKill(database, std::chrono::microseconds(lifetimeUs(random)));
        ASSERT_TRUE(WIFSIGNALED(child.status) && WTERMSIG(child.status) == SIGKILL)
            << "child ended on its own, status " << child.status;
        int reported = LastReportedCounter(child.output, verified);
        if (reported > verified) ++runsThatSaved;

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
        ASSERT_TRUE(counter == reported || counter == reported + 1)
            << "run " << run << ": stored " << counter << ", last reported " << reported;
        verified = counter;
    }
    // Guards against a child that never got to save before being killed.
    EXPECT_GT(runsThatSaved, 0);
}

}  // namespace
}  // namespace engine
