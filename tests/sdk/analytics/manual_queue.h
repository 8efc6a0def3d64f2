#pragma once
// Holds posted work until the test runs it, as the main-thread queue does until the next frame.

#include <functional>
#include <vector>

#include "sdk/analytics/event_line_writer.h"
#include "sdk/analytics/remote_config_feed.h"

namespace sdk::fakes {

struct ManualQueue {
    std::vector<std::function<void()>> pending;

    Poster poster() {
        return [this](std::function<void()> work) { pending.push_back(std::move(work)); };
    }
    void RunAll() {
        auto batch = std::move(pending);
        pending.clear();
        for (auto& work : batch) work();
    }
};

// Lines written by a stand-in, kept in memory.
struct CapturedLines {
    std::vector<std::string> lines;

    LineSink sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

}  // namespace sdk::fakes
