#pragma once
// The debug log: information, warning and error lines sent to one process-wide sink.
// The desktop app sends them to stderr and a file; tests capture them with LogCapture.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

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
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Replaces the sink and returns the previous one. A null sink drops every line.
    static std::shared_ptr<LogSink> SetSink(std::shared_ptr<LogSink> sink);
};

// Writes "[info] text" lines to a stream (stderr by default) and optionally to a file.
class StreamLogSink : public LogSink {
public:
    explicit StreamLogSink(std::string filePath = {});
    ~StreamLogSink() override;
    void Write(const LogLine& line) override;

private:
    std::mutex mutex_;
    struct FileHandle;
    std::unique_ptr<FileHandle> file_;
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
