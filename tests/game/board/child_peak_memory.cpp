/*
 * Runs the work in a forked child and takes the child's peak resident size from wait4; a second
 * child that does nothing gives the baseline to subtract.
 */
#include "child_peak_memory.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

std::optional<std::size_t> ChildPeakResidentBytes(const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    // _exit skips the exit handlers and stream flushes inherited from the parent.
    if (child == 0) _exit(work() ? 0 : 1);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;  // reported in KiB
}

}  // namespace

std::optional<std::size_t> PeakMemoryGrowthOf(const std::function<bool()>& work) {
    const std::optional<std::size_t> idle = ChildPeakResidentBytes([] { return true; });
    const std::optional<std::size_t> busy = ChildPeakResidentBytes(work);
    if (!idle || !busy) return std::nullopt;
    // The sizes are unsigned, so a smaller busy peak must give 0 instead of wrapping.
    return *busy > *idle ? *busy - *idle : 0;
}

}  // namespace testing_support
