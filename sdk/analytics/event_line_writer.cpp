/*
 * Builds one line of JSON text from a name and its arguments and passes it to the sink under a
 * lock, so lines from several threads are handed over one at a time. The sinks made here either
 * append to a rotating file or drop the line.
 */
#include "sdk/analytics/event_line_writer.h"

#include <memory>

#include "engine/log/log.h"

namespace sdk {

namespace {

class AppendingFile {
public:
    AppendingFile(std::filesystem::path path, std::size_t maxBytes)
        : file_(std::move(path), maxBytes) {}

    void Append(const std::string& line) {
        // One failed append or flush is final: later lines return here without another try, which
        // is why the warning comes only once.
        if (failed_) return;
        // Flushed per line so the file can be read while the game runs.
        if (file_.Append(line + '\n') && file_.Flush()) return;
        failed_ = true;
        engine::Log::Warning("Analytics event file could not be opened: " + file_.path().string());
    }

private:
    engine::RotatingFile file_;
    bool failed_ = false;
};

}  // namespace

EventLineWriter::EventLineWriter(LineSink sink) : sink_(sink ? std::move(sink) : Discarding()) {}

LineSink EventLineWriter::AppendingTo(const std::filesystem::path& file, std::size_t maxBytes) {
    auto target = std::make_shared<AppendingFile>(file, maxBytes);
    // Copies of the sink share the target, and with it one open file and one failure flag.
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
    // The sink runs with the mutex held, so it must not write to this same writer.
    sink_(line);
}

std::string EventLineWriter::FormatLine(std::string_view kind, std::string_view name,
                                        const engine::Json& args) {
    engine::Json line = engine::Json::object();
    line[std::string(kind)] = std::string(name);
    // Arguments that are not an object, such as null, are written as {}.
    line["args"] = args.is_object() ? args : engine::Json::object();
    return engine::ToJsonText(line);
}

}  // namespace sdk
