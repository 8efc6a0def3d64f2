#pragma once
// Runs the game without a window: a fixed time step, scripted input, a report of what happened.

#include <cstdint>
#include <string>

namespace app {

struct HeadlessOptions {
    int frames = 120;
    double frameSeconds = 1.0 / 60.0;
    std::string dataDir;
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(HeadlessOptions options) : options_(std::move(options)) {}
    // Returns the process exit code.
    int Run();

private:
    HeadlessOptions options_;
};

}  // namespace app
