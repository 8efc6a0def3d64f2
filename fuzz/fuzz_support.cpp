/*
 * Shared helpers for the fuzz targets: silencing the log, viewing input as text, preparing scratch
 * files and checking results. A failed check aborts the process, which is how the fuzzer learns of
 * a finding.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/log/log.h"

namespace fuzz {

namespace {

// Reads the length of each line and drops its text, so nothing is printed.
class CountingLogSink : public engine::LogSink {
public:
    void Write(const engine::LogLine& line) override { bytes_ += line.text.size(); }

private:
    std::size_t bytes_ = 0;
};

// The process id keeps fuzzers running side by side out of each other's folders. An empty TMPDIR
// counts as unset.
std::filesystem::path ScratchRoot() {
    const char* tmp = std::getenv("TMPDIR");
    std::filesystem::path base = tmp && *tmp ? tmp : "/tmp";
    return base / ("beads-fuzz-" + std::to_string(::getpid()));
}

}  // namespace

void QuietLog() {
    // The static makes repeated calls, one per input, install the sink once.
    static const bool installed = [] {
        engine::Log::SetSink(std::make_shared<CountingLogSink>());
        return true;
    }();
    (void)installed;
}

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return size == 0 ? std::string_view{}
                     : std::string_view(reinterpret_cast<const char*>(data), size);
}

std::filesystem::path FreshScratchFolder() {
    static const std::filesystem::path root = [] {
        std::filesystem::path folder = ScratchRoot();
        // The folder goes with the process, whether it ends normally or through a finding.
        std::atexit([] { std::filesystem::remove_all(ScratchRoot()); });
        return folder;
    }();
    // Emptied on every call, so no input sees files left by the one before.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    return root;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(static_cast<bool>(out), "the scratch file could not be written");
}

void Require(bool holds, std::string_view what) {
    if (holds) return;
    // The precision is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
