// What the machine itself costs a frame, with no game in it: the longest the core went missing
// from a loop that does nothing but read the clock, and how long a first touch of fresh memory
// takes (the kernel, and on a virtual machine its host, finding a page for it). They are the
// floor under any single frame's time measured on this machine, so `scripts/bench` sets them
// beside the game's worst frame.

#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// As long as three whole first plays of a 128 x 128 board, the span the worst frame is taken over.
constexpr double kWatchSeconds = 8.0;

void BM_MachineStalls(benchmark::State& state) {
    for (auto _ : state) {
        double worstMs = 0;
        int over100us = 0, over500us = 0;
        const double cpuStart = ThreadSeconds();
        const Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        while (std::chrono::duration<double>(last - start).count() < kWatchSeconds) {
            const Clock::time_point now = Clock::now();
            const double gapMs = std::chrono::duration<double, std::milli>(now - last).count();
            worstMs = std::max(worstMs, gapMs);
            over100us += gapMs > 0.1;
            over500us += gapMs > 0.5;
            last = now;
        }
        const double wall = std::chrono::duration<double>(last - start).count();
        state.SetIterationTime(wall);
        state.counters["worstGapMs"] = worstMs;
        state.counters["gapsOver0.1ms"] = over100us;
        state.counters["gapsOver0.5ms"] = over500us;
        // Near 1 when the gaps were not the kernel giving the core to another thread: a stall
        // the guest's own clock of this thread does not see is the host's.
        state.counters["threadShareOfWall"] = (ThreadSeconds() - cpuStart) / wall;
        state.counters["seconds"] = wall;
    }
}

void BM_FirstTouchOfFreshMemory(benchmark::State& state) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t pages = static_cast<std::size_t>(state.range(0)) * (1u << 20) / page;
    for (auto _ : state) {
        void* memory = mmap(nullptr, pages * page, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            state.SkipWithError("mmap failed");
            return;
        }
        auto* bytes = static_cast<volatile char*>(memory);
        std::vector<double> touchMs(pages);
        const Clock::time_point start = Clock::now();
        for (std::size_t i = 0; i < pages; ++i) {
            const Clock::time_point before = Clock::now();
            bytes[i * page] = 1;
            touchMs[i] = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        munmap(memory, pages * page);
        std::sort(touchMs.begin(), touchMs.end());
        state.counters["pages"] = static_cast<double>(pages);
        state.counters["medianTouchMs"] = touchMs[pages / 2];
        state.counters["worstTouchMs"] = touchMs.back();
        state.counters["touchesOver0.1ms"] = static_cast<double>(
            touchMs.end() - std::upper_bound(touchMs.begin(), touchMs.end(), 0.1));
    }
}

}  // namespace

BENCHMARK(BM_MachineStalls)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
// 64 MB: some 16,000 first touches, enough to meet the rare slow one.
BENCHMARK(BM_FirstTouchOfFreshMemory)
    ->ArgName("megabytes")
    ->Arg(64)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
