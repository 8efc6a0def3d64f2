#pragma once
// Writes each call an analytics stand-in receives as one compact JSON line:
//   {"call":"<operation>","args":{<argument>:<value>,...}}
// and each event it sends back to the game or receives from another SDK (an ad impression) as
// {"event":"<name>","args":{...}}.
// The lines go to a sink: a file in the data folder for a person to read, or memory in tests.
// Safe to use from several threads.

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/io/rotating_file.h"
#include "engine/storage/json.h"

namespace sdk {

// Receives one line at a time, without its line break.
using LineSink = std::function<void(const std::string& line)>;

class EventLineWriter {
public:
    explicit EventLineWriter(LineSink sink);
    EventLineWriter(const EventLineWriter&) = delete;
    EventLineWriter& operator=(const EventLineWriter&) = delete;

    // Appends each line to `file` (its folder is made when missing), which rotates by size: the
    // current and one previous file ("<name>.1") are kept. When the file cannot be opened a
    // warning is logged once and the lines are dropped.
    static LineSink AppendingTo(const std::filesystem::path& file,
                                std::size_t maxBytes = engine::RotatingFile::kDefaultMaxBytes);
    static LineSink Discarding();

    void Write(std::string_view call, engine::Json args = engine::Json::object());
    void WriteEvent(std::string_view event, engine::Json args = engine::Json::object());

    // `kind` is "call" or "event".
    static std::string FormatLine(std::string_view kind, std::string_view name,
                                  const engine::Json& args);

private:
    void WriteLine(const std::string& line);

    std::mutex mutex_;
    LineSink sink_;
};

}  // namespace sdk
