#pragma once
// The debug log: information, warning and error lines sent to one process-wide sink.
// The desktop app sends them to stderr and a file; tests capture them with LogCapture.

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/io/rotating_file.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
    // Puts every line written so far where it is going (for sinks that buffer).
    virtual void Flush() {}
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Flushes the current sink: the app calls it when it is paused or quits.
    static void Flush();

    // Replaces the sink and returns the previous one. A null sink drops every line.
    static std::shared_ptr<LogSink> SetSink(std::shared_ptr<LogSink> sink);
};

struct StreamLogSinkOptions {
    bool toStderr = true;
    // The least level that also goes to stderr (the file takes every line).
    LogLevel stderrFrom = LogLevel::Info;
    // Off: lines wait for a warning, an error, Flush() or the sink's end (for tests).
    bool backgroundWriter = true;
    std::size_t maxFileBytes = RotatingFile::kDefaultMaxBytes;
};

// Writes "[info] text" lines to stderr (from a chosen level up) and optionally to a file that
// rotates by size (the current and one previous file are kept). Writing a line only appends it to a
// buffer; a background thread writes the buffer out a few times a second. A warning or an error is
// written out at once with everything before it, as is every line at Flush() and when the sink is
// destroyed, so nothing the game wrote is lost when it exits normally.
class StreamLogSink : public LogSink {
public:
    explicit StreamLogSink(std::string filePath = {}, StreamLogSinkOptions options = {});
    ~StreamLogSink() override;
    void Write(const LogLine& line) override;
    void Flush() override;

private:
    void RunBackgroundWriter();
    void WriteOut(const std::string& fileText, const std::string& terminalText);

    StreamLogSinkOptions options_;
    std::mutex bufferMutex_;
    std::condition_variable wake_;
    std::string buffer_;
    std::string terminalBuffer_;  // the lines from stderrFrom up, when they go to stderr
    bool stopping_ = false;
    // Held while text goes out, so two writers keep the lines in order.
    std::mutex outputMutex_;
    // The text going out, swapped with the buffers above: the two keep their room, so a board's
    // worth of lines does not grow a fresh buffer after every write-out.
    std::string outgoing_;
    std::string outgoingTerminal_;
    struct Output;
    std::unique_ptr<Output> output_;
    std::thread writer_;
};

// Installs itself as the sink for its lifetime and keeps every line (thread-safe).
class LogCapture : public LogSink, public std::enable_shared_from_this<LogCapture> {
public:
    static std::shared_ptr<LogCapture> Install();
    ~LogCapture() override = default;
    void Uninstall();

    void Write(const LogLine& line) override;
    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view text) const;
    void Clear();

private:
    LogCapture() = default;
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    std::shared_ptr<LogSink> previous_;
    bool installed_ = false;
};

}  // namespace engine
