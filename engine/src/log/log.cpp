/*
 * Passes log lines to one process-wide sink, which SetSink can swap while other threads write. The
 * first sink is a StreamLogSink: its Write appends to memory buffers, and its Flush swaps them
 * with a second pair and writes those to stderr and the file, where these are in use. Info lines
 * wait for a Flush or for the background writer, while warnings and errors flush at once.
 * LogCapture is a sink that keeps the lines in memory and puts the former sink back on Uninstall.
 */
#include "engine/log/log.h"

#include <chrono>
#include <cstdio>

namespace engine {

namespace {

// A function-local static is built on first use, so a line logged while another file's statics are
// being built finds the mutex ready. CurrentSink relies on the same.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<LogSink>& CurrentSink() {
    static std::shared_ptr<LogSink> sink = std::make_shared<StreamLogSink>();
    return sink;
}

// "[info] ", "[warning] ", "[error] ": a line's start in one piece.
std::string_view LinePrefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "[info] ";
}
}  // namespace

std::string_view LogLevelName(LogLevel level) {
    const std::string_view prefix = LinePrefix(level);
    return prefix.substr(1, prefix.size() - 3);  // "[info] " -> "info"
}

void Log::Write(LogLevel level, std::string_view text) {
    std::shared_ptr<LogSink> sink;
    {
        // The lock covers only the copying of the pointer. The copy keeps the sink alive if
        // another thread swaps it meanwhile, and a sink that logs from its own Write does not
        // block on this mutex.
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) sink->Write(LogLine{level, std::string(text)});
}

void Log::Flush() {
    std::shared_ptr<LogSink> sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) sink->Flush();
}

std::shared_ptr<LogSink> Log::SetSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(SinkMutex());
    // After the swap the parameter holds the former sink, which goes back to the caller instead of
    // being released under the lock.
    std::swap(CurrentSink(), sink);
    return sink;
}

namespace {

// The writer thread's pace; a warning or an error does not wait for it.
constexpr auto kWriteInterval = std::chrono::milliseconds(200);
// A buffer this large is written out without waiting for the next beat.
constexpr std::size_t kEagerWriteBytes = 256 * 1024;
// The room a buffer keeps between write-outs.
constexpr std::size_t kMostKeptBytes = 4 * kEagerWriteBytes;

}  // namespace

struct StreamLogSink::Output {
    std::unique_ptr<RotatingFile> file;
};

StreamLogSink::StreamLogSink(std::string filePath, StreamLogSinkOptions options)
    : options_(options), output_(std::make_unique<Output>()) {
    if (!filePath.empty())
        output_->file = std::make_unique<RotatingFile>(filePath, options_.maxFileBytes);
    // Room for a burst up front (a large board built writes a line a pin): growing a buffer
    // in the middle of one costs a large allocation, and the allocator then sweeps up every
    // small block freed before it.
    for (std::string* text : {&buffer_, &outgoing_}) text->reserve(kMostKeptBytes);
    if (options_.toStderr)
        for (std::string* text : {&terminalBuffer_, &outgoingTerminal_}) text->reserve(kMostKeptBytes);
    // The thread starts last because it uses the buffers and output_ at once.
    if (options_.backgroundWriter) writer_ = std::thread([this] { RunBackgroundWriter(); });
}

StreamLogSink::~StreamLogSink() {
    {
        std::lock_guard lock(bufferMutex_);
        // Set under the lock, so the writer cannot test the flag, miss the notify and then sleep
        // on. The writer may stop with lines still buffered; the Flush after the join writes them.
        stopping_ = true;
    }
    wake_.notify_one();
    if (writer_.joinable()) writer_.join();
    Flush();
}

void StreamLogSink::Write(const LogLine& line) {
    bool urgent = line.level != LogLevel::Info;
    bool large = false;
    const bool toTerminal = options_.toStderr && line.level >= options_.stderrFrom;
    {
        std::lock_guard lock(bufferMutex_);
        const std::size_t start = buffer_.size();
        buffer_.append(LinePrefix(line.level)).append(line.text).push_back('\n');
        // Copies from start to the end of buffer_, which is just the line formatted above.
        if (toTerminal) terminalBuffer_.append(buffer_, start);
        large = buffer_.size() >= kEagerWriteBytes;
    }
    if (urgent)
        Flush();
    else if (large)
        wake_.notify_one();
}

void StreamLogSink::Flush() {
    // Locks are taken in the order outputMutex_, then bufferMutex_. Holding the first throughout
    // keeps batches in order, and freeing the second before the slow output lets other threads go
    // on appending.
    std::lock_guard output(outputMutex_);
    {
        std::lock_guard lock(bufferMutex_);
        outgoing_.swap(buffer_);
        outgoingTerminal_.swap(terminalBuffer_);
    }
    WriteOut(outgoing_, outgoingTerminal_);
    for (std::string* text : {&outgoing_, &outgoingTerminal_}) {
        text->clear();
        // The room of a rare larger burst is not kept for good.
        if (text->capacity() > kMostKeptBytes) {
            *text = std::string();
            text->reserve(kMostKeptBytes);
        }
    }
}

void StreamLogSink::RunBackgroundWriter() {
    std::unique_lock lock(bufferMutex_);
    while (!stopping_) {
        wake_.wait_for(lock, kWriteInterval,
                       [this] { return stopping_ || buffer_.size() >= kEagerWriteBytes; });
        if (buffer_.empty()) continue;
        // Flush takes bufferMutex_ itself, so calling it with the lock held would deadlock.
        lock.unlock();
        Flush();
        lock.lock();
    }
}

void StreamLogSink::WriteOut(const std::string& text, const std::string& terminalText) {
    if (!terminalText.empty()) {
        std::fwrite(terminalText.data(), 1, terminalText.size(), stderr);
        std::fflush(stderr);
    }
    if (text.empty()) return;
    if (output_->file) {
        output_->file->Append(text);
        output_->file->Flush();
    }
}

std::shared_ptr<LogCapture> LogCapture::Install() {
    std::shared_ptr<LogCapture> capture(new LogCapture());
    capture->previous_ = Log::SetSink(capture);
    capture->installed_ = true;
    return capture;
}

// A second call does nothing. Nested captures must be uninstalled last one first, since each puts
// back the sink it found at Install, whatever is set now.
void LogCapture::Uninstall() {
    if (!installed_) return;
    installed_ = false;
    Log::SetSink(std::move(previous_));
}

void LogCapture::Write(const LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& line : lines_) texts.push_back(line.text);
    return texts;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& line : lines_)
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

// Compares whole lines: "ready" does not match a line "pool ready".
bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (line.text == text) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
