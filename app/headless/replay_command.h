#pragma once
// `beads replay FILE --headless`: plays a recorded level again without a window, checks that it
// ends in exactly the recorded state (every difference is printed, exit 1), and can write that
// state as JSON (--dump) or the board filling up as an animated GIF (--gif).
// Exit codes: 0 the same end, 1 a different end or an output that cannot be written, 2 a file
// that is no playable replay.

#include <optional>
#include <string>

namespace app {

struct ReplayOptions {
    std::string replayPath;
    bool headless = false;
    std::string dumpPath;  // "-": standard output
    std::string gifPath;
    // The window plays the recording this many times faster (1 to 16).
    int speed = 1;
    bool verbose = false;

    // A GIF is made by the headless replay only, so asking for one asks for it.
    bool playsHeadless() const { return headless || !gifPath.empty(); }
};

class ReplayCommand {
public:
    static constexpr int kSame = 0;
    static constexpr int kDifferent = 1;
    static constexpr int kRefused = 2;

    explicit ReplayCommand(ReplayOptions options) : options_(std::move(options)) {}
    int Run();

private:
    ReplayOptions options_;
};

}  // namespace app
