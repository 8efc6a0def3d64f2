#include "sdk/analytics/event_line_writer.h"

#include <fstream>
#include <memory>
#include <system_error>

#include "engine/log/log.h"

namespace sdk {

namespace {

class AppendingFile {
public:
    explicit AppendingFile(std::filesystem::path path) : path_(std::move(path)) {}

    void Append(const std::string& line) {
        if (!Open()) return;
        stream_ << line << '\n';
        // Flushed per line so the file can be read while the game runs.
        stream_.flush();
    }

private:
    bool Open() {
        if (stream_.is_open()) return true;
        if (failed_) return false;
        std::error_code error;
        std::filesystem::create_directories(path_.parent_path(), error);
        stream_.open(path_, std::ios::app);
        if (!stream_.is_open()) {
            failed_ = true;
            engine::Log::Warning("Analytics event file could not be opened: " + path_.string());
        }
        return !failed_;
    }

    std::filesystem::path path_;
    std::ofstream stream_;
    bool failed_ = false;
};

}  // namespace

EventLineWriter::EventLineWriter(LineSink sink) : sink_(sink ? std::move(sink) : Discarding()) {}

LineSink EventLineWriter::AppendingTo(const std::filesystem::path& file) {
    auto target = std::make_shared<AppendingFile>(file);
    return [target](const std::string& line) { target->Append(line); };
}

LineSink EventLineWriter::Discarding() {
    return [](const std::string&) {};
}

void EventLineWriter::Write(std::string_view call, engine::Json args) {
    WriteLine(FormatLine("call", call, args));
}

void EventLineWriter::WriteEvent(std::string_view event, engine::Json args) {
    WriteLine(FormatLine("event", event, args));
}

void EventLineWriter::WriteLine(const std::string& line) {
    std::lock_guard lock(mutex_);
    sink_(line);
}

std::string EventLineWriter::FormatLine(std::string_view kind, std::string_view name,
                                        const engine::Json& args) {
    engine::Json line = engine::Json::object();
    line[std::string(kind)] = std::string(name);
    line["args"] = args.is_object() ? args : engine::Json::object();
    return engine::ToJsonText(line);
}

}  // namespace sdk
