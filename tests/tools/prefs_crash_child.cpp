// Saves preferences in a loop until it is killed, for the crash test of the preferences store.
//
// Usage: prefs_crash_child <database path>
// Once the store is open it writes "opened <counter found>\n" to stdout; then each round sets
// k0..k9 and "text" from one counter, saves, and writes "saved <counter>\n". The counter
// continues from the value found in the store.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/storage/prefs_store.h"

namespace {

constexpr int kKeyCount = 10;

void Report(const char* what, int counter) {
    std::string line = std::string(what) + " " + std::to_string(counter) + "\n";
    // One write call, unbuffered, so a kill never leaves a reported line half-sent.
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) std::_Exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <database path>\n", argv[0]);
        return 2;
    }
    engine::PrefsStore store = engine::PrefsStore::Open(argv[1]);
    Report("opened", store.GetInt("k0"));
    for (int counter = store.GetInt("k0") + 1;; ++counter) {
        for (int i = 0; i < kKeyCount; ++i) store.SetInt("k" + std::to_string(i), counter);
        store.SetString("text", "counter " + std::to_string(counter));
        store.SetFloat("half", counter / 2.f);
        if (!store.Save()) return 1;
        Report("saved", counter);
    }
}
