#include "engine/log/log.h"

#include <cstdio>
#include <iostream>

namespace engine {

namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<LogSink>& CurrentSink() {
    static std::shared_ptr<LogSink> sink = std::make_shared<StreamLogSink>();
    return sink;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    std::shared_ptr<LogSink> sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) sink->Write(LogLine{level, std::string(text)});
}

std::shared_ptr<LogSink> Log::SetSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(SinkMutex());
    std::swap(CurrentSink(), sink);
    return sink;
}

struct StreamLogSink::FileHandle {
    std::FILE* file = nullptr;
    ~FileHandle() {
        if (file) std::fclose(file);
    }
};

StreamLogSink::StreamLogSink(std::string filePath) : file_(std::make_unique<FileHandle>()) {
    if (!filePath.empty()) file_->file = std::fopen(filePath.c_str(), "a");
}

StreamLogSink::~StreamLogSink() = default;

void StreamLogSink::Write(const LogLine& line) {
    std::lock_guard lock(mutex_);
    std::string text = "[" + std::string(LogLevelName(line.level)) + "] " + line.text + "\n";
    std::fputs(text.c_str(), stderr);
    if (file_->file) {
        std::fputs(text.c_str(), file_->file);
        std::fflush(file_->file);
    }
}

std::shared_ptr<LogCapture> LogCapture::Install() {
    std::shared_ptr<LogCapture> capture(new LogCapture());
    capture->previous_ = Log::SetSink(capture);
    capture->installed_ = true;
    return capture;
}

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
