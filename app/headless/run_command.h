#pragma once
// `beads run`: a headless run that plays a script, autoplays levels, or both (the script
// first), prints one line per autoplayed level and writes the final state as JSON.
// Exit codes: 0 done, 2 a bad script, 1 any other failure.

#include <iosfwd>
#include <string>

#include "app/headless/run_session.h"

namespace app {

class RunCommand {
public:
    static constexpr int kDone = 0;
    static constexpr int kFailure = 1;
    static constexpr int kBadScript = 2;

    explicit RunCommand(RunOptions options) : options_(std::move(options)) {}
    int Run();

private:
    // Where the report lines go: standard error when standard output carries the dump.
    std::ostream& Report() const;
    void Autoplay(RunSession& run);
    void WriteDump(RunSession& run);

    RunOptions options_;
};

}  // namespace app
