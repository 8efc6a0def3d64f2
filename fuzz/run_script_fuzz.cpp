// The headless runner's scripts (beads run SCRIPT).

#include <cstdint>
#include <string>

#include "app/headless/run_script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    try {
        (void)app::RunScript::Parse(std::string(fuzz::AsText(data, size)), "fuzz.txt");
    } catch (const app::ScriptError&) {
        // A bad line is refused with its place: what the runner prints.
    }
    return 0;
}
