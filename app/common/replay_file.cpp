/*
 * Turns a recorded launch into JSON lines and back, and stores them gzip-compressed. Write calls
 * Text, which puts out a start line, the steps with equal neighbours folded, and an end line; Read
 * unpacks the file and hands the text to FromText, which rebuilds the same three parts. The
 * helpers for a step, the start and the end come in pairs, one writing and one reading, so a key
 * changed in one must change in the other. The reading ones throw ordinary exceptions, which
 * FromText turns into ReplayError with the place, and Read adds the path.
 */
#include "app/common/replay_file.h"

#include <zlib.h>

#include <sstream>

#include "engine/storage/json.h"

namespace app {

namespace {

using json = nlohmann::json;

// No recording of one launch comes near this; a larger text is no replay of ours.
constexpr std::size_t kLargestText = std::size_t(256) << 20;

// Bits of a frame's fourth number: pressed and held together are 1 | 4 = 5.
constexpr int kPressed = 1, kReleased = 2, kHeld = 4;

// Fields that are empty or zero are left out, and StepOf puts the same defaults back. A frame of
// 0.5 s with the finger held at 10, 20 is just {"f":[0.5,10.0,20.0,4]}.
json StepLine(const ReplayStep& step) {
    json line = json::object();
    if (step.kind == ReplayStep::Kind::Frame) {
        const int flags = (step.pressed ? kPressed : 0) | (step.released ? kReleased : 0) |
                          (step.held ? kHeld : 0);
        line["f"] = {step.dt, step.x, step.y, flags};
        if (!step.keys.empty()) line["k"] = step.keys;
        if (step.scroll != 0) line["s"] = step.scroll;
    } else {
        line["e"] = step.kind == ReplayStep::Kind::Pause ? "pause" : "resume";
    }
    if (!step.actions.empty()) line["a"] = step.actions;
    if (!step.wallReads.empty()) line["w"] = step.wallReads;
    if (!step.localReads.empty()) line["l"] = step.localReads;
    if (!step.reachable.empty()) line["n"] = step.reachable;
    return line;
}

// A line with "f" is a frame and keeps the default kind; any other line must have "e", and at
// throws when it is missing.
ReplayStep StepOf(const json& line) {
    ReplayStep step;
    if (line.contains("f")) {
        const json& frame = line.at("f");
        if (!frame.is_array() || frame.size() != 4) throw std::runtime_error("a frame wants 4 numbers");
        step.dt = frame[0].get<double>();
        step.x = frame[1].get<float>();
        step.y = frame[2].get<float>();
        const int flags = frame[3].get<int>();
        step.pressed = flags & kPressed;
        step.released = flags & kReleased;
        step.held = flags & kHeld;
        // Both ends, 0 and 60, are allowed. The negated form would refuse a NaN too.
        if (!(step.dt >= 0 && step.dt <= 60)) throw std::runtime_error("a frame's time step is out of range");
        step.keys = line.value("k", std::vector<int>{});
        step.scroll = line.value("s", 0.f);
    } else {
        const std::string event = line.at("e").get<std::string>();
        if (event == "pause")
            step.kind = ReplayStep::Kind::Pause;
        else if (event == "resume")
            step.kind = ReplayStep::Kind::Resume;
        else
            throw std::runtime_error("unknown event '" + event + "'");
    }
    step.actions = line.value("a", std::vector<std::string>{});
    step.wallReads = line.value("w", std::vector<std::int64_t>{});
    step.localReads = line.value("l", std::vector<std::int64_t>{});
    step.reachable = line.value("n", std::vector<bool>{});
    return step;
}

json StartLine(const ReplayStart& start) {
    json line = {{"format", ReplayFile::kFormat},
                 {"version", ReplayFile::kVersion},
                 {"config", start.config},
                 {"environment", start.environment},
                 {"prefs", start.prefs},
                 {"screen", {start.screenWidth, start.screenHeight}},
                 {"platformFrameRate", start.platformFrameRate},
                 {"catalogue", start.catalogue}};
    // Optional values get a key only when set, and StartOf knows an unset one by the missing key.
    if (start.remoteConfig) line["remoteConfig"] = *start.remoteConfig;
    if (start.seed) line["seed"] = *start.seed;
    return line;
}

// Runs before StartOf, so a file of another format or version is refused for that reason and not
// as damaged. A missing version counts as 0.
void CheckFormat(const json& line) {
    if (!line.is_object() || line.value("format", std::string()) != ReplayFile::kFormat)
        throw ReplayError("it is not a beads replay (its first line does not name the format)");
    const int version = line.value("version", 0);
    if (version != ReplayFile::kVersion)
        throw ReplayError("it is a replay of version " + std::to_string(version) +
                          ", and this build reads version " +
                          std::to_string(ReplayFile::kVersion) + " only");
}

ReplayStart StartOf(const json& line) {
    ReplayStart start;
    start.config = nlohmann::ordered_json(line.at("config"));
    start.environment = line.at("environment").get<std::map<std::string, std::string>>();
    start.prefs = line.at("prefs");
    if (!start.prefs.is_object()) throw std::runtime_error("the preferences are not an object");
    start.screenWidth = line.at("screen").at(0).get<int>();
    start.screenHeight = line.at("screen").at(1).get<int>();
    start.platformFrameRate = line.at("platformFrameRate").get<int>();
    start.catalogue = line.at("catalogue").get<std::string>();
    if (line.contains("remoteConfig")) start.remoteConfig = line.at("remoteConfig").get<std::string>();
    if (line.contains("seed")) start.seed = line.at("seed").get<std::uint32_t>();
    return start;
}

json EndLine(const ReplayEnd& end) {
    return {{"end",
             {{"levelIndex", end.levelIndex},
              {"levelName", end.levelName},
              {"passed", end.passed},
              {"levelStartStep", end.levelStartStep},
              {"steps", end.steps},
              {"dump", end.dump}}}};
}

ReplayEnd EndOf(const json& line) {
    const json& body = line.at("end");
    ReplayEnd end;
    end.levelIndex = body.at("levelIndex").get<int>();
    end.levelName = body.at("levelName").get<std::string>();
    end.passed = body.at("passed").get<bool>();
    end.levelStartStep = body.at("levelStartStep").get<std::size_t>();
    end.steps = body.at("steps").get<std::size_t>();
    end.dump = body.at("dump");
    return end;
}

// Only an object passes, because the caller goes on to look up keys in it. The number is there for
// the message alone.
json ParsedLine(const std::string& text, std::size_t number) {
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed || !parsed.value->is_object())
        throw ReplayError("it is damaged: line " + std::to_string(number) + " is not a JSON object");
    return json(*parsed.value);
}

}  // namespace

std::string ReplayFile::Text() const {
    std::ostringstream out;
    out << StartLine(start).dump() << "\n";
    // A run of identical frames (the same step, the same finger, nothing read) is one line.
    for (std::size_t i = 0; i < steps.size();) {
        // Five equal steps from i = 0 give same = 5: the step is written once, then {"r":4} for
        // the further copies, and i jumps to 5. The comparison covers every field, so a differing
        // clock reading or action ends the run.
        std::size_t same = i + 1;
        while (same < steps.size() && steps[same] == steps[i]) ++same;
        out << StepLine(steps[i]).dump() << "\n";
        if (same - i > 1) out << json{{"r", same - i - 1}}.dump() << "\n";
        i = same;
    }
    out << EndLine(end).dump() << "\n";
    return out.str();
}

// The order is fixed: the start line, the steps and their repeats, then one end line, after which
// only empty lines may come.
ReplayFile ReplayFile::FromText(const std::string& text) {
    std::istringstream in(text);
    std::string lineText;
    if (!std::getline(in, lineText)) throw ReplayError("it is empty");
    ReplayFile file;
    std::size_t number = 1;
    {
        engine::JsonParseResult parsed = engine::ParseJson(lineText);
        if (!parsed) throw ReplayError("it is not a beads replay (its first line is not JSON)");
        CheckFormat(json(*parsed.value));
        try {
            file.start = StartOf(json(*parsed.value));
        } catch (const std::exception& error) {
            throw ReplayError(std::string("it is damaged: its first line is incomplete (") +
                              error.what() + ")");
        }
    }
    bool ended = false;
    while (std::getline(in, lineText)) {
        ++number;
        // The number has already gone up, so later messages still point at the right line of the
        // text.
        if (lineText.empty()) continue;
        if (ended) throw ReplayError("it is damaged: line " + std::to_string(number) + " follows its end");
        json line = ParsedLine(lineText, number);
        try {
            if (line.contains("end")) {
                file.end = EndOf(line);
                ended = true;
            } else if (line.contains("r")) {
                const std::size_t repeats = line.at("r").get<std::size_t>();
                if (file.steps.empty() || repeats > kLargestText)
                    throw std::runtime_error("a repeat with nothing to repeat");
                // The count is of the extra copies, not of the whole run, as the first one is
                // already stored.
                file.steps.insert(file.steps.end(), repeats, file.steps.back());
            } else {
                file.steps.push_back(StepOf(line));
            }
        } catch (const ReplayError&) {
            // ReplayError is itself a std::exception, so without this clause the next one would
            // wrap its message a second time.
            throw;
        } catch (const std::exception& error) {
            throw ReplayError("it is damaged: line " + std::to_string(number) + " (" +
                              error.what() + ")");
        }
    }
    if (!ended) throw ReplayError("it is damaged: it ends before its last line");
    // Checked once the repeats are unfolded, so it counts steps and not lines. A level start equal
    // to the step count is accepted.
    if (file.end.steps != file.steps.size() || file.end.levelStartStep > file.end.steps)
        throw ReplayError("it is damaged: it holds " + std::to_string(file.steps.size()) +
                          " steps, and its end line counts " + std::to_string(file.end.steps));
    return file;
}

// The whole text is built before the file is opened, since opening empties a file already at that
// path.
void ReplayFile::Write(const std::filesystem::path& path) const {
    const std::string text = Text();
    gzFile out = gzopen(path.c_str(), "wb9");
    if (!out) throw ReplayError("cannot write the replay " + path.string());
    const int written = gzwrite(out, text.data(), unsigned(text.size()));
    // gzclose flushes what zlib still holds, so a full disk may show only here; that is why both
    // results are tested.
    const int closed = gzclose(out);
    if (written != int(text.size()) || closed != Z_OK)
        throw ReplayError("cannot write the replay " + path.string());
}

ReplayFile ReplayFile::Read(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw ReplayError("the replay " + path.string() + " is not a file");
    gzFile in = gzopen(path.c_str(), "rb");
    if (!in) throw ReplayError("cannot open the replay " + path.string());
    std::string text;
    char buffer[1 << 16];
    int got = 0;
    while ((got = gzread(in, buffer, sizeof buffer)) > 0) {
        text.append(buffer, std::size_t(got));
        // Keeps a small file from unpacking without bound. The text can pass the limit by at most
        // one buffer, 65536 bytes.
        if (text.size() > kLargestText) break;
    }
    int code = Z_OK;
    // Must be asked before gzclose frees the handle. It also reports a compressed stream that
    // stops early, where gzread need not return a negative number.
    gzerror(in, &code);
    gzclose(in);
    try {
        if (got < 0 || code != Z_OK)
            throw ReplayError("it is damaged: its compressed data is broken");
        if (text.size() > kLargestText) throw ReplayError("it is far too large for a replay");
        return FromText(text);
    } catch (const ReplayError& why) {
        throw ReplayError("the replay " + path.string() + " cannot be played: " + why.what());
    }
}

}  // namespace app
