#pragma once
// What every fuzz target shares: the game's log kept quiet (every line is still built and handed
// to a sink, so the readers' error paths run in full), a scratch folder for the readers that take
// a file, and the check that stops a run when a reader breaks its own promise.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// Sends the game's log to a sink that only counts the lines; idempotent.
void QuietLog();

// The input as text (bytes kept as they are, NULs included).
std::string_view AsText(const std::uint8_t* data, std::size_t size);

// A folder of this process alone, made at the first call and emptied at each later one.
std::filesystem::path FreshScratchFolder();

// Writes bytes to a file, replacing it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Ends the run with a message when a reader's promise does not hold (a finding, like a crash).
void Require(bool holds, std::string_view what);

}  // namespace fuzz
